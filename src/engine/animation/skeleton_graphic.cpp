/*
 * Plays animations on numbered tracks and draws the resulting pose as one textured quad for each
 * visible slot. OnUpdate only moves the tracks' times on and, through Start, changes to queued
 * animations; the pose itself is not stored but worked out from those times at every draw. Events
 * are raised in the middle of a step and their listeners may change the tracks, so the code looks
 * a track up again after onComplete and leaves it alone after onStart.
 */
#include "engine/animation/skeleton_graphic.h"

#include <ranges>

#include "engine/core/game_time.h"

namespace shelvora {
namespace {

/// How often the animation has reached its end.
int Completions(const TrackEntry& entry) {
  // With a duration of 0.5, a time of 1.2 counts as 2 rounds when looping and as 1 otherwise. The
  // slack lets 0.49995 count as the end already.
  const int rounds = static_cast<int>((entry.time + kAnimationSlackSeconds) / entry.duration);
  return entry.loop ? rounds : std::min(rounds, 1);
}

/// The time at which it next reaches its end; now, if it never will again.
float NextEnd(const TrackEntry& entry) {
  // A loop of 0.5 seconds at time 1.2 next ends at 1.5. One that does not loop and stands at 0.8
  // is past its end, so the answer is 0.8.
  if (!entry.loop) return std::max(entry.duration, entry.time);
  return entry.duration * static_cast<float>(Completions(entry) + 1);
}

}  // namespace

REGISTER_COMPONENT(SkeletonGraphic);

void SkeletonGraphic::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _data, _skin, _animation, _loop, _color, _timeScale);
}

void SkeletonGraphic::OnCreate() {
  // An animation that was set before creation is kept, and the one from the fields is then not
  // started.
  if (!_animation.empty() && _tracks.empty()) SetAnimation(0, _animation, _loop);
}

void SkeletonGraphic::SetData(Asset<SkeletonData> data) {
  _data = std::move(data);
  // The entries hold names and durations from the old data. Queues and fades go with them, and
  // nothing is started in their place.
  _tracks.clear();
}

bool SkeletonGraphic::SetSkin(const std::string& skin) {
  if (!_data || !_data->skins.contains(skin)) return false;
  _skin = skin;
  return true;
}

TrackEntry SkeletonGraphic::MakeEntry(const std::string& name, bool loop) const {
  if (!_data) throw std::runtime_error(Object()->Path() + " has no skeleton");
  return {name, _data->GetAnimation(name).length, loop};
}

void SkeletonGraphic::SetAnimation(int track, const std::string& name, bool loop) {
  // Made before anything is changed, so an unknown name throws and leaves the track and its queue
  // as they were.
  TrackEntry entry = MakeEntry(name, loop);
  if (_tracks.contains(track)) _tracks[track].queue.clear();
  Start(track, std::move(entry));
}

void SkeletonGraphic::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  if (!_tracks.contains(track)) return SetAnimation(track, name, loop);
  Track& playing = _tracks[track];
  playing.queue.push_back({MakeEntry(name, loop), delay});
  // Only the first in the queue needs a start time now; Start works out the next one's when its
  // turn comes. For a single run of 1 second at time 0.4, a delay of 0.5 gives 1.5.
  if (playing.queue.size() == 1) playing.nextStart = NextEnd(playing.current) + delay;
}

TrackEntry* SkeletonGraphic::Current(int track) { return _tracks.contains(track) ? &_tracks[track].current : nullptr; }

void SkeletonGraphic::Start(int index, TrackEntry entry) {
  Track& track = _tracks[index];
  // An animation that never got to play has no pose to fade from.
  track.mixSeconds = track.current.time > 0 ? _data->Mix(track.current.name, entry.name) : 0;
  track.mixedSeconds = 0;
  // Copies the current entry before it is overwritten below. If a fade was still under way, its
  // older animation is dropped.
  track.previous = track.mixSeconds > 0 ? std::optional(track.current) : std::nullopt;
  track.current = std::move(entry);
  if (!track.queue.empty()) track.nextStart = NextEnd(track.current) + track.queue.front().delay;
  // Comes last, when the track is complete: a listener may start another animation here or empty
  // the tracks.
  onStart(track.current.name);
}

