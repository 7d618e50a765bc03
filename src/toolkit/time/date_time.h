// Dates and times of day, as a calendar and a clock on the wall show them.
#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>

#include "engine/core/fields/fields.h"

namespace shelvora {

/// `count()` is the seconds, with their fraction. Any std::chrono duration converts to it.
using TimeSpan = std::chrono::duration<double>;

enum class DateTimeKind { Unspecified, Utc, Local };

/// A clock reading from the year 1 to 9999. Differences and comparisons look at the readings alone, whatever
/// their kinds.
class DateTime {
 public:
  /// The earliest reading, midnight on 1 January of the year 1, which stands for "never".
  DateTime() = default;
  /// Throws std::out_of_range unless that date and time exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  static bool Exists(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  /// In the device's time zone.
  static DateTime Now() { return UtcNow().ToLocalTime(); }
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  /// 1 on 1 January.
  int DayOfYear() const;
  /// From 0 on Sunday to 6 on Saturday.
  int DayOfWeek() const;
  /// The midnight that began this day.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return *this - Date(); }
  DateTimeKind Kind() const { return _kind; }

  DateTime WithKind(DateTimeKind kind) const { return {_reading, kind}; }
  /// The same instant in the other zone; an unspecified reading is taken to need the conversion.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  /// Stops at the earliest and the latest reading.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(const DateTime& other) const { return _reading - other._reading; }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + minutes * std::chrono::minutes(1); }
  DateTime AddHours(double hours) const { return *this + hours * std::chrono::hours(1); }
  DateTime AddDays(double days) const { return *this + days * std::chrono::days(1); }

  bool operator==(const DateTime& other) const { return _reading == other._reading; }
  std::strong_ordering operator<=>(const DateTime& other) const { return _reading <=> other._reading; }

  /// ISO 8601, such as "2024-01-05T07:08:09.25+01:00": a local time has its offset, a universal one "Z".
  std::string ToIso() const;
  /// Reads those forms and a bare date. A text with an offset gives that instant in local time.
  static std::optional<DateTime> FromIso(std::string_view text);

 private:
  using Reading = std::chrono::sys_time<std::chrono::microseconds>;
  static constexpr Reading kEarliest = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

  DateTime(Reading reading, DateTimeKind kind) : _reading(reading), _kind(kind) {}
  std::chrono::sys_days Days() const { return std::chrono::floor<std::chrono::days>(_reading); }
  std::chrono::hh_mm_ss<std::chrono::microseconds> Clock() const { return std::chrono::hh_mm_ss(_reading - Days()); }

  Reading _reading = kEarliest;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

template <>
struct Codec<DateTime> {
  static void Read(DateTime& value, const JsonIn& in);
  static void Write(const DateTime& value, JsonOut out) { out.SetText(value.ToIso()); }
};

}  // namespace shelvora
