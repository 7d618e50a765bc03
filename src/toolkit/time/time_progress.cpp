/*
 * Runs a countdown on a tween that feeds the remaining seconds to SetTime, which updates the
 * state, the alarm, the listener and the display. Starting, or adding time, builds a new paused
 * tween after killing the old one, so one countdown exists at a time.
 */
#include "toolkit/time/time_progress.h"

#include "toolkit/tween/tween_extend.h"
#include "toolkit/util/m_util.h"

namespace shelvora {
namespace {

constexpr int kAlarmSeconds = 30;

int WholeSeconds(float seconds) { return static_cast<int>(std::floor(seconds)); }

}  // namespace

REGISTER_COMPONENT(TimeProgress);

void TimeProgress::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _textTime, _bar, _tfClockAni, _tfColorNor);
}

void TimeProgress::InitTime(int nTimeMAX, float fTimeResidue, Action callback) {
  _tTimeMax = static_cast<float>(nTimeMAX);
  _fTimeResidue = std::min(_tTimeMax, fTimeResidue);
  Kill();
  // Comes after Kill, so a length of 0 still stops the old countdown, and before SetTime, which
  // would divide by that length.
  if (nTimeMAX == 0) return;
  _funcCallback = std::move(callback);
  SetTime(_fTimeResidue);
  _pTween = TweenExtend::TweenCounter(_fTimeResidue, 0.f, _fTimeResidue, Bind(this, &TimeProgress::SetTime))
                .OnComplete(_funcCallback)
                .Pause();
}

void TimeProgress::InitTime(int nTimeMAX, Action callback) {
  InitTime(nTimeMAX, static_cast<float>(nTimeMAX), std::move(callback));
}

void TimeProgress::AddTime(int nTime, bool bPlay) {
  // With 12.7 seconds left, adding 5 gives 17, capped at the full length.
  InitTime(TimeMax(), static_cast<float>(nTime) + std::trunc(_fTimeResidue), _funcCallback);
  if (bPlay) Play();
}

void TimeProgress::Kill() {
  ShowAlarm(false);
  _pTween.Kill();
}

void TimeProgress::SetTime(float fTime) {
  _time = WholeSeconds(fTime);
  // Whole seconds are compared, so the alarm starts just below 30.0, when the count reads 29.
  if (_tfClockAni && !_tfClockAni->IsActive() && _time < kAlarmSeconds) ShowAlarm(true);
  _funcSetTime(_time, _tTimeMax);
  _fTimeResidue = fTime;
  UpdateTime(fTime);
}

void TimeProgress::UpdateTime(float fTime) {
  if (_bar) _bar->SetFillAmount(fTime / _tTimeMax);
  // The bar moves at every step, but the text is rewritten only when the whole second changes.
  if (!_textTime || _nShowTime == WholeSeconds(fTime)) return;
  _nShowTime = WholeSeconds(fTime);
  _textTime->SetContent(MUtil::Helper::FormatTimerM(*_nShowTime));
}

void TimeProgress::ShowAlarm(bool alarm) {
  if (_tfClockAni) _tfClockAni->SetActive(alarm);
  if (_tfColorNor) _tfColorNor->SetActive(!alarm);
}

}  // namespace shelvora
