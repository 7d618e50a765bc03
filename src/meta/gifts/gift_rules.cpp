/*
 * Answers questions about gifts by parsing the texts in the config rows and comparing them with
 * the player's records and the clock. Nothing is cached or written here, so an answer holds for
 * the moment of the call. The two checks that decide on offering a gift, IsValidTime and
 * JudgeConfigCondition, catch a FormatError and answer false.
 */
#include "meta/gifts/gift_rules.h"

#include <algorithm>

#include "data/config/config_manager.h"
#include "data/records/db.h"
#include "toolkit/text/string_extend.h"
#include "toolkit/time/date_time_extend.h"

namespace shelvora::GiftRules {
namespace {

constexpr int kEveryDay = -1;

std::vector<int> GiftIds(const cfgGiftStalls& row) { return StringExtend::ToInt(row.giftIds, '|'); }

// A list of "1|3" matches when DayOfWeek gives 1 or 3. The entry for every day counts as such only
// in first place, and then the rest is not looked at.
bool IsListedDay(std::string_view showWeek, DateTime now) {
  const std::vector<int> days = StringExtend::ToInt(showWeek, '|');
  return days.front() == kEveryDay || std::ranges::count(days, now.DayOfWeek()) > 0;
}

bool IsInWindow(std::string_view showTime, DateTime now) {
  return std::ranges::any_of(StringExtend::ToStr(showTime, 2, '|', '-'), [now](const auto& window) {
    // The values passed along with the texts are the unfavourable extremes: a start at the maximum
    // or an end at the minimum keeps the window shut.
    const DateTime start = DateTimeExtend::ParseDataNone(DateTime::MaxValue(), window[0]);
    const DateTime end = DateTimeExtend::ParseDataNone(DateTime::MinValue(), window[1]);
    // The end itself is outside, so of two windows that touch, only the later one holds at that
    // moment.
    return start <= now && now < end;
  });
}

bool Holds(GiftCondition condition, int value, bool recorded) {
  switch (condition) {
    case GiftCondition::Level:
      return DB::User().MaxLv() >= value;
    case GiftCondition::LoginCountDay:
    case GiftCondition::LoginCount:
    case GiftCondition::BuyGiftId:
      return true;
    case GiftCondition::NoConsumeTime:
      // A single purchase on record rules the player out, however many days were played.
      return DB::Track().PlayDays() >= value && DB::Track().TotalConsume() == 0;
    case GiftCondition::OfflineTime:
      return recorded || DB::GiftStalls().OfflineDays() >= value;
  }
  // Reached by a number outside the enum, since the cast from the table's text does not check it.
  // Such a condition is not met.
  return false;
}

}  // namespace

const cfgGift* FindGift(int id) {
  const auto row = std::ranges::find(ConfigManager::cfgGift, id, &cfgGift::id);
  // Points into the config table itself, so it is good only while the table's rows stay in place.
  return row != ConfigManager::cfgGift.end() ? &*row : nullptr;
}

std::vector<const cfgGift*> GiftsOf(GiftTriggerType type) {
  const int tier = DB::GiftStalls().GetStalls();
  const auto row = std::ranges::find_if(ConfigManager::cfgGiftStalls, [&](const cfgGiftStalls& candidate) {
    return candidate.stalls == tier && candidate.triggerType == static_cast<int>(type);
  });
  if (row == ConfigManager::cfgGiftStalls.end()) return {};

  std::vector<const cfgGift*> gifts;
  for (const int id : GiftIds(*row)) {
    // An id without a gift row is dropped and the others keep their order: "5|9|7" without a gift
    // 9 gives 5 and 7.
    if (const cfgGift* gift = FindGift(id)) gifts.push_back(gift);
  }
  return gifts;
}

bool IsRecall(const cfgGift& gift) {
  return std::ranges::any_of(ConfigManager::cfgGiftStalls, [&](const cfgGiftStalls& row) {
    return row.triggerType == static_cast<int>(GiftTriggerType::Recall) &&
           std::ranges::count(GiftIds(row), gift.id) > 0;
  });
}

std::vector<int> Steps(const cfgGift& gift) { return StringExtend::ToInt(gift.storeIndex, ','); }

bool IsMultiStep(const cfgGift& gift) { return Steps(gift).size() > 1; }

std::vector<int> StepsBoughtInAnyOrder(const cfgGift& gift) {
  const std::string bought = DB::GiftStalls().GiftBuyData.TryGetValue(std::to_string(gift.id)).value_or("");
  // No entry, or an empty one, means that no step is bought, and the empty text never gets to the
  // parser.
  return bought.empty() ? std::vector<int>() : StringExtend::ToInt(bought, ',');
}

bool AreAllStepsBought(const cfgGift& gift) {
  // The two kinds are recorded differently, as a list whose length counts or as a plain number.
  // With steps "11,12,13", three entries or the number 3 complete the gift.
  const auto bought =
      gift.isUnlockAll ? std::ssize(StepsBoughtInAnyOrder(gift)) : DB::GiftStalls().GetGiftUnlockData(gift.id);
  return bought >= std::ssize(Steps(gift));
}

bool IsValidTime(const cfgGift& gift) {
  try {
    // Read once, so that the day and the window are judged for the same moment.
    const DateTime now = DateTime::Now();
    return !gift.showTime.empty() && IsListedDay(gift.showWeek, now) && IsInWindow(gift.showTime, now);
  } catch (const FormatError&) {
    return false;
  }
}

bool JudgeConfigCondition(std::string_view conditions, bool recorded) {
  try {
    return std::ranges::all_of(StringExtend::Split(conditions, '|'), [recorded](const std::string& entry) {
      const std::vector<std::string> fields = StringExtend::Split(entry, ',');
      // An entry without a value sets no condition, so an empty text turns nobody away. "1,20|6,3"
      // asks for a MaxLv of at least 20 and, unless the gift is recorded, for at least 3 offline
      // days.
      if (fields.size() < 2) return true;
      const auto condition = static_cast<GiftCondition>(StringExtend::ParseInt(fields[0]));
      return Holds(condition, StringExtend::ParseInt(fields[1]), recorded);
    });
  } catch (const FormatError&) {
    return false;
  }
}

}  // namespace shelvora::GiftRules
