// Typed access to the preference store. It fixes the stored form of every value:
//     int, float, text    an entry of that type
//     bool                the integer 1 or 0
//     int64, double       a decimal text
//     anything else       its compact JSON text
#pragma once

#include "engine/core/fields/fields.h"
#include "engine/storage/prefs.h"

namespace shelvora::PrefsOperator {

/// Seconds from a write to the flush that it schedules; 0 schedules none.
inline int AutoSaveIntervalTime = 60;

template <class T>
concept StoredAsDecimal = std::same_as<T, std::int64_t> || std::same_as<T, double>;

std::string DecimalText(std::int64_t number);
std::string DecimalText(double number);
/// A text that is no such number is 0.
template <StoredAsDecimal T>
T ParseDecimal(const std::string& text);

/// The stored form of a value.
template <class T>
Prefs::Value Encode(const T& value) {
  if constexpr (std::same_as<T, int> || std::same_as<T, float>) {
    return value;
  } else if constexpr (std::same_as<T, bool>) {
    return value ? 1 : 0;
  } else if constexpr (std::convertible_to<T, std::string_view>) {
    return std::string(value);
  } else if constexpr (StoredAsDecimal<T>) {
    return DecimalText(value);
  } else {
    return ToJson(value);
  }
}

/// Nothing for a text that is empty, null or not the JSON of a T.
template <class T>
std::optional<T> ParseObject(const std::string& text) {
  try {
    return FromJson<std::optional<T>>(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

/// The stored value; nothing when the key is absent or holds no T.
template <class T>
std::optional<T> Find(const std::string& key) {
  if constexpr (std::same_as<T, int>) {
    return Prefs::GetInt(key);
  } else if constexpr (std::same_as<T, float>) {
    return Prefs::GetFloat(key);
  } else if constexpr (std::same_as<T, bool>) {
    const std::optional<int> number = Prefs::GetInt(key);
    return number ? std::optional(*number == 1) : std::nullopt;
  } else if constexpr (std::same_as<T, std::string>) {
    return Prefs::GetString(key);
  } else if constexpr (StoredAsDecimal<T>) {
    const std::optional<std::string> text = Prefs::GetString(key);
    return text ? std::optional(ParseDecimal<T>(*text)) : std::nullopt;
  } else {
    return ParseObject<T>(Prefs::GetString(key).value_or(""));
  }
}

/// The stored value, or else zero, false or empty.
template <class T>
T Get(const std::string& key) {
  return Find<T>(key).value_or(T{});
}

bool GetBool(const std::string& key, bool fallback = false);
std::string GetString(const std::string& key, const std::string& fallback = {});

/// The stored JSON text, or else `fallback`, as a T.
template <class T>
std::optional<T> GetObject(const std::string& key, const std::string& fallback = {}) {
  return ParseObject<T>(GetString(key, fallback));
}

/// Stores the value and schedules the flush. Does nothing for an empty key.
void SetEncoded(const std::string& key, const Prefs::Value& value);

template <class T>
void Set(const std::string& key, const T& value) {
  SetEncoded(key, Encode(value));
}

void SetBool(const std::string& key, bool value);
void SetString(const std::string& key, const std::string& value);

/// Stores the JSON text, but schedules no flush. Does nothing for an empty key.
template <class T>
void SetObject(const std::string& key, const T& value) {
  if (!key.empty()) Prefs::SetString(key, ToJson(value));
}

bool IsHave(const std::string& key);
void DelKey(const std::string& key);
void DeleteAll();

/// Flushes the store now.
void Save();
/// Schedules a flush, unless one is pending.
void PrefsSave();
/// From now on, going to the background flushes the store.
void RegisterApplicationEvent();

}  // namespace shelvora::PrefsOperator
