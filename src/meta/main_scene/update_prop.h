// Counters that follow an amount in the bag.
//
//     "UpdateProp": {"propType": "DesignCoin", "numberTex": "Amount", "addButton": "addButton"}
#pragma once

#include "data/records/prop_id.h"
#include "engine/scene/component.h"

namespace shelvora {

class MButton;
class MText;

/// The add button is optional.
class UpdateProp : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// Shows what the bag holds.
  virtual void Refresh();
  /// Counts from one amount to the other.
  virtual void UpdateText(int last, int end);
  virtual void ClickAdd() {}

 protected:
  void OnCreate() override;
  void OnFirstFrame() override { Refresh(); }
  void OnTeardown() override;

 private:
  void _SetNum(int value);

  PropID _propType = PropID::Money;
  Ref<MButton> _addButton;
  Ref<MText> _numberTex;
};

class UpdateMoney : public UpdateProp {
 public:
  void ClickAdd() override;
};

}  // namespace shelvora
