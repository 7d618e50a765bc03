// Ready-made effects for the interface. Positions are local ones; a canvas group is added where one is needed.
#pragma once

#include "engine/render/sprite/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace shelvora {

class CanvasGroup;

namespace TweenMgr {

/// Bound to no object: only its handle or an id cancels it.
Tween DelayCall(float delay, Action callback);

Ref<CanvasGroup> Fade(Ref<Node> tf, float start, float end, float duration);
Ref<CanvasGroup> Fade(Ref<Node> tf, float end, float duration);

/// Appends a move with a fade to `sequence`, or to a new one. With `b_from` the object comes from `pos` to
/// where it is now.
Sequence FadeMove(Ref<Node> tf, Vec3 pos, bool b_from, float time, float f_alpha_s, float f_alpha_e,
                  Sequence sequence = {});
Sequence FadeInMoveTo(Ref<Node> tf, Vec3 pos, float time = 0.2f, bool b_from = false, Sequence sequence = {});
Sequence FadeInMoveBy(Ref<Node> tf, Vec3 off, float time = 0.2f, bool b_from = false, Sequence sequence = {});
Sequence FadeOutMoveTo(Ref<Node> tf, Vec3 pos, float time = 0.2f, bool b_from = false, Sequence sequence = {});
Sequence FadeOutMoveBy(Ref<Node> tf, Vec3 off, float time = 0.2f, bool b_from = false, Sequence sequence = {});

/// Pops that overshoot `max` a little and settle at scale 1.
Sequence ScaleMinToMax(Ref<Node> tf, float min, float max, float duration);
Sequence ScaleMaxToMin(Ref<Node> tf, float max, float min, float duration);

/// Scatters `count` + 1 pictures up to `dest` around `start` on the top layer, then flies them to `end`.
void DisperseAndFly(Asset<Sprite> sprite, float scale1, float scale2, int count, Vec2 start, Vec2 end, int dest,
                    float duration = 0.8f);

/// One fly-out. The points are positions on the top layer.
struct BezierFlyerInfo {
  Vec3 p1{0}, p2{0}, p3{0};  ///< Start, control point and end.
  int count = 0;
  Vec3 offH{0}, offV{0};  ///< The control point strays by between x and y of these.
  float scale = -1;       ///< Given to the source; -1 keeps its own.
  float duration = 1.5f;  ///< Each flight takes up to half a second longer.
  float interval = 0.01f;

  /// The control point of one copy, drawn afresh at each call.
  Vec3 GetP2() const;
};

inline constexpr const char* kDefaultFlyerId = "default_bezier_flyer";

/// Flies copies of `cell` along curves. `callback` runs after each arrival; killing `actionId` stops them all.
void BezierFlyer(Ref<Node> cell, const BezierFlyerInfo& info, Action callback = {},
                 const std::string& actionId = kDefaultFlyerId);
void BezierFlyer(Asset<Sprite> sprite, const BezierFlyerInfo& info, Action callback = {},
                 const std::string& actionId = kDefaultFlyerId);

/// From `origin` out by `off`, and from there back.
Tween MoveToOff(Ref<Node> tf, Vec2 origin, Vec2 off, float duration = 0.2f);
Tween MoveByOff(Ref<Node> tf, Vec2 origin, Vec2 off, float duration = 0.2f);

Tween TweenWidth(Ref<Node> tf, float f_start, float f_end, float duration);
Tween TweenHeight(Ref<Node> tf, float f_start, float f_end, float duration);
/// Width and height together; without a start, from the current width.
Tween TweenSize(Ref<Node> tf, float f_start, float f_end, float duration);
Tween TweenSize(Ref<Node> tf, float f_end, float duration = 0.2f);

}  // namespace TweenMgr
}  // namespace shelvora
