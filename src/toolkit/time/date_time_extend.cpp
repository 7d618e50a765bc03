/*
 * Converts between readings and compact date texts or time stamps counted from 1970. The parsers
 * all end in ParseExact, which walks the form and the text side by side and gives up at the first
 * mismatch, upon which the caller's fallback is returned. The kind passed in only labels the
 * result; no parser shifts the reading between zones.
 */
#include "toolkit/time/date_time_extend.h"

#include <fmt/format.h>

namespace shelvora::DateTimeExtend {
namespace {

constexpr int kEpochYear = 1970;

/// Takes `width` digits off the text; a width of 1 takes a second digit if there is one.
std::optional<int> TakeNumber(std::string_view& text, std::size_t width) {
  // A text of digits alone has no first non-digit, so the search result is capped at the size.
  const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
  if (digits < width) return std::nullopt;
  int number = 0;
  // For a width of 1, "12." gives 12 and "1." gives 1; a width of 4 takes four digits even if more
  // follow.
  const std::string_view taken = text.substr(0, std::min(digits, std::max<std::size_t>(width, 2)));
  for (const char digit : taken) number = number * 10 + (digit - '0');
  text.remove_prefix(taken.size());
  return number;
}

std::optional<DateTime> ParseExact(std::string_view text, std::string_view form, DateTimeKind kind) {
  constexpr std::string_view kFieldLetters = "yMdHms";
  constexpr std::size_t kWidestField = 4;
  // In the order of kFieldLetters, whose index picks the slot. Fields that the form leaves out
  // keep these values, so a date alone means midnight.
  std::array fields{1, 1, 1, 0, 0, 0};
  while (!form.empty()) {
    const std::size_t field = kFieldLetters.find(form.front());
    if (field == std::string_view::npos) {
      // Also fails when the text has run out before the form.
      if (!text.starts_with(form.front())) return std::nullopt;
      text.remove_prefix(1);
      form.remove_prefix(1);
      continue;
    }
    // The length of the run of one letter: "yyyyMMdd" is taken as 4, 2 and 2. The size covers a
    // run that reaches the end of the form.
    const std::size_t width = std::min({form.find_first_not_of(form.front()), form.size(), kWidestField});
    const std::optional<int> number = TakeNumber(text, width);
    if (!number) return std::nullopt;
    fields[field] = *number;
    form.remove_prefix(width);
  }
  const auto [year, month, day, hour, minute, second] = fields;
  // Text left over after the form is a mismatch too, and so is a day that doesn't exist, such as
  // "20240230".
  if (!text.empty() || !DateTime::Exists(year, month, day, hour, minute, second)) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second, kind);
}

}  // namespace

DateTime ZeroUTC() { return DateTime(kEpochYear, 1, 1).WithKind(DateTimeKind::Utc); }
// Relabels the reading without converting it, so both zeros compare equal.
DateTime ZeroLocal() { return ZeroUTC().WithKind(DateTimeKind::Local); }

DateTime ParseBy(DateTime fallback, std::string_view timeInfo, std::string_view timeType, bool isLocal) {
  if (timeInfo.empty()) return fallback;
  return ParseExact(timeInfo, timeType, isLocal ? DateTimeKind::Local : DateTimeKind::Utc).value_or(fallback);
}

DateTime ParseFull(DateTime fallback, std::string_view timeInfo, bool isLocal) {
  return ParseBy(fallback, timeInfo, TimeFormatFull, isLocal);
}

DateTime ParseDate(DateTime fallback, std::string_view timeInfo, bool isLocal) {
  return ParseBy(fallback, timeInfo, TimeFormatDate, isLocal);
}

DateTime ParseDataNone(DateTime fallback, std::string_view timeInfo, bool isLocal) {
  return ParseBy(fallback, timeInfo, "yyyy.M.d", isLocal);
}

std::string ToStringFull(DateTime dateTime) {
  return fmt::format("{}{:02}{:02}{:02}", ToStringDate(dateTime), dateTime.Hour(), dateTime.Minute(),
                     dateTime.Second());
}

std::string ToStringDate(DateTime dateTime) {
  return fmt::format("{:04}{:02}{:02}", dateTime.Year(), dateTime.Month(), dateTime.Day());
}

// The cast drops the fraction towards zero, so half a second before 1970 gives 0.
std::int64_t TotalSeconds(DateTime dateTime) { return static_cast<std::int64_t>((dateTime - ZeroUTC()).count()); }

std::int64_t GetTimeStamp() { return TotalSeconds(DateTime::UtcNow()); }

DateTime TimeStampToDateTime(std::int64_t milliseconds) { return TimeStampToDateTimeUTC(milliseconds).ToLocalTime(); }

DateTime TimeStampToDateTimeUTC(std::int64_t milliseconds) {
  // The reading stays universal though its kind no longer says so; ToLocalTime still converts it,
  // as it leaves only local readings alone.
  return (ZeroUTC() + std::chrono::milliseconds(milliseconds)).WithKind(DateTimeKind::Unspecified);
}

}  // namespace shelvora::DateTimeExtend
