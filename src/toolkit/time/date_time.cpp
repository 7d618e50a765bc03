/*
 * Holds a moment as a count of microseconds with a kind beside it, and derives calendar fields,
 * zone conversions and ISO text from that count. The count is what the clock shows, so changing
 * the kind alone relabels it, while the two conversions also shift it by the device's offset.
 * Arithmetic goes through one addition that clamps to the supported years.
 */
#include "toolkit/time/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <regex>

#include "engine/core/game_time.h"

namespace shelvora {
namespace {

using namespace std::chrono;

constexpr int kLastYear = 9999;
constexpr sys_time<microseconds> kLatest = sys_days(year(kLastYear + 1) / 1 / 1) - microseconds(1);

/// How far the device's zone is ahead of universal time at an instant.
seconds ZoneOffsetAt(sys_time<microseconds> instant) {
  const std::time_t time = floor<seconds>(instant).time_since_epoch().count();
  std::tm local{};
  // Falls back to an offset of 0 when the system can't break the time down.
  return seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

/// The offset in force when the local clock shows `reading`.
seconds ZoneOffsetOf(sys_time<microseconds> reading) { return ZoneOffsetAt(reading - ZoneOffsetAt(reading)); }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
  // Runs before the calendar conversion, so no reading is ever built from fields that don't exist.
  if (!Exists(year, month, day, hour, minute, second)) throw std::out_of_range("no such date or time");
  _reading = sys_days(std::chrono::year(year) / month / day) + hours(hour) + minutes(minute) + seconds(second);
}

bool DateTime::Exists(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
  // The plain ranges come first because the chrono calendar types hold only small numbers; ok()
  // then settles the length of the month, refusing 29 February 2023 but taking it in 2024.
  return within(year, 1, kLastYear) && within(month, 1, 12) && within(day, 1, 31) &&
         (std::chrono::year(year) / month / day).ok() && within(hour, 0, 23) && within(minute, 0, 59) &&
         within(second, 0, 59);
}

DateTime DateTime::MaxValue() { return {kLatest, DateTimeKind::Unspecified}; }
DateTime DateTime::UtcNow() { return {floor<microseconds>(Time::Wall()), DateTimeKind::Utc}; }

int DateTime::Year() const { return static_cast<int>(year_month_day(Days()).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(year_month_day(Days()).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(year_month_day(Days()).day())); }
int DateTime::Hour() const { return static_cast<int>(Clock().hours().count()); }
int DateTime::Minute() const { return static_cast<int>(Clock().minutes().count()); }
int DateTime::Second() const { return static_cast<int>(Clock().seconds().count()); }
// The difference from 1 January is 0 on that day, hence the 1 added.
int DateTime::DayOfYear() const { return static_cast<int>((Days() - sys_days(year(Year()) / 1 / 1)).count()) + 1; }
int DateTime::DayOfWeek() const { return static_cast<int>(weekday(Days()).c_encoding()); }
DateTime DateTime::Date() const { return {Days(), _kind}; }

DateTime DateTime::ToLocalTime() const {
  if (_kind == DateTimeKind::Local) return *this;
  // An unspecified reading is taken as universal here, whereas ToUniversalTime takes it as local.
  return (*this + ZoneOffsetAt(_reading)).WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (_kind == DateTimeKind::Utc) return *this;
  // The offset depends on the instant, which is not known yet. ZoneOffsetOf therefore looks it up
  // twice: in a zone at +01:00, a reading of 12:00 is tried as 12:00 universal, then the offset
  // found there moves the second lookup to 11:00.
  return (*this - ZoneOffsetOf(_reading)).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::operator+(TimeSpan span) const {
  const TimeSpan longest = kLatest - kEarliest;
  // The span is clamped before rounding, since a huge double would not fit the integer count of
  // microseconds. The sum is clamped again below, so the latest reading plus a day stays the
  // latest.
  const Reading sum = _reading + round<microseconds>(std::clamp(span, -longest, longest));
  return {std::clamp(sum, kEarliest, kLatest), _kind};
}

std::string DateTime::ToIso() const {
  std::string text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
  if (const auto fraction = Clock().subseconds().count(); fraction != 0) {
    text += fmt::format(".{:06}", fraction);
    // A fraction of 250000 microseconds is written as ".250000" and cut to ".25". As it isn't 0,
    // the trimming stops at a digit after the point.
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (_kind == DateTimeKind::Utc) text += 'Z';
  if (_kind == DateTimeKind::Local) {
    const auto offset = duration_cast<minutes>(ZoneOffsetOf(_reading)).count();
    // The sign is written apart so that hours and minutes both come from the absolute value: -210
    // minutes gives "-03:30".
    text += fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
  }
  return text;
}

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
  // The order must match the capture groups of the expression below.
  enum Group { kYear = 1, kMonth, kDay, kHour, kMinute, kSecond, kFraction, kZulu, kSign, kZoneHours, kZoneMinutes };
  static const std::regex kForm(
      R"((\d{4})-(\d\d)-(\d\d)(?:T(\d\d):(\d\d):(\d\d)(?:\.(\d{1,9}))?(?:(Z)|([+-])(\d\d):(\d\d))?)?)");
  std::cmatch match;
  if (!std::regex_match(text.data(), text.data() + text.size(), match, kForm)) return std::nullopt;
  // Groups that took no part count as 0, so a bare date means midnight. Nine fraction digits still
  // fit an int.
  const auto at = [&](Group group) { return match[group].matched ? std::stoi(match[group]) : 0; };
  if (!Exists(at(kYear), at(kMonth), at(kDay), at(kHour), at(kMinute), at(kSecond))) return std::nullopt;

  const DateTime whole(at(kYear), at(kMonth), at(kDay), at(kHour), at(kMinute), at(kSecond));
  // Divides by ten to the number of digits: ".25" is 25 / 100. Without a fraction this is 0 / 1.
  const DateTime reading = whole.AddSeconds(at(kFraction) / std::pow(10.0, match.length(kFraction)));
  if (match[kZulu].matched) return reading.WithKind(DateTimeKind::Utc);
  if (!match[kSign].matched) return reading;
  const minutes offset = hours(at(kZoneHours)) + minutes(at(kZoneMinutes));
  // Taking the offset away gives the universal reading: 07:08 at +01:00 becomes 06:08. Its kind is
  // still unspecified, so ToLocalTime applies the device's offset.
  return (match[kSign] == "-" ? reading + offset : reading - offset).ToLocalTime();
}

void Codec<DateTime>::Read(DateTime& value, const JsonIn& in) {
  const std::optional<DateTime> read = DateTime::FromIso(in.Text());
  if (!read) in.Fail("not a date and time: " + in.Text());
  value = *read;
}

}  // namespace shelvora
