// The gold and the stars of a won level, and the flight of stars that multiplies them.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class RewardItemBase;

class VictoryRewardView : public Component {
 public:
  static constexpr const char* TweenEventStarMult = "VictoryReward_StarMult";

  void Fields(FieldList& fields) override;

  /// Shows the stars and the level's gold.
  void Initialized(int starNum);
  /// Grants what is shown.
  void GetReward();
  /// Grants the further stars at once, and counts them up as they fly in. `callback` runs when the last has landed.
  void StarAdsMultiple(int multiple, Action callback);

 private:
  void OnCreate() override;
  void OnTeardown() override;
  void FlyStars(int count, Action arrived);

  Ref<RewardItemBase> _moneyItem, _starItem;
  Ref<Node> _startPositionTf, _endPositionTf, _starIconTemplate;
  int _starNum = 0;
};

}  // namespace shelvora
