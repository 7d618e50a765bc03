// The energy counter: the count, and the time to the next unit or to the end of an unlimited period.
//
//     "UpdateEnergy": {"energyValueTex": "Count", "timeValueTex": "Time", "addButton": "addButton",
//                      "unlimitedEnergyIconObj": "Infinity"}
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class MButton;
class MText;

/// Every field is optional. The time text needs a LanguageText beside it.
class UpdateEnergy : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// Binds the time text to the word for full energy, or frees it for a countdown.
  void SetWordFull(bool active);

 private:
  void OnCreate() override;
  void OnFirstFrame() override { _RefreshUI(); }
  void OnAppFocus(bool focused) override;
  void OnTeardown() override;

  void _EnergyChange(int /*old*/, int /*now*/) { _RefreshUI(); }
  void LimitChanged(int /*limit*/) { _RefreshUI(); }
  void _ClickAdd();
  void _RefreshUI();
  void ShowRecovery();
  void ShowParts(bool unlimited, bool canAdd);
  void CountDown(int seconds, Callback<std::string(int)> format);

  Ref<MText> _energyValueTex, _timeValueTex;
  Ref<MButton> _addButton;
  Ref<Node> _unlimitedEnergyIconObj;
  bool _isFull = false;
};

}  // namespace shelvora
