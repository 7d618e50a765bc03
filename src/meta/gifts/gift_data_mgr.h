// Chooses the gifts on the home screen's buttons and the one that pops up by itself, and books their purchases.
#pragma once

#include "meta/gifts/gift_rules.h"

namespace shelvora {

/// The slots live in the player's GiftStalls record. New gifts enter them only until the run's automatic pop-up
/// has been tried; from then on gifts only leave.
class GiftDataMgr : public Owner {
 public:
  struct Offer {
    const cfgGift* gift = nullptr;
    const cfgStores* store = nullptr;
  };

  static GiftDataMgr& ins();

  /// Frees the slots whose offers are over, and fills free ones while that is allowed.
  void GetTriggerMain();
  /// The gifts in the slots, in the order in which they were taken.
  const std::vector<const cfgGift*>& ButtonShowGifts() const { return _buttonShowGifts; }
  /// One of them at random; null when there is none.
  const cfgGift* GetShowGiftInMainScene() const;

  /// Opens a gift's dialog and answers true, but only at the first call of a run.
  bool TryPopGift();
  void ResetShowPopStatus(bool isDue) { _isShowPopGift = isDue; }
  /// Opens the next gift of a type, in a slot or not. `callback` runs when it closes, or at once without one.
  void TryPopGiftImmediately(GiftTriggerType type, const Action& callback);
  /// The next gift of a type that may pop up; the type's rotation moves on to it.
  static std::optional<Offer> GetGiftCfg(GiftTriggerType type);

  /// Books the purchase of a store row on the shown gift that sells it. It hears of every purchase before any view,
  /// once the instance exists: the start makes it before the store can hand over a purchase left open.
  void DealBuyGift(const cfgStores& store);
  /// Raises the tier when the row is dear enough.
  static void CheckUpStallsDirectly(const cfgStores& store);

  /// The store row of the gift's first step, or of an index; null when there is none.
  static const cfgStores* GetStoreCfg(const cfgGift& gift);
  static const cfgStores* GetStoreCfgByIndex(int storeIndex);
  /// Looks up every gift's store row, which throws for a malformed list of indexes.
  static void PrintAllGiftsPrice();

  /// The price with its number multiplied: "$4.99" and 2 give "$9.98". An unreadable number counts as 0.
  static std::string MoneyStrSale(const std::string& price, float sale);
  /// The currency and the number: the text cut before its first digit.
  static std::pair<std::string, std::string> MoneySplit(const std::string& price);

 private:
  GiftDataMgr();

  int FreeCount() const;
  bool IsShown(const cfgGift& gift) const;
  void RefreshHomeGiftDataByRecord();
  void FillFreeSlots();
  void RefreshButtonShowGiftCfgs(GiftTriggerType type, int count, bool fromStart);
  bool CheckButtonGiftAllConditions(const cfgGift& gift) const;
  bool CanAddButtonShowCfg(const cfgGift& gift, GiftTriggerType type, int position);
  void Complete(const cfgGift& gift);

  std::vector<const cfgGift*> _buttonShowGifts;
  std::vector<const cfgGift*> _popGifts;  // those of them that may still pop up
  bool _isShowPopGift = true;
  bool _hasSelected = false;  // whether GetTriggerMain has run
};

}  // namespace shelvora
