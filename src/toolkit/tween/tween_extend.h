// Delayed calls, number counters and fades on the tween clock. Killing a target's tweens cancels those bound to it.
#pragma once

#include "engine/tween/tweens.h"

namespace shelvora {

class Graphic;
class Text;

namespace TweenExtend {

/// Does nothing for `delay` seconds, and then completes.
Tween Delay(float delay);
/// Never calls back before it returns, even without a delay.
Tween DelayCall(float delay, Action callback);
Tween DelayCall(TweenTarget target, float delay, Action callback);

// Counters run at an even speed. Those of whole numbers deliver each value once; the others deliver at every step.

Tween TweenCounter(int start, int end, float duration, Callback<void(int)> callback);
Tween TweenCounter(float start, float end, float duration, Callback<void(float)> callback);
Tween TweenCounter(TweenTarget target, int start, int end, float duration, Callback<void(int)> callback);
Tween TweenCounter(TweenTarget target, float start, float end, float duration, Callback<void(float)> callback);

// These show the number, or what `format` makes of it, and are bound to the text.

Tween TweenCounter(Ref<Text> target, int start, int end, float duration);
Tween TweenCounter(Ref<Text> target, float start, float end, float duration);
Tween TweenCounter(Ref<Text> target, int start, int end, float duration, Callback<std::string(int)> format);
Tween TweenCounter(Ref<Text> target, float start, float end, float duration, Callback<std::string(float)> format);

/// Sets the start alpha at once, before any delay that the caller adds.
Tween TweenFade(Ref<Graphic> target, float startValue, float endValue, float duration);

}  // namespace TweenExtend
}  // namespace shelvora
