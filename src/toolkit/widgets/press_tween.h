// How a button moves under the finger.
//
//     "ButtonClickBlendableScale": {"mScale": 0.1, "mDelay": 0.1}
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace shelvora {

class ITweenModule {
 public:
  static constexpr std::string_view kTouchDown = "TouchDown";
  static constexpr std::string_view kTouchUp = "TouchUp";

  virtual ~ITweenModule() = default;
  /// Starts the tween named `param` on `tf`, or else on the module's own object.
  virtual void Play(std::string_view param = "", Ref<Node> tf = nullptr) = 0;
  virtual void Stop() = 0;
};

/// Grows by `mScale` in `mDelay` seconds, and shrinks back. The two add up, so a quick tap ends at the same size.
class ButtonClickBlendableScale : public Component, public ITweenModule {
 public:
  void Fields(FieldList& fields) override;
  void Play(std::string_view param = "", Ref<Node> tf = nullptr) override;
  void Stop() override;

 private:
  void OnTeardown() override { Stop(); }

  float _mScale = 0.1f;
  float _mDelay = 0.1f;
  Tween _tween;
};

}  // namespace shelvora
