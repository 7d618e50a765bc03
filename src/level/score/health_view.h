// The hearts of the top bar, and the red flash and the bursts with which they are lost.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace shelvora {

class Image;
class ParticleSystemInfo;
class UIGrayscaleImage;

class HealthView : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// Greys the hearts from `currentValue` on. The effect shows only when hearts are lost.
  void SetHealth(int currentValue, bool showEffect);
  /// Ends a red flash that is under way.
  void StopFlash();

 private:
  void OnCreate() override;
  void Flash();

  std::vector<Ref<UIGrayscaleImage>> _healths;
  std::vector<Ref<ParticleSystemInfo>> _particleSystems;  // one for each heart
  Ref<Image> _redScreenAnimator;
  Color _restingRed;
  Tween _pulse;
  Tween _flashEnd;
};

}  // namespace shelvora
