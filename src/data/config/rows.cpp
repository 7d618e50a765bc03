/*
 * Names the members that each table row takes from its file, and checks the two reward tables
 * whose readers need more than the right types. The Fields methods give the names under which the
 * JSON is read. The two Check functions have the form of a TableRule, which runs after the whole
 * table has been read, so they can compare rows with each other. They report a broken rule at its
 * place in the file.
 */
#include "data/config/rows.h"

#include <fmt/format.h>

#include "toolkit/text/string_extend.h"

namespace shelvora {
namespace {

/// What `read` parses out of the text at `in`; a text that it cannot parse fails there, naming file and place.
template <class Read>
auto ParseAt(const JsonIn& in, Read read) {
  // Only a FormatError is turned into a failure at `in`; other exceptions pass through unchanged.
  try {
    return read();
  } catch (const FormatError& error) {
    in.Fail(error.what());
  }
}

// Parses a text such as "1,50|2,3" into a table of integers, one row for each item.
IntTable ReadRewardList(const std::string& rewards, const JsonIn& in) {
  return ParseAt(in, [&] { return StringExtend::ToInt(rewards); });
}

void CheckRangeOfGoldFirst(const std::string& rewards, const JsonIn& in) {
  if (ReadRewardList(rewards, in).empty()) in.Fail("expected a range of gold \"least,most\" first");
}

}  // namespace

// The member's name is also the key in the file, here and in the other rows, so renaming a member
// means renaming the key in the data.
void cfgLevelData::Fields(FieldList& fields) {
  ADD_FIELDS(fields, Id, Pools, RandomModelGroups, RandomModelGroupNumberRange, RandomModelNumberRange,
             ModelNoRepetitionKRange);
}

// The level number is not a member: it is the key of the map that holds these rows. Model groups
// get their id in the same way.
void cfgLevelFixed::Fields(FieldList& fields) { ADD_FIELDS(fields, LevelId); }

void cfgLevelLoopStage::Fields(FieldList& fields) { ADD_FIELDS(fields, Id, LoopOrder, PoolIds, StartLevel); }

void cfgLevelShape::Fields(FieldList& fields) { ADD_FIELDS(fields, LevelType, Prefab, ModelNumber, InitialAngle); }

void cfgModel::Fields(FieldList& fields) { ADD_FIELDS(fields, Id, Prefab, Scale, Position, Angle); }

void cfgModelGroup::Fields(FieldList& fields) { ADD_FIELDS(fields, Models); }

void cfgShelvesShape::Fields(FieldList& fields) { ADD_FIELDS(fields, id, Position_List, Prefab); }

void cfgSpecialModelFuntion::Fields(FieldList& fields) { ADD_FIELDS(fields, FuntionValueOne, FuntionValueTwo); }

void cfgLevelChest::Fields(FieldList& fields) { ADD_FIELDS(fields, Index, LevelId, Rewards, IsUnLockAtlas); }

void cfgVictoryFixedRewards::Fields(FieldList& fields) { ADD_FIELDS(fields, LevelId, Rewards); }

void cfgBullionCollectRewards::Fields(FieldList& fields) { ADD_FIELDS(fields, TaskId, BullionCount, Rewards); }

void cfgLuckyPrize::Fields(FieldList& fields) { ADD_FIELDS(fields, id, rewards, storeIndex); }

void cfgRoomDesignInfo::Fields(FieldList& fields) { ADD_FIELDS(fields, index, name, partCount); }

void cfgStores::Fields(FieldList& fields) {
  ADD_FIELDS(fields, index, id, productType, gType, iconPrefab, name, discount, price, item, usd);
}

void cfgGift::Fields(FieldList& fields) {
  ADD_FIELDS(fields, id, storeIndex, associationId, icon, propIcon, popPrefab, showTime, showWeek, popConditions,
             continueTime, isOnceBuy, isLoop, isUnlockAll, popCycle);
}

void cfgGiftStalls::Fields(FieldList& fields) { ADD_FIELDS(fields, stalls, triggerType, giftIds); }

void CheckLevelChest(const std::vector<cfgLevelChest>& rows, const JsonIn& in) {
  // Has to come first, because the next checks read rows[0].
  if (rows.empty()) in.Fail("expected row 0, the chest that repeats after the last");
  // Here LevelId is a length in levels; with 0 the repeating chest would never advance.
  if (rows[0].LevelId < 1) in[0].Member("LevelId").Fail("expected the repeating chest to span at least one level");
  CheckRangeOfGoldFirst(rows[0].Rewards, in[0].Member("Rewards"));
  for (std::size_t i = 1; i < rows.size(); ++i) {
    // Row 1 is compared with 0 and not with row 0, whose LevelId is a length. With LevelIds 10, 5,
    // 12 the table passes, since 5 > 0 and 12 > 5; with 10, 5, 5 it fails at row 2.
    const int previous = i > 1 ? rows[i - 1].LevelId : 0;
    if (rows[i].LevelId <= previous) {
      in[i].Member("LevelId").Fail(fmt::format("expected more than {}, so that the chest spans a level", previous));
    }
    // The result is dropped: parsing it now makes a bad text fail during loading, with its place,
    // and not when the chest is opened.
    ReadRewardList(rows[i].Rewards, in[i].Member("Rewards"));
  }
}

void CheckVictoryFixedRewards(const std::vector<cfgVictoryFixedRewards>& rows, const JsonIn& in) {
  if (rows.empty()) in.Fail("expected row 0, the range of gold for the levels past the table");
  CheckRangeOfGoldFirst(rows[0].Rewards, in[0].Member("Rewards"));
  // The place in the list is the level, and LevelId is not looked at. These texts are split at
  // commas alone, unlike row 0, which is a reward list with "|" between its items.
  for (std::size_t level = 1; level < rows.size(); ++level) {
    ParseAt(in[level].Member("Rewards"), [&] { return StringExtend::ToInt(rows[level].Rewards, ','); });
  }
}

}  // namespace shelvora
