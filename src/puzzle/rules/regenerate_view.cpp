/*
 * Fills one bar per call, in order, and holds the level paused meanwhile. Init sets up the bars
 * and reuses the nodes of earlier levels, while _waveIndex marks the next bar to fill.
 */
#include "puzzle/rules/regenerate_view.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "framework/events/event_mgr.h"

namespace shelvora {
namespace {

constexpr float kFillSeconds = 1;
constexpr const char* kPauseReason = "Regenerate";

}  // namespace

REGISTER_COMPONENT(RegenerateView);

void RegenerateView::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _rootNode, _spotObj, _progressTemplate);
}

void RegenerateView::Init(int waveNumber) {
  _waveIndex = 0;
  // A fill still running from before would go on driving a bar that is reset here.
  Tweens::Kill(this);
  _bars.clear();
  for (const Ref<Node>& bar : _barsObj) bar->SetActive(false);
  _spotObj->SetActive(waveNumber > 1);
  // Three waves use two bars and a single wave uses none. A node is created only when the kept
  // ones run out.
  for (int i = 0; i < waveNumber - 1; ++i) {
    if (i == std::ssize(_barsObj)) _barsObj.push_back(_progressTemplate->Instantiate(_rootNode));
    _barsObj[i]->SetActive(true);
    _bars.push_back(_barsObj[i]->Child(0)->GetComponent<Image>());
    _bars.back()->SetFillAmount(0);
  }
}

void RegenerateView::PlayLoadNextWaveAnim(Action completed) {
  if (_waveIndex >= std::ssize(_bars)) return completed();
  EventMgr::Emit(events::GamePause, true, kPauseReason);
  Tweens::Value(0, 1, kFillSeconds, Bind(_bars[_waveIndex++], &Image::SetFillAmount))
      .SetTarget(this)
      .OnComplete(Unowned([completed] {
        // The pause is lifted under the same reason, before the caller goes on.
        EventMgr::Emit(events::GamePause, false, kPauseReason);
        completed();
      }));
}

}  // namespace shelvora
