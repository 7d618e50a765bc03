/*
 * Turns marks on the clips into callbacks and uses the finish mark to advance a queue. OnCreate
 * puts a start and a finish mark on the player's clips; when playback reaches one, its handler
 * tells the listeners. OnEventFinish then starts the next queued clip, or reports completion when
 * none is left.
 */
#include "toolkit/animation/animation_control.h"

namespace shelvora {
namespace {

// The marks call their handlers by name, so both names must match the handlers registered in
// Fields.
constexpr const char* kStartMark = "OnEventStart";
constexpr const char* kFinishMark = "OnEventFinish";

}  // namespace

REGISTER_COMPONENT(AnimationControl);

void AnimationControl::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, bDestroy);
  ADD_HANDLER(fields, OnEventStart);
  ADD_HANDLER(fields, OnEventFrame);
  ADD_HANDLER(fields, OnEventFinish);
}

void AnimationControl::OnCreate() {
  for (const ClipState& state : Player()->States()) {
    // Clips are shared, so another control may have marked this one already.
    Clip& clip = *state.clip;
    std::erase_if(clip.marks, [](const ClipMark& mark) { return mark.call == kStartMark || mark.call == kFinishMark; });
    // The clip's name travels as the mark's text, which is how the handlers learn which clip it
    // was.
    clip.marks.push_back({clip.length, kFinishMark, clip.name});
    clip.marks.push_back({0, kStartMark, clip.name});
  }
}

AnimationControl& AnimationControl::Play(const std::string& param, Listener callback) {
  return StartAfresh(param, WrapMode::Hold, std::move(callback));
}

AnimationControl& AnimationControl::PlayOnce(const std::string& param, Listener callback) {
  return StartAfresh(param, WrapMode::Once, std::move(callback));
}

AnimationControl& AnimationControl::PlayLoop(const std::string& param, Listener callback) {
  return StartAfresh(param, WrapMode::Loop, std::move(callback));
}

// Starts nothing itself: the clip waits for a finish mark. Call it after Play, which empties the
// queue, as in Play("a").Add("b").
AnimationControl& AnimationControl::Add(const std::string& param) {
  _ayAnimationQueue.push_back(param);
  return *this;
}

void AnimationControl::Rewind(const std::string& param, Listener callback) {
  ClipState& state = Player()->State(param);
  state.time = 0;
  state.wrap = WrapMode::Once;
  state.speed = 1;
  _start.once = std::move(callback);
}

AnimationControl& AnimationControl::StartAfresh(const std::string& name, WrapMode wrap, Listener callback) {
  _ayAnimationQueue.clear();
  Start(name, wrap, std::move(callback));
  return *this;
}

void AnimationControl::Start(const std::string& name, WrapMode wrap, Listener callback) {
  ClipState& state = Player()->State(name);
  state.wrap = wrap;
  // Undoes the zero speed that HoldAt leaves on a clip.
  state.speed = 1;
  Player()->Play(name);
  _finish.once = std::move(callback);
  _sCurPlayName = name;
}

// Leaves _sCurPlayName alone, so the nameless SetTime and SetSpeed still address the clip that
// Start played last.
void AnimationControl::HoldAt(const std::string& name, float time) {
  SetSpeed(name, 0);
  SetTime(name, time);
  Player()->Play(name);
}

void AnimationControl::OnEventFinish(const std::string& name) {
  // Told before the queue is checked, so a clip that a listener adds here still follows.
  _finish.Give(name);
  if (_ayAnimationQueue.empty()) {
    _complete.Give(name);
    if (bDestroy) Object()->Destroy();
    return;
  }
  const std::string next = _ayAnimationQueue.front();
  _ayAnimationQueue.pop_front();
  // Start rather than Play, which would drop the rest of the queue.
  Start(next, WrapMode::Hold, nullptr);
}

void AnimationControl::Notice::Give(const std::string& text) {
  std::exchange(once, nullptr)(text);  // cleared first, so that it can set its successor
  always(text);
}

}  // namespace shelvora
