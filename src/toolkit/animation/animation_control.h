// Plays and queues the clips of the ClipPlayer beside it, and tells when they start, pass a mark and end.
//
//     "AnimationControl": {"bDestroy": false}
#pragma once

#include <deque>

#include "engine/animation/clip_player.h"

namespace shelvora {

/// Naming a clip that the player does not have throws.
class AnimationControl : public Component {
 public:
  /// Takes the clip's name, or a frame mark's text.
  using Listener = Callback<void(const std::string&)>;

  void Fields(FieldList& fields) override;

  // These three empty the queue, and make `callback` the once-finish callback.

  /// Holds the last pose.
  AnimationControl& Play(const std::string& param, Listener callback = nullptr);
  AnimationControl& PlayOnce(const std::string& param, Listener callback = nullptr);
  /// It finishes at the end of every round.
  AnimationControl& PlayLoop(const std::string& param, Listener callback = nullptr);
  /// Queues a clip, which will hold its last pose.
  AnimationControl& Add(const std::string& param);
  const std::string& PlayName() const { return _sCurPlayName; }

  /// Back to its start, to be played once; `callback` becomes the once-start callback.
  void Rewind(const std::string& param, Listener callback = nullptr);
  void StopToStart(const std::string& param) { HoldAt(param, 0); }
  void StopToFinish(const std::string& param) { HoldAt(param, Player()->State(param).clip->length); }
  /// Without a name, of the clip played last.
  void SetTime(const std::string& param, float time) { Player()->State(param).time = time; }
  void SetTime(float time) { SetTime(_sCurPlayName, time); }
  void SetSpeed(const std::string& param, float speed) { Player()->State(param).speed = speed; }
  void SetSpeed(float speed) { SetSpeed(_sCurPlayName, speed); }

  void SetEventStart(Listener callback) { _start.always = std::move(callback); }
  void SetEventStartOnce(Listener callback) { _start.once = std::move(callback); }
  void SetEventFinish(Listener callback) { _finish.always = std::move(callback); }
  void SetEventFinishOnce(Listener callback) { _finish.once = std::move(callback); }
  /// For the marks that a clip's author has calling "OnEventFrame".
  void SetEventFrame(Listener callback) { _frame.always = std::move(callback); }
  void SetEventFrameOnce(Listener callback) { _frame.once = std::move(callback); }
  /// For a clip that finishes with none queued.
  void SetEventComplete(Listener callback) { _complete.always = std::move(callback); }
  void SetEventCompleteOnce(Listener callback) { _complete.once = std::move(callback); }

  /// Destroys the object on completing.
  bool bDestroy = false;

 private:
  struct Notice {
    void Give(const std::string& text);

    Listener once;
    Listener always;
  };

  void OnCreate() override;
  Ref<ClipPlayer> Player() const { return GetComponent<ClipPlayer>(); }
  AnimationControl& StartAfresh(const std::string& name, WrapMode wrap, Listener callback);
  void Start(const std::string& name, WrapMode wrap, Listener callback);
  void HoldAt(const std::string& name, float time);
  void OnEventStart(const std::string& name) { _start.Give(name); }
  void OnEventFrame(const std::string& text) { _frame.Give(text); }
  void OnEventFinish(const std::string& name);

  Notice _start, _finish, _frame, _complete;
  std::string _sCurPlayName;
  std::deque<std::string> _ayAnimationQueue;
};

}  // namespace shelvora
