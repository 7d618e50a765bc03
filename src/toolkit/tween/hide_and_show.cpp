/*
 * Ties the button's press and release, from creation on, to fades of the CanvasGroup on this
 * component's own object.
 */
#include "toolkit/tween/hide_and_show.h"

#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"

namespace shelvora {
namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(HideAndShow);

void HideAndShow::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _button);
}

void HideAndShow::OnCreate() {
  _button->AddDown(Bind(this, &HideAndShow::_Down));
  _button->AddUp(Bind(this, &HideAndShow::_Up));
}

void HideAndShow::Fade(Tween& kept, float alpha) {
  // Ends the last fade of this direction before its handle is overwritten.
  kept.Kill();
  kept = Tweens::Fade(GetComponent<CanvasGroup>(), alpha, kFadeSeconds);
}

}  // namespace shelvora
