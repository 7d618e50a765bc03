// The boosters of the running level: a press runs the booster's function and charges the bag, or offers to buy some.
#pragma once

#include <optional>

#include "data/records/prop_id.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace shelvora {

class PropViewExtend;

class PropControl : public Owner {
 public:
  PropControl();
  void Init(int lv, Ref<PropViewExtend> hint, Ref<PropViewExtend> refresh, Ref<PropViewExtend> back,
            Ref<PropViewExtend> addHealth);
  void Destroy();

  const OrderedMap<PropID, Ref<PropViewExtend>>& Props() const { return _props; }
  /// Null for an item that has no button.
  Ref<PropViewExtend> FindProp(PropID type) const;
  /// The successful uses since the level's start, free ones included. An unused booster has no entry.
  const OrderedMap<PropID, int>& PropUseCount() const { return _propUseCount; }

 private:
  struct LastUse {
    PropID type;
    double time;
  };

  void _Use(PropID type);
  bool IsDoubleTap(PropID type) const;
  void _StopUseProp(PropID type, bool isStopped);
  void _PlatformRecord(bool isHas) { _StopUseProp(PropID::Back, !isHas); }
  void _NeedHealth(bool need) { _StopUseProp(PropID::AddHealth, need); }
  static void _ModifyPropNumber(PropViewExtend& prop, int value);

  OrderedMap<PropID, Ref<PropViewExtend>> _props;
  OrderedMap<PropID, int> _propUseCount;
  std::optional<LastUse> _lastUse;
};

}  // namespace shelvora
