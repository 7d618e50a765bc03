// The hearts of the running level: a mismatch takes one, a booster or a revive gives some back.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace shelvora {

class HealthView;

class HealthControl : public Owner {
 public:
  static constexpr int kHealthCount = 3;

  HealthControl();
  void Init(Ref<HealthView> view);
  void Destroy();

  /// From 0 to kHealthCount.
  int CurrentHealth() const { return _currentHealth; }
  /// Without any effect.
  void SetHealth(int currentHealth) { Change(currentHealth, false); }
  /// Where the hearts are shown, in the world of the interface.
  Vec3 GetUIPosition() const;

 private:
  void _AddHealth(int count, bool showEffect);
  void _DeductHealth(int count, bool showEffect) { _AddHealth(-count, showEffect); }
  void Change(int health, bool showEffect);

  int _currentHealth = kHealthCount;
  Ref<HealthView> _view;
};

}  // namespace shelvora
