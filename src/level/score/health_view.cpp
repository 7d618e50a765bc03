/*
 * Draws the hearts as coloured or grey images, and marks a loss with bursts and a pulsing red
 * screen. The images themselves hold the previous count, which SetHealth compares with the new
 * one. Flash starts an endless pulse and a timer, and StopFlash ends both and restores the colour.
 */
#include "level/score/health_view.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "toolkit/effects/particle_system_info.h"
#include "toolkit/effects/ui_grayscale_image.h"
#include "toolkit/tween/tween_extend.h"

namespace shelvora {
namespace {

constexpr float kFlashAlpha = 0.5f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kFlashSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(HealthView);

void HealthView::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _healths, _particleSystems, _redScreenAnimator);
}

void HealthView::OnCreate() {
  // The colour must be saved before StopFlash, which writes it back to the image.
  _restingRed = _redScreenAnimator->GetColor();
  StopFlash();
}

void HealthView::SetHealth(int currentValue, bool showEffect) {
  // This has to be counted before the next line changes the greys.
  const auto before = std::ranges::count_if(_healths, [](const auto& heart) { return !heart->Grayscale(); });
  for (int i = 0; i < std::ssize(_healths); ++i) _healths[i]->SetGrayscale(i >= currentValue);
  if (!showEffect || currentValue >= before) return;

  Flash();
  // Going from 3 hearts to 1 plays the bursts at indices 2 and 1.
  for (auto lost = before - 1; lost >= currentValue; --lost) _particleSystems.at(lost)->PlayOnce();
}

void HealthView::Flash() {
  // The timer of an earlier flash would otherwise cut this one short.
  StopFlash();
  _redScreenAnimator->Object()->SetActive(true);
  // One pulse takes 0.4 seconds, so the timer at 0.5 stops the loop early in its second pulse.
  _pulse = Tweens::NewSequence()
               .Append(Tweens::Fade(_redScreenAnimator, kFlashAlpha, kPulseSeconds).SetEase(Ease::Linear))
               .Append(Tweens::Fade(_redScreenAnimator, _restingRed.a, kPulseSeconds).SetEase(Ease::Linear))
               .SetLoops(kLoopForever)
               .SetTarget(this);
  _flashEnd = TweenExtend::DelayCall(this, kFlashSeconds, Bind(this, &HealthView::StopFlash));
}

void HealthView::StopFlash() {
  _pulse.Kill();
  _flashEnd.Kill();
  // A killed fade leaves its alpha wherever it was, so the colour is set back for the next flash.
  _redScreenAnimator->SetColor(_restingRed);
  _redScreenAnimator->Object()->SetActive(false);
}

}  // namespace shelvora
