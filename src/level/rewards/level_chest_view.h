// The chest that fills as the highest level rises, and opens when it is full. Only the index of the chest is saved;
// its progress follows from the highest level.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class Image;
class MText;
class SkeletonUIControl;

class LevelChestView : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// Chooses the chest, and shows it as it stood one level ago. `closeDouble` is only stored: every chest offers
  /// its video.
  void Initialized(bool closeDouble);
  /// Counts up by that level and opens the chest if it is full. `callback` runs when all that is over.
  void ShowChestAnimation(Action callback = {});

  /// Chooses the chest that is filling. A saved index that is ahead of the highest level steps back.
  void SetChestData();
  void UpdateProgress(float value);
  /// Grants the chest's rewards in a reward dialog, and moves on to the next chest at once.
  void GetReward(Action callback = {});

 private:
  void OnTeardown() override;
  void ReadChest(int index);
  void OnRewardReceived(bool isAds, const Action& callback);

  Ref<MText> _ttNum;
  Ref<Image> _imgProgress;
  Ref<SkeletonUIControl> _animChest;

  /// The levels that this chest spans, and how many of them are reached.
  int _nMax = 0;
  int _nCur = 0;
  std::string _sRewards;
  bool _bForcedCloseDouble = false;
};

}  // namespace shelvora
