// The dialog that sells energy.
#pragma once

#include "level/buy/buy_prop_dialog.h"

namespace shelvora {

class EnergyNotEnoughDialog : public BuyPropDialog {
 public:
  static Ref<EnergyNotEnoughDialog> Create();

  /// Once the dialog has closed, `callback` hears whether gold or a video bought energy. After a purchase in the
  /// store it is not called.
  void AddCloseAction(Callback<void(bool)> callback) { _closeCallback = std::move(callback); }
  /// Only stored: a press without enough gold does nothing.
  void AddGoldNotEnoughAction(Action callback) { _goldNotEnoughCallback = std::move(callback); }

 private:
  void OnFirstFrame() override { OpenSelf(); }
  void ClickClose() override { Finish(false); }
  void ClickGold() override;
  void ClickAds() override;

  void OnVideoEnded(const std::string& status);
  void Finish(bool gotEnergy);

  Callback<void(bool)> _closeCallback;
  Action _goldNotEnoughCallback;
};

}  // namespace shelvora
