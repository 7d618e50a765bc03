/*
 * Plays one clip state at a time on the objects that its tracks name. Play chooses the state and
 * binds the targets, OnUpdate moves the time on through Advance, and ShowPose writes the pose.
 * Handlers, callbacks and activated objects can call Play or Stop in the middle of this, so both
 * raise _run, and loops under way compare it to learn that they must end.
 */
#include "engine/animation/clip_player.h"

#include "engine/core/game_time.h"
#include "engine/scene/event.h"
#include "engine/scene/rect_node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace shelvora {
namespace {

/// A completion callback counts only in the era in which it was given.
int callbackEra = 0;

void SetPlace(Node& node, Vec3 place) {
  if (auto* rect = dynamic_cast<RectNode*>(&node)) {
    rect->SetAnchoredPosition(Vec2(place));
  } else {
    node.SetLocalPosition(place);
  }
}

void SetAlpha(Node& node, float alpha) {
  const Ref<Graphic> graphic = node.GetComponent<Graphic>();
  if (graphic && !node.GetComponent<CanvasGroup>()) {
    graphic->SetAlpha(alpha);
  } else {
    node.GetOrAddComponent<CanvasGroup>()->SetAlpha(alpha);
  }
}

/// All of a track but its offset.
void ShowTrack(const ClipTrack& track, Node& node, float time) {
  // The order decides: angle replaces rotation where a track has both, and active comes last, so
  // that waking components find the track's pose in place.
  if (track.position) SetPlace(node, track.position.At(time));
  if (track.rotation) node.SetLocalEulerAngles(track.rotation.At(time));
  if (track.angle) node.SetLocalEulerAngles({0, 0, track.angle.At(time)});
  if (track.scale) node.SetLocalScale(track.scale.At(time));
  if (track.color) node.GetComponent<Graphic>()->SetColor(track.color.At(time));
  if (track.alpha) SetAlpha(node, track.alpha.At(time));
  if (track.active) node.SetActive(track.active.At(time));
}

/// The marks from `from` up to `to`, in the order in which they are passed. One at `to` waits for the next step,
/// unless that is where the clip ends.
std::vector<ClipMark> MarksPassed(const Clip& clip, float from, float to, float direction, bool ends) {
  std::vector<ClipMark> passed;
  for (const ClipMark& mark : clip.marks) {
    const float beyondTo = (mark.time - to) * direction;
    // Going from 0.4 to 0.5 takes a mark at 0.4 and leaves one at 0.5, so adjoining steps do not
    // call it twice. `direction` turns the signs around for playing backwards.
    if ((mark.time - from) * direction >= 0 && (beyondTo < 0 || (ends && beyondTo == 0))) passed.push_back(mark);
  }
  std::ranges::stable_sort(passed, {}, [&](const ClipMark& mark) { return mark.time * direction; });
  return passed;
}

}  // namespace

REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _states, _playOnEnable, _speed);
}

std::vector<ClipState>& ClipPlayer::States() {
  for (ClipState& state : _states) {
    if (!state.clip) throw std::runtime_error("the state \"" + state.name + "\" has no clip");
    if (state.name.empty()) state.name = state.clip->name;
  }
  return _states;
}

ClipState& ClipPlayer::State(std::string_view name) {
  const auto state = std::ranges::find(States(), name, &ClipState::name);
  if (state == _states.end()) {
    throw std::runtime_error(Object()->Path() + " has no clip \"" + std::string(name) + "\"");
  }
  return *state;
}

void ClipPlayer::Play(std::string_view name, Action completed) {
  ClipState& state = State(name);
  // Playing the current state again carries on from its time and keeps its targets.
  if (_current != &state) {
    Stop();
    BindTargets(*state.clip);
    // This points into _states, which must not be reallocated while a state plays.
    _current = &state;
  }
  if (state.speed > 0 && state.time >= state.clip->length) state.time = 0;
  if (state.speed < 0 && state.time <= 0) state.time = state.clip->length;
  ++_run;
  _completed = std::move(completed);
  _completedEra = callbackEra;
  ShowPose(*state.clip, state.time);
}

void ClipPlayer::Stop() {
  // The objects keep their last pose; offsets are taken back at the next BindTargets.
  if (_current) std::exchange(_current, nullptr)->time = 0;
  _completed = nullptr;
  ++_run;
}

