// Plays clips on its object, one at a time, by the names of its states.
//
//     "ClipPlayer": {"playOnEnable": "idle", "states": [
//       {"name": "idle", "clip": "Clips/Sway", "wrap": "Loop", "speed": 0.5}, {"clip": "Clips/Pop"}]}
#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace shelvora {

/// What a clip does at its end.
enum class WrapMode {
  /// It stops, leaving its last pose, and its time goes back to 0.
  Once,
  Loop,
  /// It stays the current one, with its time at the end.
  Hold,
};
ENUM_NAMES(WrapMode, Once, Loop, Hold)

/// One player's use of a clip. Wrap mode, speed and time may be set at any moment.
struct ClipState {
  /// The clip's own unless given.
  std::string name;
  Asset<Clip> clip;
  WrapMode wrap = WrapMode::Once;
  /// 0 holds the pose; below 0 it plays backwards.
  float speed = 1;
  float time = 0;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, name, clip, wrap, speed, time); }
};

class ClipPlayer : public Component {
 public:
  void Fields(FieldList& fields) override;

  std::vector<ClipState>& States();
  /// Throws when there is no such state.
  ClipState& State(std::string_view name);

  /// Stops and rewinds any other state, and plays this one on from its time; from the start if it has run to its
  /// end. The pose shows at once. `completed` is called when the clip next reaches its end, unless another Play
  /// or a Stop comes first.
  void Play(std::string_view name, Action completed = {});
  /// Rewinds the current state and leaves the pose as it is.
  void Stop();
  bool IsPlaying(std::string_view name) const { return _current && _current->name == name; }
  /// Scales the speeds of all states.
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  /// Drops the `completed` callbacks that all players are holding.
  static void ClearAllCallbacks();

 private:
  /// The object that a track of the current clip changes.
  struct Target {
    Ref<Node> node;
    Vec3 offset{0};
  };

  void OnEnable() override;
  void OnUpdate() override;

  void BindTargets(const Clip& clip);
  void ShowPose(const Clip& clip, float time);
  /// Plays to `seconds` from now, or to the clip's end if that is nearer; answers the seconds left over.
  float Advance(ClipState& state, float seconds);
  void CallMark(const ClipMark& mark);

  std::vector<ClipState> _states;
  std::string _playOnEnable;
  float _speed = 1;

  ClipState* _current = nullptr;
  std::vector<Target> _targets;
  float _shownTime = 0;
  /// Counts the calls of Play and Stop, which marks' handlers may make in the middle of a step.
  int _run = 0;
  Action _completed;
  int _completedEra = 0;
};

}  // namespace shelvora
