// A countdown that shows itself as a bar and as minutes and seconds. Each of its four parts may be left out.
//
//     "TimeProgress": {"textTime": "Time", "bar": "Bar", "tfClockAni": "Alarm", "tfColorNor": "Clock"}
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {

/// In the last 30 seconds `tfClockAni` takes the place of `tfColorNor`.
class TimeProgress : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// Prepares a paused countdown, in place of any other. With a length of 0 there is none.
  void InitTime(int nTimeMAX, float fTimeResidue, Action callback);
  void InitTime(int nTimeMAX, Action callback);
  void Play() { _pTween.Play(); }
  void Pause() { _pTween.Pause(); }
  /// Runs again from the time with which it was prepared.
  void RecoveryTime() { _pTween.Restart(); }
  /// Adds to the whole seconds left, up to the full length.
  void AddTime(int nTime, bool bPlay);
  void Kill();

  /// One step of the countdown.
  void SetTime(float fTime);
  /// Only shows that time.
  void UpdateTime(float fTime);
  /// Told of every step: the whole seconds left and the full length.
  void SetFunSetTime(Callback<void(int, float)> funcSetTime) { _funcSetTime = std::move(funcSetTime); }

  int Time() const { return _time; }
  int TimeMax() const { return static_cast<int>(_tTimeMax); }

 private:
  void OnTeardown() override { Kill(); }
  void ShowAlarm(bool alarm);

  Ref<MText> _textTime;
  Ref<Image> _bar;
  Ref<Node> _tfClockAni;
  Ref<Node> _tfColorNor;

  Callback<void(int, float)> _funcSetTime;
  Action _funcCallback;
  Tween _pTween;
  int _time = 0;
  float _tTimeMax = 0;
  float _fTimeResidue = 0;
  std::optional<int> _nShowTime;
};

}  // namespace shelvora