void SkeletonGraphic::OnUpdate() {
  // Listeners may add and empty tracks.
  const auto keys = std::views::keys(_tracks);
  // The indices are copied before any listener runs. A track added meanwhile first moves in the
  // next frame, and one removed meanwhile is skipped.
  for (const int index : std::vector(keys.begin(), keys.end())) {
    if (_tracks.contains(index)) Advance(index, Time::Delta() * _timeScale);
  }
}

void SkeletonGraphic::Advance(int index, float seconds) {
  Track& track = _tracks[index];
  if (track.previous) {
    track.previous->time += seconds;
    // Counts the size of the step, so a fade also comes to its end under a negative time scale.
    track.mixedSeconds += std::abs(seconds);
    if (track.mixedSeconds >= track.mixSeconds) track.previous.reset();
  }

  const int completions = Completions(track.current);
  track.current.time = std::max(track.current.time + seconds, 0.f);
  // Compares the rounds before and after the step: with a duration of 0.5, going from 0.4 to 0.6
  // raises the count from 0 to 1. A step over several rounds calls this once, and a step backwards
  // does not call it.
  if (Completions(track.current) > completions) onComplete(track.current.name);

  // The listener may have emptied the tracks, which leaves `track` dangling, so it is not used
  // from here on.
  if (!_tracks.contains(index)) return;
  Track& after = _tracks[index];
  if (after.queue.empty() || after.current.time + kAnimationSlackSeconds < after.nextStart) return;
  // Taken out of the queue before Start, which reads the new front to set nextStart. The entry
  // begins at time 0, whatever the step ran over.
  TrackEntry next = std::move(after.queue.front().entry);
  after.queue.pop_front();
  Start(index, std::move(next));
}

void SkeletonGraphic::Apply(const TrackEntry& entry, SkeletonPose& pose) const {
  // With a duration of 0.5 and a time of 1.2, a loop shows 0.2 and a single run holds its last
  // pose at 0.5.
  const float time = entry.loop ? std::fmod(entry.time, entry.duration) : std::min(entry.time, entry.duration);
  pose.Apply(_data->GetAnimation(entry.name), time);
}

SkeletonPose SkeletonGraphic::Pose() const {
  SkeletonPose pose(*_data);
  for (const auto& [index, track] : _tracks) {
    std::optional<SkeletonPose> fading;
    // The old animation goes onto a copy of the pose as the lower tracks left it, so both sides of
    // the fade share the same ground.
    if (track.previous) Apply(*track.previous, fading.emplace(pose));
    Apply(track.current, pose);
    // 0.05 seconds into a fade of 0.2, the current animation has a share of 0.25. `previous` is
    // set only when mixSeconds is above 0, so the division holds.
    if (fading) pose.BlendWith(*fading, track.mixedSeconds / track.mixSeconds);
  }
  return pose;
}

void SkeletonGraphic::DrawOnCanvas(DrawList& list, float alpha, const std::optional<Rect>& clip) {
  if (!_data) return;
  static constexpr std::uint32_t kQuadIndices[] = {0, 1, 2, 2, 3, 0};
  const SkeletonPose pose = Pose();
  const std::vector<Mat4> bones = pose.BoneMatrices();
  // The scale is applied inside the object's own matrix, so a flip mirrors the figure about its
  // origin.
  const Mat4 toWorld = Object()->WorldMatrix() * Placement{.scale = _scale}.Matrix();

  for (const SkeletonData::Slot& slot : pose.Slots()) {
    const SkeletonData::Attachment* attachment = _data->FindAttachment(_skin, slot.attachment);
    if (!attachment || !attachment->sprite || slot.color.a <= 0) continue;
    const Sprite& sprite = *attachment->sprite;
    const auto corner = [&](float x, float y) {
      // x and y run from 0 to 1 and are centred here: on a sprite of 100 by 60, corner (0, 1) lies
      // at (-50, 30).
      return FlatVertex{Vec3((Vec2(x, y) - 0.5f) * sprite.Size(), 0), sprite.UvAt({x, y}), slot.color * _color};
    };
    const FlatVertex quad[] = {corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)};
    list.Add({sprite.GetTexture().get(), slot.material.get(), clip}, quad, kQuadIndices,
             toWorld * bones[_data->BoneIndex(slot.bone)] * attachment->Matrix(), alpha);
  }
}

}  // namespace shelvora
