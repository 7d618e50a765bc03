// The state of the gift offers: the player's tier, what the gift buttons show, and what was bought.
#pragma once

#include "data/center/db_collections.h"
#include "data/config/rows.h"
#include "toolkit/time/date_time.h"

namespace shelvora {

/// The running cycle of one offer.
struct GiftData {
  int id = 0;
  int day = 0;  ///< The day of the year on which the cycle began.
  bool isBuy = false;
  int nPop = 0;    ///< How often the offer may still pop up by itself.
  DateTime timer;  ///< When the offer runs out, if it does.

  /// Begins a new cycle.
  void Init(const cfgGift& cfg);
  void Fields(FieldList& fields) { ADD_FIELDS(fields, id, day, isBuy, nPop, timer); }
};

/// The keys of the dictionaries are numbers in decimal.
class BaseGiftStalls : public DataModel {
  static constexpr DBValueType kLasting{DBStoreType::Permanent, DBPutType::Local, DBMergeType::Local};

 public:
  DB_FIELD(int, StoredStalls, "stalls", 0, kLocal);  ///< The tier; 0 until one is set.
  /// When the tier steps down.
  DB_FIELD(std::string, RefreshTime, "refreshTime", NowText(), kLocal);
  DB_FIELD(int, BuyCount, "buyCount", 0, kLocal);          ///< Purchases at this tier.
  DB_FIELD(int, OfflineDays, "offlineDays", 0, kLasting);  ///< The longest absence.
  DB_FIELD(std::string, LastLoseFocusTime, "lastLoseFocusTime", TodayText(), kLasting);

  /// From a slot to its gift.
  DBDictionary<std::string, int> ShowGiftButtonData{*this, "showGiftButtonData", kLocal};
  /// From a slot to its gift's trigger type.
  DBDictionary<std::string, int> ShowGiftButtonTypeData{*this, "showGiftButtonTypeData", kLocal};
  /// From a trigger type to the position of the gift chosen last. A change of tier empties it.
  DBDictionary<std::string, int> GiftTypeIndexData{*this, "giftTypeIndexData", kLocal};
  DBDictionary<std::string, GiftData> RecordGiftData{*this, "recordGiftData", kLocal};
  /// From a gift to the number of its steps bought in order.
  DBDictionary<std::string, int> GiftUnlockData{*this, "giftUnlockData", kLocal};
  /// From a gift to the store indexes bought of it, joined by ",".
  DBDictionary<std::string, std::string> GiftBuyData{*this, "giftBuyData", kLocal};
  DBList<int> RecordStoreIndexData{*this, "recordStoreIndexData", kSynced};

 protected:
  static std::string NowText();
  static std::string TodayText();
};

/// Every change is stored at once.
class GiftStalls : public BaseGiftStalls {
 public:
  /// The tier as it stands; GetStalls applies the rules first.
  int Stalls() const { return StoredStalls(); }
  /// The tier: the default one at first, and one lower when its time has passed.
  int GetStalls();
  /// Keeps the tier within its bounds. A new tier restarts the clock and the count of purchases.
  void SetStalls(int value);
  void CheckDownStalls();
  /// Raises the tier if enough was bought at it, and answers whether that was so.
  bool CheckUpStalls();
  /// Restarts the tier's clock.
  void SetRefreshTime();
  using BaseGiftStalls::SetRefreshTime;
  void AddBuyCount();
  /// Notes the whole days since the last call, less one, in OfflineDays if they are more.
  void CheckOfflineTime();

  // What is not stored reads as 0, but GetGiftTypeIndexData as -1.
  int GetShowGiftButtonDataByIndex(int index) const;
  void SetShowGiftButtonDataByIndex(int index, int value);
  int GetShowButtonTypeDataByIndex(int index) const;
  void SetShowGiftButtonTypeDataByIndex(int index, int value);
  int GetGiftTypeIndexData(int type) const;
  int GetGiftUnlockData(int giftId) const;

  // An offer's state is handed out as a copy: ask again after changing it.
  std::optional<GiftData> GetGiftDataById(int id) const;
  void SetGiftDataById(int id, const GiftData& data);
  GiftData AddGiftData(const cfgGift& cfg);
  /// The offer's state, after a new cycle has begun if the offer loops and one is due or forced.
  std::optional<GiftData> FindAndRefresh(const cfgGift& cfg, bool force);
  /// These two do nothing for an offer without a state.
  void SetGiftDataBuy(const cfgGift& cfg);
  void SetGiftDataPop(const cfgGift& cfg);

  void AddGiftBuyData(int giftId, int storeIndex);
  void RemoveGiftBuyData(int giftId);

  void AddRecordStoreIndex(int storeIndex);
  bool IsRecordStoreIndex(int storeIndex) const;
  void RemoveStoreIndex(int index);
};

}  // namespace shelvora
