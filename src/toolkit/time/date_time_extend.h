// The date texts of the player's records and the tables, and time stamps.
#pragma once

#include "toolkit/time/date_time.h"

namespace shelvora::DateTimeExtend {

inline constexpr std::string_view TimeFormatFull = "yyyyMMddHHmmss";
inline constexpr std::string_view TimeFormatDate = "yyyyMMdd";
inline constexpr int SecondsPerMinute = 60;
inline constexpr int SecondsPerHour = 3600;
inline constexpr int SecondsPerDay = 86400;

/// Midnight on 1 January 1970, as a universal and as a local reading.
DateTime ZeroUTC();
DateTime ZeroLocal();

/// The reading that `timeInfo` spells in exactly the form `timeType`, else `fallback`. In the form, "yyyy" takes
/// four digits, "MM", "dd", "HH", "mm" and "ss" two, "M" and "d" one or two; other characters stand for themselves.
DateTime ParseBy(DateTime fallback, std::string_view timeInfo, std::string_view timeType, bool isLocal);
DateTime ParseFull(DateTime fallback, std::string_view timeInfo, bool isLocal = true);
DateTime ParseDate(DateTime fallback, std::string_view timeInfo, bool isLocal = true);
/// Reads a configured date such as "2024.1.5".
DateTime ParseDataNone(DateTime fallback, std::string_view timeInfo, bool isLocal = true);

std::string ToStringFull(DateTime dateTime);
std::string ToStringDate(DateTime dateTime);

/// The whole seconds between the readings of 1970 and `dateTime`; no zone offset is applied.
std::int64_t TotalSeconds(DateTime dateTime);
/// Now, in whole seconds since 1970 in universal time.
std::int64_t GetTimeStamp();
/// The local time of an instant, counted from 1970 in universal time.
DateTime TimeStampToDateTime(std::int64_t milliseconds);
DateTime TimeStampToDateTimeUTC(std::int64_t milliseconds);

}  // namespace shelvora::DateTimeExtend
