/*
 * Formats countdowns, shortens texts, and converts colours, timestamps, identifiers and std::any
 * values. The timer functions pick a layout by the length of time and share FormatTimer and
 * TwoDigits. Both timestamp conversions count from LocalEpoch, which makes them each other's
 * inverse down to the millisecond. No state is kept between calls.
 */
#include "toolkit/util/m_util.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/unicode.h"
#include "engine/device/device.h"
#include "toolkit/text/composite_format.h"
#include "toolkit/time/date_time_extend.h"

namespace shelvora::MUtil {
namespace Helper {
namespace {

using DateTimeExtend::SecondsPerDay;
using DateTimeExtend::SecondsPerHour;
using DateTimeExtend::SecondsPerMinute;

// The sign is written apart because the width would count it: -5 becomes "-05", not "-5".
std::string TwoDigits(int value) { return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value)); }

// In a zone two hours ahead of UTC this is 22:00 on 31 December 1969.
DateTime LocalEpoch() { return DateTimeExtend::ZeroLocal().ToUniversalTime(); }

std::uint8_t HexByte(std::string_view hex, std::size_t index) {
  // substr throws for a start past the end. The clamp gives an empty pair instead, so a short text
  // ends in the FormatError below.
  const std::string_view pair = hex.substr(std::min(2 * index, hex.size()), 2);
  std::uint8_t value = 0;
  // Both characters must be digits: for "1G" the parser stops after one.
  if (std::from_chars(pair.data(), pair.data() + pair.size(), value, 16).ptr - pair.data() != 2) {
    throw FormatError(fmt::format("\"{}\" is not a colour", hex));
  }
  return value;
}

}  // namespace

std::string FormatTimer(int seconds, bool showHours, bool shifty) {
  // 3725 s gives 2 minutes beside the hours, but 62 without them.
  const int minutes = (showHours ? seconds % SecondsPerHour : seconds) / SecondsPerMinute;
  std::string rest = TwoDigits(minutes) + ':' + TwoDigits(seconds % SecondsPerMinute);
  if (!showHours || (shifty && seconds < SecondsPerHour)) return rest;
  return TwoDigits(seconds / SecondsPerHour) + ':' + rest;
}

std::string FormatTimerH(int seconds, bool shifty) { return FormatTimer(seconds, true, shifty); }
std::string FormatTimerM(int seconds, bool shifty) { return FormatTimer(seconds, false, shifty); }

std::string FormatTimerD(int seconds) {
  const int days = seconds / SecondsPerDay;
  if (days == 0) return FormatTimerH(seconds);
  // 90000 s gives "1d 1h"; minutes and seconds are dropped.
  return fmt::format("{}d {}h", days, seconds % SecondsPerDay / SecondsPerHour);
}

std::string FormatTimeHHMMOrMMSS(int seconds) {
  if (seconds < SecondsPerHour) return FormatTimerM(seconds);
  return TwoDigits(seconds / SecondsPerHour) + ':' + TwoDigits(seconds % SecondsPerHour / SecondsPerMinute);
}

std::string LimitLength(std::string_view text, int byteLimit) {
  text = Unicode::Trim(text);
  std::size_t kept = 0;
  for (std::string_view rest = text; !rest.empty();) {
    Unicode::TakeCharacter(rest);
    // The difference is signed, so a negative limit stops at once and gives the empty text. With a
    // limit of 2, "aé" ends at byte 3 and is cut to "a".
    if (std::ssize(text) - std::ssize(rest) > byteLimit) break;
    kept = text.size() - rest.size();
  }
  return std::string(text.substr(0, kept));
}

Pixel ColorFromHex(std::string_view hex) {
  constexpr std::uint8_t kOpaque = 255;
  if (hex.empty()) return {.a = kOpaque};
  if (hex.starts_with('#')) hex.remove_prefix(1);
  // Measured after the "#" is gone. With any length but eight the colour is opaque.
  const bool hasAlpha = hex.size() == std::string_view("RRGGBBAA").size();
  return {HexByte(hex, 0), HexByte(hex, 1), HexByte(hex, 2), hasAlpha ? HexByte(hex, 3) : kOpaque};
}

std::int64_t DateTimeToTimeStamp(DateTime dateTime) {
  using namespace std::chrono;
  // duration_cast truncates, so a time a hair below 5 ms would become 4 without the rounding.
  return duration_cast<milliseconds>(round<microseconds>(dateTime - LocalEpoch())).count();
}

DateTime TimeStampToDateTime(std::int64_t milliseconds) {
  return LocalEpoch() + std::chrono::milliseconds(milliseconds);
}

std::int64_t BitConvert(std::string_view identifier) {
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < sizeof(bits); ++i) {
    // The cast to unsigned char keeps bytes from 128 up from being sign-extended over the higher
    // ones. A leading "AB" contributes 65 + 66 * 256 = 16961.
    bits |= std::uint64_t{static_cast<unsigned char>(identifier.at(i))} << (8 * i);
  }
  return static_cast<std::int64_t>(bits);
}

bool IsNetworkReachability() { return Device::IsNetworkReachable(); }

}  // namespace Helper

namespace Object {

bool AsBool(const std::any& value) { return value.has_value() && std::any_cast<bool>(value); }
std::string AsString(const std::any& value) { return value.has_value() ? std::any_cast<std::string>(value) : ""; }
// Comparing types avoids the exception of any_cast; an empty value has the type void and gives 0
// too.
int AsInt(const std::any& value) { return value.type() == typeid(int) ? std::any_cast<int>(value) : 0; }

}  // namespace Object
}  // namespace shelvora::MUtil
