// The rows of the configuration tables. Members are named as in the files; what a file leaves out is zero or empty.
// A reward list is a text of items "kind,count" joined by "|", the kind being a PropID's number.
#pragma once

#include "engine/core/fields/fields.h"

namespace shelvora {

using IntGrid = std::vector<std::vector<int>>;

// Levels.

/// A recipe for a level's goods.
struct cfgLevelData {
  int Id = 0;
  int Pools = 0;                                 ///< The pool from which looping stages draw this row.
  std::vector<int> RandomModelGroups;            ///< The groups to choose from.
  std::vector<int> RandomModelGroupNumberRange;  ///< The least and the most groups.
  std::vector<int> RandomModelNumberRange;       ///< The least and the most pairs.
  float ModelNoRepetitionKRange = 0;             ///< The share of the pairs that have a model of their own.

  void Fields(FieldList& fields);
};

struct cfgLevelFixed {
  int LevelId = 0;  ///< The Id of a cfgLevelData.

  void Fields(FieldList& fields);
};

/// From StartLevel on, levels cycle through the rows with that StartLevel in their LoopOrder.
struct cfgLevelLoopStage {
  int Id = 0;
  int LoopOrder = 0;
  std::vector<int> PoolIds;
  int StartLevel = 0;

  void Fields(FieldList& fields);
};

struct cfgLevelShape {
  int LevelType = 0;
  std::string Prefab;
  int ModelNumber = 0;
  Vec3 InitialAngle{0};

  void Fields(FieldList& fields);
};

struct cfgModel {
  int Id = 0;  ///< Two goods are a pair when they have the same.
  std::string Prefab;
  float Scale = 0;
  Vec3 Position{0};
  Vec3 Angle{0};

  void Fields(FieldList& fields);
};

struct cfgModelGroup {
  std::vector<int> Models;

  void Fields(FieldList& fields);
};

struct cfgShelvesShape {
  int id = 0;
  std::vector<Vec3> Position_List;
  std::string Prefab;

  void Fields(FieldList& fields);
};

struct cfgSpecialModelFuntion {
  std::vector<int> FuntionValueOne;
  IntGrid FuntionValueTwo;

  void Fields(FieldList& fields);
};

// Rewards.

/// Row 0 is the chest that repeats after the last: its LevelId is its length, and its first reward a range of gold.
struct cfgLevelChest {
  int Index = 0;
  int LevelId = 0;  ///< The chest is full when the player reaches this level.
  std::string Rewards;
  bool IsUnLockAtlas = false;

  void Fields(FieldList& fields);
};

/// Row n holds the gold for winning level n; row 0 the range of gold for all levels past the table.
struct cfgVictoryFixedRewards {
  int LevelId = 0;
  std::string Rewards;

  void Fields(FieldList& fields);
};

// The rules of the two tables above, checked as they load: both hold row 0, whose rewards start with a range of
// gold "least,most"; every reward text reads as its reader reads it; each chest is full at a later level than the
// one before it, and the repeating one spans at least one level.
void CheckLevelChest(const std::vector<cfgLevelChest>& rows, const JsonIn& in);
void CheckVictoryFixedRewards(const std::vector<cfgVictoryFixedRewards>& rows, const JsonIn& in);

struct cfgBullionCollectRewards {
  int TaskId = 0;
  int BullionCount = 0;
  IntGrid Rewards;

  void Fields(FieldList& fields);
};

struct cfgLuckyPrize {
  int id = 0;
  std::string rewards;
  int storeIndex = 0;

  void Fields(FieldList& fields);
};

// Rooms, store and gifts.

struct cfgRoomDesignInfo {
  int index = 0;
  std::string name;  ///< A language key.
  int partCount = 0;

  void Fields(FieldList& fields);
};

struct cfgStores {
  int index = 0;
  std::string id;  ///< The store's product id stands before the first "|".
  int productType = 0;
  int gType = 0;           ///< A GiftType.
  std::string iconPrefab;  ///< A picture under "Store/".
  std::string name;
  int discount = 0;
  std::string price;  ///< Empty until the store tells the local price.
  std::string item;   ///< A reward list.
  float usd = 0;

  void Fields(FieldList& fields);
};

struct cfgGift {
  /// The continueTime of an offer that does not run out.
  static constexpr int kEndless = -1;

  int id = 0;
  std::string storeIndex;
  int associationId = 0;
  std::string icon;
  std::string propIcon;
  std::string popPrefab;
  std::string showTime;
  std::string showWeek;
  std::string popConditions;
  int continueTime = 0;  ///< Hours.
  bool isOnceBuy = false;
  bool isLoop = false;
  bool isUnlockAll = false;
  int popCycle = 0;  ///< How often the offer pops up by itself in one cycle.

  void Fields(FieldList& fields);
};

/// The gifts of one trigger type that are offered at one tier.
struct cfgGiftStalls {
  int stalls = 0;
  int triggerType = 0;
  std::string giftIds;  ///< Joined by "|".

  void Fields(FieldList& fields);
};

}  // namespace shelvora
