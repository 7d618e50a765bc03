/*
 * Builds fades and tints on To, which reads the start value when the tween starts and makes the
 * group or graphic its target.
 */
#include "engine/tween/ui_tweens.h"

namespace shelvora::Tweens {
namespace {

// Serves any type with Alpha and SetAlpha, so groups and graphics share one fade.
template <class T>
Tween FadeAlpha(Ref<T> subject, float to, float seconds) {
  const auto get = [subject] { return subject->Alpha(); };
  const auto set = [subject](float alpha) { subject->SetAlpha(alpha); };
  return To(subject, get, set, to, seconds);
}

}  // namespace

Tween Fade(Ref<CanvasGroup> group, float to, float seconds) { return FadeAlpha(group, to, seconds); }

Tween Fade(Ref<Graphic> graphic, float to, float seconds) { return FadeAlpha(graphic, to, seconds); }

Tween Tint(Ref<Graphic> graphic, Color to, float seconds) {
  const auto get = [graphic] { return graphic->GetColor(); };
  const auto set = [graphic](Color color) { graphic->SetColor(color); };
  return To(graphic, get, set, to, seconds);
}

}  // namespace shelvora::Tweens
