/*
 * Wraps the animator states of the magnet and the frost in calls that the functions can make. For
 * the magnet, Init comes first, then StartAnim and EndAnim, each reporting through its callback
 * when the next step may begin.
 */
#include "level/functions/function_views.h"

#include "engine/animation/clip_player.h"
#include "toolkit/effects/particle_system_info.h"

namespace shelvora {

REGISTER_COMPONENT(MagnetView);

void MagnetView::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _animator, _particleSystem, _targetNode, _parentNode);
}

void MagnetView::Init() {
  _particleSystem->Stop();
  _animator->Play("Start");
}

void MagnetView::Play() { _animator->SetSpeed(1); }

// Speed 0 holds the clip where it is, and Play lets it go on from there. The particles are not
// affected.
void MagnetView::Pause() { _animator->SetSpeed(0); }

void MagnetView::StartAnim(Action completed) {
  _animator->Play("Show", Bind(this, [this, completed] {
                    // The particles start before the caller is told, so they already run when the
                    // pull begins.
                    _particleSystem->Play();
                    completed();
                  }));
}

void MagnetView::EndAnim(Action completed) {
  _particleSystem->Stop();
  _animator->Play("Hide", std::move(completed));
}

REGISTER_COMPONENT(FreezeTimeView);

void FreezeTimeView::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _animator);
}

void FreezeTimeView::Init() {
  Object()->SetActive(true);
  _animator->Play("snow-loop-nothing");
}

void FreezeTimeView::StartFreeze() { _animator->Play("snow-start"); }

void FreezeTimeView::EndFreeze() { _animator->Play("snow-end"); }

}  // namespace shelvora
