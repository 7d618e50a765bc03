/*
 * Builds delays, counters and fades from the engine's basic tweens. The overloads with a target
 * wrap the plain ones and add the binding. The counters on a text all pass through CountOnText,
 * which turns each number into a string and runs a counter bound to that text.
 */
#include "toolkit/tween/tween_extend.h"

#include "engine/tween/ui_tweens.h"
#include "engine/ui/text/text.h"
#include "toolkit/text/composite_format.h"

namespace shelvora::TweenExtend {
namespace {

template <class Number>
std::string PlainText(Number value) {
  return FormatArg(value).Text();
}

template <class Number>
Tween CountOnText(Ref<Text> text, Number start, Number end, float duration, Callback<std::string(Number)> format) {
  const Callback<void(Number)> show = Bind(text, [text, format](Number value) {
    // An empty format leaves the text as it is, though the counter still runs.
    if (format) text->SetContent(format(value));
  });
  return TweenCounter(TweenTarget(text), start, end, duration, show);
}

}  // namespace

// The time lies wholly in the delay; the wait behind it has no length, so completion follows
// directly.
Tween Delay(float delay) { return Tweens::Wait(0).SetDelay(delay); }
Tween DelayCall(float delay, Action callback) { return Delay(delay).OnComplete(std::move(callback)); }

Tween DelayCall(TweenTarget target, float delay, Action callback) {
  return DelayCall(delay, std::move(callback)).SetTarget(target);
}

Tween TweenCounter(int start, int end, float duration, Callback<void(int)> callback) {
  // `last` starts empty, so the first value is delivered even when it is 0. Steps of 0, 0, 1, 1, 2
  // call back with 0, 1 and 2.
  const auto deliverChanges = [callback, last = std::optional<int>()](int value) mutable {
    if (std::exchange(last, value) != value) callback(value);
  };
  // The wrapper goes in under the identity of the caller's callback.
  return Tweens::IntValue(start, end, duration, {callback.Identity(), deliverChanges}).SetEase(Ease::Linear);
}

Tween TweenCounter(float start, float end, float duration, Callback<void(float)> callback) {
  return Tweens::Value(start, end, duration, std::move(callback)).SetEase(Ease::Linear);
}

Tween TweenCounter(TweenTarget target, int start, int end, float duration, Callback<void(int)> callback) {
  return TweenCounter(start, end, duration, std::move(callback)).SetTarget(target);
}

Tween TweenCounter(TweenTarget target, float start, float end, float duration, Callback<void(float)> callback) {
  return TweenCounter(start, end, duration, std::move(callback)).SetTarget(target);
}

Tween TweenCounter(Ref<Text> target, int start, int end, float duration) {
  // The type is spelled out because it cannot be deduced from a function pointer where a Callback
  // is expected.
  return CountOnText<int>(target, start, end, duration, &PlainText<int>);
}

Tween TweenCounter(Ref<Text> target, float start, float end, float duration) {
  return CountOnText<float>(target, start, end, duration, &PlainText<float>);
}

Tween TweenCounter(Ref<Text> target, int start, int end, float duration, Callback<std::string(int)> format) {
  return CountOnText(target, start, end, duration, std::move(format));
}

Tween TweenCounter(Ref<Text> target, float start, float end, float duration, Callback<std::string(float)> format) {
  return CountOnText(target, start, end, duration, std::move(format));
}

Tween TweenFade(Ref<Graphic> target, float startValue, float endValue, float duration) {
  // The fade starts from the alpha it finds, so this comes first. The target must not be null;
  // TweenFadeByGraphic checks before it calls.
  target->SetAlpha(startValue);
  return Tweens::Fade(target, endValue, duration);
}

}  // namespace shelvora::TweenExtend
