// The button of one booster: how many the player owns, and whether it is locked, free, stopped or cooling.
#pragma once

#include "data/records/prop_id.h"
#include "engine/scene/component.h"

namespace shelvora {

class Image;
class MButton;
class MText;
class UIGrayscaleImage;

/// Only a button with a cooling mask can be stopped or cool.
class PropView : public Component {
 public:
  /// Stands for the button's own cooling time.
  static constexpr float kOwnCoolingTime = -1;

  void Fields(FieldList& fields) override;

  void Init(bool free, bool locked, int unlockLv);

  PropID Type() const { return _type; }
  Ref<Node> Self() const { return Object(); }
  bool IsFree() const { return _isFree; }
  bool IsLocked() const { return _isLocked; }
  bool IsCooling() const { return _isCooling; }
  bool IsStoppedUse() const { return _isStoppedUse; }

  /// Neither redraws the button.
  void ModifyFreeStatus(bool free) { _isFree = free; }
  void ModifyLockStatus(bool locked) { _isLocked = locked; }

  /// Ignores presses for that many seconds. False for a button that is stopped, locked or without a mask.
  bool Cooling(float duration = kOwnCoolingTime);
  /// Greys the button and ignores presses, or ends that. A locked or cooling button stays as it is.
  void StopUse(bool isStopped);

 protected:
  void OnCreate() override;
  virtual void RefreshStatus(int number) = 0;
  void OnTeardown() override;

  Ref<MText> _levelTex;
  Callback<void(PropID)> _clickCallback;

 private:
  void _ClickAdd();
  void _RefreshNumber(int last, int end);
  void KillTweens();

  PropID _type = PropID::Hint;
  Ref<MText> _numberTex;
  Ref<MButton> _addButton;
  Ref<Image> _coolingMaskImg;
  float _coolingTime = 3;
  Ref<UIGrayscaleImage> _useImage;

  bool _isFree = false;
  bool _isLocked = false;
  bool _isCooling = false;
  bool _isStoppedUse = false;
};

/// The button of the level's booster bar, with a node for each of its states.
class PropViewExtend : public PropView {
 public:
  void Fields(FieldList& fields) override;

  /// Locked below `unlockLv`, and free for one use on that very level.
  void Init(int lv, int unlockLv, Callback<void(PropID)> clickCallback);
  /// Locks the button until the next Init.
  void ForceLock();

 private:
  void RefreshStatus(int number) override;
  void ShowLock();

  Ref<Node> _lockNodeObj, _unLockNodeObj, _numberNodeObj, _addNodeObj, _freeNodeObj, _AddBackground;
  Ref<UIGrayscaleImage> _propIcon;
};

}  // namespace shelvora
