/*
 * Passes values to the preference store and limits how often it is flushed. A change is set in
 * Prefs at once and then asks for a flush after an interval; requests made while one is pending
 * share it. After RegisterApplicationEvent, a pause flushes without that wait.
 */
#include "data/center/storage/prefs_operator.h"

#include <fmt/format.h>

#include <charconv>

#include "data/center/app_util.h"

namespace shelvora::PrefsOperator {
namespace {

bool flushIsPending = false;
bool flushesOnPause = false;

void Store(const std::string& key, int value) { Prefs::SetInt(key, value); }
void Store(const std::string& key, float value) { Prefs::SetFloat(key, value); }
void Store(const std::string& key, const std::string& value) { Prefs::SetString(key, value); }
// SetInt takes an int, which could not hold every 64-bit value, so this is kept as text.
void Store(const std::string& key, std::int64_t value) { Prefs::SetString(key, DecimalText(value)); }

}  // namespace

std::string DecimalText(std::int64_t number) { return fmt::to_string(number); }

std::string DecimalText(double number) { return fmt::to_string(number); }

template <StoredAsDecimal T>
T ParseDecimal(const std::string& text) {
  T number = 0;
  const char* const end = text.data() + text.size();
  // The number must fill the whole text: "12x" stops at the x and gives 0. Empty text also gives
  // 0, the initial value.
  return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}
// The template's body is visible only in here, so each type used elsewhere needs an instantiation
// like these.
template std::int64_t ParseDecimal(const std::string& text);
template double ParseDecimal(const std::string& text);

bool GetBool(const std::string& key, bool fallback) { return Find<bool>(key).value_or(fallback); }

std::string GetString(const std::string& key, const std::string& fallback) {
  return Prefs::GetString(key).value_or(fallback);
}

void SetEncoded(const std::string& key, const Prefs::Value& value) {
  if (key.empty()) return;
  std::visit([&](const auto& held) { Store(key, held); }, value);
  PrefsSave();
}

void SetBool(const std::string& key, bool value) { Set(key, value); }

void SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool IsHave(const std::string& key) { return Prefs::HasKey(key); }

void DelKey(const std::string& key) {
  Prefs::DeleteKey(key);
  PrefsSave();
}

void DeleteAll() {
  Prefs::DeleteAll();
  PrefsSave();
}

void Save() { Prefs::Flush(); }

void PrefsSave() {
  // An interval of 0 schedules nothing. It is tested first so that the flag stays unset, and a
  // later nonzero interval can still start a flush.
  if (AutoSaveIntervalTime == 0 || std::exchange(flushIsPending, true)) return;
  AppUtil::DelayCallBack().Add(static_cast<float>(AutoSaveIntervalTime), [] {
    // Cleared before the flush, so that the next change can schedule another one.
    flushIsPending = false;
    Prefs::FlushAside();  // in the midst of play: no frame waits for the disk
  });
}

void RegisterApplicationEvent() {
  // A second registration would make each pause flush twice.
  if (std::exchange(flushesOnPause, true)) return;
  AppUtil::OnAppPause().Add([](bool paused) {
    if (paused) Save();
  });
}

}  // namespace shelvora::PrefsOperator
