/*
 * Launches a batch from a routine, moves each star along a Bezier curve to the icon, and reports
 * its number on landing. Nodes are pooled: switching one off, on landing or in Init, is what frees
 * it for the next launch. The flights share one tween id, by which they are stopped together.
 */
#include "level/score/star_view.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "framework/tween_mgr.h"
#include "toolkit/tween/bezier_tween.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

constexpr const char* kFlightId = "Star_Fly_Local_Bezier";
constexpr float kDip = 200;  // a star swings out this far below its start
constexpr float kSecondsBetweenStars = 0.05f;
constexpr float kIconPopScale = 1.15f;
constexpr float kIconPopSeconds = 0.15f;

}  // namespace

REGISTER_COMPONENT(StarView);

void StarView::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _iconTf, _rootNode, _valueTex, _starTemplate, _starParentNode);
}

void StarView::OnTeardown() {
  Tweens::Kill(kFlightId);
  _stars.clear();
}

void StarView::Init() {
  // Killing the tweens alone would let a running routine launch the rest of its batch.
  StopRoutines();
  Tweens::Kill(kFlightId);
  for (const Ref<Node>& star : _stars) star->SetActive(false);
}

void StarView::SetStarNumber(int number) { _valueTex->SetContent(std::to_string(number)); }

void StarView::FlyStar(float duration, std::vector<int> numbers, Vec3 position, Callback<void(int)> callback) {
  StartRoutine(Launch(duration, std::move(numbers), _rootNode->WorldToLocal(position), std::move(callback)));
}

Routine StarView::Launch(float duration, std::vector<int> numbers, Vec3 start, Callback<void(int)> callback) {
  const Vec3 end = _iconTf->LocalPosition();
  const Vec3 belowStart(start.x, start.y - kDip, 0);
  // From (100, 500) to an icon at (300, 900) the control points are (100, 300) and (200, 300), so
  // the star dips before it climbs.
  const Vec3 belowMiddle((start.x + end.x) / 2, start.y - kDip, 0);
  for (const int number : numbers) {
    const Ref<Node> star = _GetStar();
    star->SetLocalPosition(start);
    const Action arrive = Bind(this, [this, star, number, callback] {
      Land(star);
      callback(number);
    });
    BezierTween::TweenLocalBezier(star, duration, start, belowStart, belowMiddle, end)
        .SetId(kFlightId)
        .OnComplete(arrive);
    // The wait is between launches, not landings, so flights of one batch overlap.
    co_await Seconds{kSecondsBetweenStars};
  }
}

void StarView::Land(Ref<Node> star) {
  star->SetActive(false);
  // Landings can come 0.05 seconds apart while a pop takes 0.15, so the running pop has to give
  // way.
  Tweens::Kill(_iconTf);
  TweenMgr::ScaleMaxToMin(_iconTf, kIconPopScale, 1, kIconPopSeconds);
}

Ref<Node> StarView::_GetStar() {
  const auto free = std::ranges::find_if(_stars, [](const Ref<Node>& star) { return !star->IsActive(); });
  const Ref<Node> star =
      free != _stars.end() ? *free : _stars.emplace_back(_starTemplate->Instantiate(_starParentNode));
  star->SetActive(true);
  star->SetSiblingIndex(_starParentNode->ChildCount());
  return star;
}

}  // namespace shelvora