// Callbacks given earlier stay stored, but Advance finds their era outdated and skips them.
void ClipPlayer::ClearAllCallbacks() { ++callbackEra; }

void ClipPlayer::OnEnable() {
  if (_playOnEnable.empty()) return;
  // Resets the time, since Play alone would resume this state if it were current.
  Stop();
  Play(_playOnEnable);
}

void ClipPlayer::OnUpdate() {
  if (!_current) return;
  const int run = _run;
  float seconds = Time::Delta() * _speed * _current->speed;
  while (seconds != 0 && _run == run) seconds = Advance(*_current, seconds);
  // After a loop the time has jumped away from the end that was shown, so the pose is written
  // again.
  if (_current && _current->time != _shownTime) ShowPose(*_current->clip, _current->time);
}

float ClipPlayer::Advance(ClipState& state, float seconds) {
  const Clip& clip = *state.clip;
  const float direction = seconds > 0 ? 1 : -1;
  const float end = seconds > 0 ? clip.length : 0;
  const float from = std::clamp(state.time, 0.f, clip.length);
  // Without this a held clip would end anew, with the marks at its end, on each update.
  if (from == end && state.wrap == WrapMode::Hold) return 0;

  // With a length of 1.2, a step of 0.5 from 1.0 overshoots by 0.3: the clip is shown at 1.2, and
  // a loop returns 0.3 for OnUpdate to spend from 0. Falling short by no more than the slack also
  // counts as the end.
  const float overshoot = (from + seconds - end) * direction;
  const bool ends = overshoot >= -kAnimationSlackSeconds;
  const float to = ends ? end : from + seconds;
  state.time = to;
  ShowPose(clip, to);

  // The state is settled before anyone is called, so that what they play next stands.
  const Action completed = ends ? std::exchange(_completed, nullptr) : nullptr;
  const int completedEra = _completedEra;
  const bool loops = ends && state.wrap == WrapMode::Loop;
  if (loops) state.time = clip.length - end;
  // Stop clears _completed and raises _run, so the callback is taken out before it and `run` is
  // read after it.
  if (ends && state.wrap == WrapMode::Once) Stop();

  const int run = _run;
  for (const ClipMark& mark : MarksPassed(clip, from, to, direction, ends)) {
    if (_run == run) CallMark(mark);
  }
  // This does not depend on _run: the clip did end, even if a mark's handler has played something
  // else. A looping clip reports only its first end.
  if (completedEra == callbackEra) completed();
  return loops && overshoot > kAnimationSlackSeconds ? overshoot * direction : 0;
}

void ClipPlayer::CallMark(const ClipMark& mark) {
  const auto handler = FindHandler(*Object(), mark.call);
  if (!handler) return;
  if (handler->call.Parameters().size() > 1) throw std::runtime_error(mark.call + " takes more than a mark's text");
  const std::any text[] = {mark.text};
  handler->call(text);
}

void ClipPlayer::BindTargets(const Clip& clip) {
  // What the last clip added is taken away first; objects that are gone are skipped.
  for (const Target& target : std::exchange(_targets, {})) {
    if (target.node && target.offset != Vec3(0))
      target.node->SetLocalPosition(target.node->LocalPosition() - target.offset);
  }
  for (const ClipTrack& track : clip.tracks) {
    const Ref<Node> node = track.path.empty() ? Object() : Object()->Find(track.path);
    if (!node)
      throw std::runtime_error("the clip " + clip.name + " finds no \"" + track.path + "\" in " + Object()->Path());
    // There is one target per track, in the same order, because ShowPose pairs them by index.
    _targets.push_back({node});
  }
}

void ClipPlayer::ShowPose(const Clip& clip, float time) {
  _shownTime = time;
  // Activating an object runs its components, which may play something else.
  const int run = _run;
  for (std::size_t i = 0; i < _targets.size() && _run == run; ++i) {
    const ClipTrack& track = clip.tracks[i];
    const Ref<Node> node = _targets[i].node;
    if (!node) continue;
    if (track.offset) {
      const Vec3 offset = track.offset.At(time);
      // Only the change of offset is added, so the object's own movement survives: at 15 with an
      // old offset of 10, a new one of 20 gives 25.
      node->SetLocalPosition(node->LocalPosition() + offset - std::exchange(_targets[i].offset, offset));
    }
    ShowTrack(track, *node, time);
  }
}

}  // namespace shelvora
