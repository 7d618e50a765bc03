#include "data/config/rows.h"

namespace shelvora {

void cfgLevelData::Fields(FieldList& fields) {
  ADD_FIELDS(fields, Id, Pools, RandomModelGroups, RandomModelGroupNumberRange, RandomModelNumberRange,
             ModelNoRepetitionKRange);
}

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

}  // namespace shelvora
