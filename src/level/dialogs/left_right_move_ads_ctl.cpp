/*
 * Swings an arrow back and forth over a row of cells and reports the multiple beneath it. OnCreate
 * numbers the cells, OnFirstFrame starts an endless tween, and each step of it passes
 * GetMultiple's answer to CallBack.
 */
#include "level/dialogs/left_right_move_ads_ctl.h"

#include <fmt/format.h>

#include "engine/tween/tweens.h"
#include "engine/ui/text/text.h"
#include "toolkit/scene/component_extend.h"

namespace shelvora {
namespace {

// Matched to the cells by position; at() throws if there are more cells than entries.
constexpr std::array kMultiples{2, 3, 4, 5, 4, 3, 2};
constexpr float kSwingSeconds = 1.5f;

}  // namespace

REGISTER_COMPONENT(LeftRightMoveAdsCtl);

void Lattice::Fields(FieldList& fields) { ADD_FIELDS(fields, leftBoundary, rightBoundary, text); }

void LeftRightMoveAdsCtl::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _lattices, _arrowTra);
}

void LeftRightMoveAdsCtl::OnCreate() {
  for (std::size_t i = 0; i < _lattices.size(); ++i) {
    _lattices[i].multiple = kMultiples.at(i);
    _lattices[i].text->SetContent(fmt::format("x{}", _lattices[i].multiple));
  }
}

void LeftRightMoveAdsCtl::OnFirstFrame() {
  const float left = _lattices.at(0).leftBoundary;
  const float right = _lattices.back().rightBoundary;
  // Starting at the left edge makes the first swing the same as later ones; there and back takes 3
  // seconds.
  ComponentExtend::SetLocPosX(_arrowTra, left);
  _sequence = Tweens::NewSequence()
                  .Append(Tweens::LocalMoveX(_arrowTra, right, kSwingSeconds).SetEase(Ease::InOutQuad))
                  .Append(Tweens::LocalMoveX(_arrowTra, left, kSwingSeconds).SetEase(Ease::InOutQuad))
                  .SetLoops(kLoopForever)
                  .SetTarget(this)
                  .OnUpdate(Bind(this, &LeftRightMoveAdsCtl::TellMultiple));
}

int LeftRightMoveAdsCtl::GetMultiple() const {
  const float x = _arrowTra->LocalPosition().x;
  for (const Lattice& cell : _lattices) {
    // On a shared boundary the left cell wins: with cells from 0 to 10 and 10 to 20, x = 10 gives
    // the first.
    if (cell.leftBoundary <= x && x <= cell.rightBoundary) return cell.multiple;
  }
  return kNoCell;
}

void LeftRightMoveAdsCtl::TellMultiple() {
  // In a gap between cells the listener hears nothing and keeps its last multiple.
  if (const int multiple = GetMultiple(); multiple != kNoCell) CallBack(multiple);
}

}  // namespace shelvora
