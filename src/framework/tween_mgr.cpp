/*
 * Builds interface effects from tweens. The moving and popping functions put the node in its
 * starting state at once and return a tween handle; the flying ones work on copies under
 * UIMgr::TopRoot, which are destroyed on arrival. The fade-and-move variants all end in FadeMove,
 * and both BezierFlyer overloads share one loop.
 */
#include "framework/tween_mgr.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/views/ui_mgr.h"
#include "toolkit/math/m_math.h"
#include "toolkit/scene/component_extend.h"
#include "toolkit/tween/bezier_tween.h"
#include "toolkit/tween/tween_extend.h"

namespace shelvora::TweenMgr {
namespace {

// A picture for an effect to copy. It goes at the end of the frame.
Ref<Node> TemporaryPicture(const Asset<Sprite>& sprite) {
  const Ref<Node> object = Scene::Create<RectNode>("Picture");
  const Ref<Image> image = object->AddComponent<Image>();
  image->SetSprite(sprite);
  image->SetNativeSize();
  image->SetRaycastTarget(false);
  // Takes effect late, so callers can still copy the node, but must do so within this frame.
  object->Destroy();
  return object;
}

Tween TweenRect(Ref<Node> tf, float start, float end, float duration, void (*write)(AnyObject, float)) {
  return Tweens::Value(start, end, duration, Bind(tf, [=](float value) { write(tf, value); })).SetTarget(tf);
}

}  // namespace

Tween DelayCall(float delay, Action callback) { return TweenExtend::Delay(delay).OnComplete(std::move(callback)); }

Ref<CanvasGroup> Fade(Ref<Node> tf, float start, float end, float duration) {
  tf->GetOrAddComponent<CanvasGroup>()->SetAlpha(start);
  return Fade(tf, end, duration);
}

Ref<CanvasGroup> Fade(Ref<Node> tf, float end, float duration) {
  const Ref<CanvasGroup> group = tf->GetOrAddComponent<CanvasGroup>();
  Tweens::Fade(group, end, duration);
  return group;
}

// Alpha and, with b_from, position change at the call, even if the given sequence reaches the move
// later. A node at (0, 0) with pos (100, 0) and b_from jumps to (100, 0) and moves back to (0, 0),
// which is why its place is read before it is moved.
Sequence FadeMove(Ref<Node> tf, Vec3 pos, bool b_from, float time, float f_alpha_s, float f_alpha_e,
                  Sequence sequence) {
  const Ref<CanvasGroup> group = tf->GetOrAddComponent<CanvasGroup>();
  group->SetAlpha(f_alpha_s);
  const Vec3 destination = b_from ? tf->LocalPosition() : pos;
  if (b_from) tf->SetLocalPosition(pos);
  // An inactive handle, such as the default one, is replaced, so callers must go on with the
  // returned sequence.
  if (!sequence.IsActive()) sequence = Tweens::NewSequence();
  return sequence.Append(Tweens::LocalMove(tf, destination, time)).Join(Tweens::Fade(group, f_alpha_e, time));
}

Sequence FadeInMoveTo(Ref<Node> tf, Vec3 pos, float time, bool b_from, Sequence sequence) {
  return FadeMove(tf, pos, b_from, time, 0, 1, sequence);
}

// The offset counts from the present position. A node at (0, 50) with off (0, -20) goes to (0,
// 30); with b_from it starts there and returns to (0, 50).
Sequence FadeInMoveBy(Ref<Node> tf, Vec3 off, float time, bool b_from, Sequence sequence) {
  return FadeInMoveTo(tf, tf->LocalPosition() + off, time, b_from, sequence);
}

Sequence FadeOutMoveTo(Ref<Node> tf, Vec3 pos, float time, bool b_from, Sequence sequence) {
  return FadeMove(tf, pos, b_from, time, 1, 0, sequence);
}

Sequence FadeOutMoveBy(Ref<Node> tf, Vec3 off, float time, bool b_from, Sequence sequence) {
  return FadeOutMoveTo(tf, tf->LocalPosition() + off, time, b_from, sequence);
}

// With min 0, max 1 and duration 0.2 the scale runs from 0 to 1.1 in 0.2 s, to 0.95 in 0.1 s and
// to 1 in 0.1 s, so the whole takes 0.2 s more than duration.
Sequence ScaleMinToMax(Ref<Node> tf, float min, float max, float duration) {
  tf->SetLocalScale({min, min, 1});
  const Sequence pop = Tweens::NewSequence();
  pop.SetTarget(tf);
  return pop.Append(Tweens::Scale(tf, max + 0.1f, duration))
      .Append(Tweens::Scale(tf, max - 0.05f, 0.1f))
      .Append(Tweens::Scale(tf, 1, 0.1f));
}

// The duration covers just the final shrink; the overshoot and the pause before it add 0.15 s.
Sequence ScaleMaxToMin(Ref<Node> tf, float max, float /*min*/, float duration) {
  tf->SetLocalScale({max, max, 1});
  const Sequence pop = Tweens::NewSequence();
  pop.SetTarget(tf);
  return pop.Append(Tweens::Scale(tf, max + 0.1f, 0.05f)).AppendInterval(0.1f).Append(Tweens::Scale(tf, 1, duration));
}

void DisperseAndFly(Asset<Sprite> sprite, float scale1, float scale2, int count, Vec2 start, Vec2 end, int dest,
                    float duration) {
  const Ref<Node> picture = TemporaryPicture(sprite);
  picture->SetLocalScale(Vec3(scale1));
  // Copies start out invisible, as later ones wait at the start point for their turn.
  picture->GetComponent<Image>()->SetAlpha(0);
  for (int i = 0; i <= count; ++i) {
    const Ref<Node> copy = Scene::Clone(*picture, UIMgr::TopRoot);
    copy->SetLocalPosition({start, 0});
    const Vec2 scatter{MMath::Random(-dest, dest), MMath::Random(-dest, dest)};
    // Copy i sets off after i tenths of a second. With count 4 and duration 0.8 the last arrives
    // after 0.4 + 0.15 + 0.1 + 0.8 = 1.45 s.
    Tweens::NewSequence()
        .AppendInterval(static_cast<float>(i) * 0.1f)
        .Append(Tweens::LocalMove(copy, {start + scatter, 0}, 0.15f))
        .Join(Tweens::Fade(copy->GetComponent<Graphic>(), 1, 0.15f))
        .AppendInterval(0.1f)
        .Append(Tweens::LocalMove(copy, {end, 0}, duration).SetEase(Ease::InOutQuad))
        .Join(Tweens::Scale(copy, scale2, duration))
        .OnComplete(Bind(copy, &Node::Destroy));
  }
}

Vec3 BezierFlyerInfo::GetP2() const {
  // A zero vector means no stray. With p2.x 100 and offH (-50, 50, 0) the result's x lies between
  // 50 and 150.
  const auto stray = [](Vec3 range) { return range != Vec3(0) ? Random::Range(range.x, range.y) : 0; };
  return p2 + Vec3{stray(offH), stray(offV), 0};
}

void BezierFlyer(Ref<Node> cell, const BezierFlyerInfo& info, Action callback, const std::string& actionId) {
  // Changes the source itself, before the copies are made from it.
  if (info.scale > -1) ComponentExtend::SetScale(cell, info.scale);
  for (int i = 0; i < info.count; ++i) {
    const Ref<Node> copy = Scene::Clone(*cell, UIMgr::TopRoot);
    copy->SetLocalPosition(info.p1);
    const float seconds = Random::Range(info.duration, info.duration + 0.5f);
    Tweens::NewSequence()
        .AppendInterval(info.interval * static_cast<float>(i))
        .AppendCallback(Bind(copy, [copy] { copy->SetActive(true); }))
        .Append(BezierTween::TweenLocalBezier(copy, seconds, info.p1, info.GetP2(), info.p3))
        .SetEase(Ease::InQuad)
        .SetTarget(copy)
        .SetId(actionId)
        .OnComplete(Bind(copy, [copy, callback] {
          ComponentExtend::DestroySelf(copy);
          callback();
        }));
  }
}

void BezierFlyer(Asset<Sprite> sprite, const BezierFlyerInfo& info, Action callback, const std::string& actionId) {
  const Ref<Node> picture = TemporaryPicture(sprite);
  // Hides the original and, through it, the copies until their turn, when the sequence activates
  // them.
  picture->SetActive(false);
  BezierFlyer(picture, info, std::move(callback), actionId);
}

Tween MoveToOff(Ref<Node> tf, Vec2 origin, Vec2 off, float duration) {
  tf->SetLocalPosition({origin, 0});
  return Tweens::LocalMove(tf, {origin + off, 0}, duration);
}

Tween MoveByOff(Ref<Node> tf, Vec2 origin, Vec2 off, float duration) {
  // On one axis, origin 10 and off 5 start at 15 and end at 10.
  return MoveToOff(tf, origin + off, -off, duration);
}

Tween TweenWidth(Ref<Node> tf, float f_start, float f_end, float duration) {
  return TweenRect(tf, f_start, f_end, duration, ComponentExtend::SetWidth);
}

Tween TweenHeight(Ref<Node> tf, float f_start, float f_end, float duration) {
  return TweenRect(tf, f_start, f_end, duration, ComponentExtend::SetHeight);
}

Tween TweenSize(Ref<Node> tf, float f_start, float f_end, float duration) {
  return TweenRect(tf, f_start, f_end, duration, ComponentExtend::SetSize);
}

Tween TweenSize(Ref<Node> tf, float f_end, float duration) {
  return TweenSize(tf, tf.As<RectNode>()->Size().x, f_end, duration);
}

}  // namespace shelvora::TweenMgr
