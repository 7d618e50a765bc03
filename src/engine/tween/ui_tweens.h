// Tweens of the interface's alphas and colours. The group or graphic is the tween's target.
#pragma once

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace shelvora::Tweens {

Tween Fade(Ref<CanvasGroup> group, float to, float seconds);
/// Leaves red, green and blue alone.
Tween Fade(Ref<Graphic> graphic, float to, float seconds);
Tween Tint(Ref<Graphic> graphic, Color to, float seconds);

}  // namespace shelvora::Tweens
