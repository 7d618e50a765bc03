/*
 * Plays a button's press as a relative scale tween and its release as the opposite one, and
 * ignores other names.
 */
#include "toolkit/widgets/press_tween.h"

#include "engine/tween/tweens.h"

namespace shelvora {

REGISTER_COMPONENT(ButtonClickBlendableScale);

void ButtonClickBlendableScale::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _mScale, _mDelay);
}

void ButtonClickBlendableScale::Play(std::string_view param, Ref<Node> tf) {
  if (!tf) tf = Object();
  if (param == kTouchDown) {
    _tween = Tweens::ScaleBy(tf, Vec3(_mScale), _mDelay).SetId("ButtonClickBlendableScale_Down");
  } else if (param == kTouchUp) {
    _tween = Tweens::ScaleBy(tf, Vec3(-_mScale), _mDelay).SetId("ButtonClickBlendableScale_Up");
  }
}

void ButtonClickBlendableScale::Stop() {
  // Play may have been given another node, whose tween this call does not cover but the kept
  // handle does.
  Tweens::Kill(Object());
  _tween.Kill();
}

}  // namespace shelvora
