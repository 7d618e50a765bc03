// What the dialogs of single and multi-step gifts share: the offer, its countdown, and the cells of its rewards.
#pragma once

#include "data/records/gift_stalls.h"
#include "data/records/prop_id.h"
#include "framework/dialogs/dialog_base.h"

namespace shelvora {

class Image;
class MText;

/// One reward's icon and amount.
class GiftPopItem : public Component {
 public:
  void Fields(FieldList& fields) override;
  void Init(PropID propId, int value);
  /// With this cell as the pattern, makes one below `parent` for each reward of the store row.
  std::vector<Ref<Node>> CloneForRewards(const cfgStores& store, Ref<Node> parent) const;

 private:
  Ref<Image> _iconIma;
  Ref<MText> _valueTex;
};

class GiftDialog : public DialogBase {
 public:
  void Fields(FieldList& fields) override;
  void Close(bool notBought);

  /// Hears true when the dialog closes without a purchase.
  Callback<void(bool)> func_close;

 protected:
  void SetOffer(const cfgGift& cfg, const GiftData& data);
  const cfgGift& Gift() const { return *_cfg; }
  Ref<MText> TextTimer() const { return _textTimer; }
  void ShowTitle(const cfgStores& store);
  /// Opens the dialog until the offer runs out. `timerBlock` is hidden for one that never does.
  void Present(Ref<Node> timerBlock);

 private:
  void OnAppPause(bool paused) override;
  void CountDown();
  void Expire();

  Ref<MText> _textTitle, _textTimer;
  const cfgGift* _cfg = nullptr;
  GiftData _data;
  bool _isCounting = false;
};

}  // namespace shelvora
