// The cell that shows one reward: its icon and its amount.
#pragma once

#include "data/records/prop_id.h"
#include "engine/scene/component.h"

namespace shelvora {

class Image;
class MText;

class RewardItemBase : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// SetReward, with the kind as tables write it.
  virtual void SetInfo(int nType, int value) { SetReward(static_cast<PropID>(nType), value); }
  virtual void SetReward(PropID pType, int value);
  void SetValue(int value);

  PropID PropId() const { return _propId; }
  int Value() const { return _value; }

 private:
  Ref<Image> _iconImg;
  Ref<MText> _valueTex;
  PropID _propId = PropID::Money;
  int _value = 0;
};

/// A reward on a card.
class RewardItem : public RewardItemBase {
 public:
  void Fields(FieldList& fields) override;

 private:
  Ref<Image> _imgBackground;
};

}  // namespace shelvora
