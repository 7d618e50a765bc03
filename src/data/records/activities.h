// The records of side activities. They are kept in saved games, but used by no feature.
#pragma once

#include "data/center/db_collections.h"
#include "data/records/prop_id.h"

namespace shelvora {

struct CollectBullionData {
  std::string Issue;
  std::string StartTime;
  std::string EndTime;
  std::string CoolingEndTime;
  int ActivityState = 0;
  int BullionNumber = 0;
  int BullionNumberLevel = 0;
  int Level = 1;
  bool LevelIsRandom = false;

  void Fields(FieldList& fields) {
    ADD_FIELDS(fields, Issue, StartTime, EndTime, CoolingEndTime, ActivityState, BullionNumber, BullionNumberLevel,
               Level, LevelIsRandom);
  }
};

class BaseCollectBullion : public DataModel {
 public:
  /// A change made in place is stored by SaveData.
  CollectBullionData& Data() { return _data.Edit(); }
  void SetData(CollectBullionData data) { _data.Set(std::move(data)); }
  void SaveData() const { _data.SaveField(); }

 private:
  DBField<CollectBullionData> _data{*this, "data", kSynced};
};

class CollectBullion : public BaseCollectBullion {};

struct LuckyPrizeData {
  std::string Issue;
  std::string StartTime;
  std::string EndTime;
  std::string CoolingEndTime;
  int ActivityState = 0;
  int RewardIndex = 0;

  void Fields(FieldList& fields) {
    ADD_FIELDS(fields, Issue, StartTime, EndTime, CoolingEndTime, ActivityState, RewardIndex);
  }
};

class BaseLuckyPrize : public DataModel {
 public:
  /// A change made in place is stored by SaveData.
  LuckyPrizeData& Data() { return _data.Edit(); }
  void SetData(LuckyPrizeData data) { _data.Set(std::move(data)); }
  void SaveData() const { _data.SaveField(); }

  DBList<int> LuckyPrizeKind{*this, "luckyPrizeKind", kLocal};

 private:
  DBField<LuckyPrizeData> _data{*this, "data", kSynced};
};

class LuckyPrize : public BaseLuckyPrize {};

class BaseOther : public DataModel {
 public:
  DB_FIELD(std::string, ReviveRefreshTime, "reviveRefreshTime", "", kSynced);
  DB_FIELD(int, ReviveAdWatchNumber, "reviveAdWatchNumber", 0, kSynced);
  DBDictionary<PropID, int> PropAdsWatchNumbers{*this, "propAdsWatchNumbers", kSynced};
};

class Other : public BaseOther {
 public:
  /// Videos for items are not rationed, so this is 0 whatever PropAdsWatchNumbers holds.
  int GetPropAdsWatchNumber(PropID /*propID*/) const { return 0; }
};

class BasePig : public DataModel {
 public:
  DB_FIELD(int, PigBankGold, "pigBankGold", 0, kSyncedMax);
};

class Pig : public BasePig {};

}  // namespace shelvora
