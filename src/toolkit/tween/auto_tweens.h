// Components that animate their element without any code. In all of them "fDelay" is a duration, not a wait.
//
//     "TweenFadeByCanvasGroup": {"fDelay": 0.3, "fAlphaStart": 0, "fAlphaEnd": 1}
//     "TweenFadeByGraphic": the same
//     "TweenJump": {"bEnablePlay": true, "fPower": 30, "nNumber": 3, "fDuration": 0.5, "bLoop": true,
//                   "curve": "Linear"}
//     "TweenRotate": {"vRotate": [0, 0, -360], "fDelay": 3}
//     "TweenScale": {"fDelay": 0.3, "fWait": 0.3, "fStart": 0, "fEnd": 1, "bLoop": false}
#pragma once

#include "engine/tween/tweens.h"

namespace shelvora {

/// Fades once in its life, from its first frame on.
class TweenFadeBase : public Component {
 public:
  void Fields(FieldList& fields) override;

 private:
  virtual Tween Fade(float from, float to, float seconds) = 0;
  void OnFirstFrame() override { _tween = Fade(_fAlphaStart, _fAlphaEnd, _fDelay); }
  void OnDisable() override { _tween.Kill(); }

  float _fDelay = 0.3f;
  float _fAlphaStart = 0;
  float _fAlphaEnd = 1;
  Tween _tween;
};

/// Adds a canvas group if there is none.
class TweenFadeByCanvasGroup : public TweenFadeBase {
  Tween Fade(float from, float to, float seconds) override;
};

class TweenFadeByGraphic : public TweenFadeBase {
  Tween Fade(float from, float to, float seconds) override;
};

/// Hops on the spot where it was created, and rests 2 s.
class TweenJump : public Component {
 public:
  void Fields(FieldList& fields) override;
  /// From the beginning.
  void Play();
  /// Puts the element back on its spot.
  void Stop();

  Vec3 OriginPosition() const { return _v3OriginPosition; }
  /// Counts for Stop at once, and for the jumps from the next time it is enabled.
  void SetOriginPosition(Vec3 position) { _v3OriginPosition = position; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void BuildSequence();

  bool _bEnablePlay = true;
  float _fPower = 30;
  int _nNumber = 3;
  float _fDuration = 0.5f;
  bool _bLoop = true;
  Ease _curve = Ease::Linear;
  Vec3 _v3OriginPosition{0};
  Tween _sequence;
};

/// Spins at an even speed while it runs, each time from the rotation with which it was created.
class TweenRotate : public Component {
 public:
  void Fields(FieldList& fields) override;

 private:
  void OnCreate() override { _startRotation = Object()->LocalRotation(); }
  void OnEnable() override;
  void OnDisable() override { _tween.Kill(); }

  Vec3 _vRotate{0, 0, -360};
  float _fDelay = 3;
  Quat _startRotation = kNoRotation;
  Tween _tween;
};

/// Pops a little past its size and settles, each time it is enabled.
class TweenScale : public Component {
 public:
  void Fields(FieldList& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override { _sequence.Kill(); }

  float _fDelay = 0.3f;
  float _fWait = 0.3f;
  float _fStart = 0;
  float _fEnd = 1;
  bool _bLoop = false;
  Sequence _sequence;
};

}  // namespace shelvora
