/*
 * Advances a timer through the front segment of a queue and reports the interpolated value each
 * frame. A finished segment is dropped and the next starts from zero.
 */
#include "toolkit/tween/fill_number.h"

#include "engine/core/game_time.h"

namespace shelvora {

REGISTER_COMPONENT(FillNumber);

void FillNumber::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _onValueChanged, OnFadeEnded);
}

void FillNumber::InitFade(float start, float end, float duration) {
  // Appending to a running queue must not rewind the current segment.
  if (_mModels.empty()) _timer = 0;
  _mModels.push_back({start, end, duration});
}

void FillNumber::InitFadeList(std::span<const FadeNumberModel> fadeNumbers) {
  for (const FadeNumberModel& model : fadeNumbers) InitFade(model.Start, model.End, model.Duration);
}

void FillNumber::ClearModels() {
  _mModels.clear();
  OnFadeEnded();
}

float FillNumber::Ratio() const {
  const float duration = _mModels.at(0).Duration;
  // A segment without duration counts as finished, which avoids dividing by zero; Value then gives
  // its End.
  return duration > 0 ? _timer / duration : 1;
}

void FillNumber::SetRatio(float ratio) {
  if (!_mModels.empty()) _timer = _mModels.front().Duration * ratio;
}

float FillNumber::Value() const {
  if (_mModels.empty()) return 0;
  return std::lerp(_mModels.front().Start, _mModels.front().End, std::clamp(Ratio(), 0.f, 1.f));
}

void FillNumber::OnUpdate() {
  if (_mModels.empty() || !_isMoving) return;
  _timer += Time::Delta();
  _onValueChanged(Value());
  if (_mModels.empty() || Ratio() < 1) return;  // a listener may have cleared the queue
  _timer = 0;
  // Dropped before the event, so that listeners already see the next segment as current.
  _mModels.pop_front();
  OnFadeEnded();
}

}  // namespace shelvora
