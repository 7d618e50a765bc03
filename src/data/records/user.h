// The player's progress and settings.
#pragma once

#include "data/center/db_collections.h"

namespace shelvora {

class BaseUser : public DataModel {
  static constexpr DBValueType kPurchased{DBStoreType::Permanent, DBPutType::Remote, DBMergeType::Remote};
  static constexpr DBValueType kInMemoryMax{DBStoreType::None, DBPutType::Local, DBMergeType::Max};
  static constexpr DBValueType kSyncedLocalWins{DBStoreType::Save, DBPutType::Remote, DBMergeType::Local};

 public:
  DB_FIELD(bool, BMusic, "bMusic", true, kSetting);
  DB_FIELD(bool, BSound, "bSound", true, kSetting);
  DB_FIELD(bool, BVibrate, "bVibrate", true, kSetting);

  DB_FIELD(int, MaxLv, "maxLv", 1, kSynced);                     ///< The highest level reached, which is played next.
  DB_FIELD(int, NewLv, "newLv", 0, kSynced);                     ///< The level last set up.
  DB_FIELD(int, CurLv, "curLv", 0, kInMemory);                   ///< The level being played.
  DB_FIELD(int, SumStarLevel, "sumStarLevel", 0, kInMemoryMax);  ///< The stars of that level.
  DB_FIELD(int, WinStreak, "winStreak", 0, kSyncedMax);
  DB_FIELD(int, LevelDifficulty, "levelDifficulty", 0, kSynced);

  DB_FIELD(bool, AdFree, "adFree", false, kPurchased);
  DB_FIELD(bool, PaidUser, "paidUser", false, kSynced);
  DB_FIELD(int, FirstConsumeLv, "firstConsumeLv", 0, kSynced);  ///< MaxLv at the first purchase.
  DB_FIELD(float, PayTotalMoney, "payTotalMoney", 0, kSynced);  ///< US dollars.

  // Kept in saved games, but used by no feature.
  DB_FIELD(std::string, Languageid, "languageid", "", kSetting);
  DB_FIELD(int, Gender, "gender", -1, kSynced);
  DB_FIELD(int, MaxPicLv, "maxPicLv", 1, kSynced);
  DB_FIELD(int, CurPicLv, "curPicLv", 0, kInMemory);
  DB_FIELD(int, LevelRepeatDifficulty, "levelRepeatDifficulty", 0, kSynced);
  DB_FIELD(bool, CurLevelIsTimeoutFailed, "curLevelIsTimeoutFailed", false, kSynced);
  DBDictionary<int, int> PicLevelNumber{*this, "picLevelNumber", kSyncedLocalWins};
  DBList<int> UnlockedModels{*this, "unlockedModels", kSynced};
};

class User : public BaseUser {};

}  // namespace shelvora
