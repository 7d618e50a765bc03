// Shows and animates a skeleton on a canvas, with its origin at the object's pivot. It takes no touches.
//
//     "SkeletonGraphic": {"data": "Chests/OrdinaryChest", "skin": "6", "animation": "idle", "loop": true}
#pragma once

#include <deque>

#include "engine/animation/skeleton_pose.h"
#include "engine/render/draw_list.h"
#include "engine/scene/event.h"

namespace shelvora {

/// An animation as it plays on a track.
struct TrackEntry {
  std::string name;
  float duration = 0;
  bool loop = false;
  /// The seconds since it started; may be set. It runs on past the duration.
  float time = 0;
};

/// Each track plays one animation at a time; higher tracks are laid over lower ones. Naming an animation that the
/// data does not have throws.
class SkeletonGraphic : public Component, public CanvasDrawable {
 public:
  void Fields(FieldList& fields) override;

  const Asset<SkeletonData>& Data() const { return _data; }
  /// Empties all tracks.
  void SetData(Asset<SkeletonData> data);
  const std::string& Skin() const { return _skin; }
  /// Answers false, and changes nothing, when there is no such skin. Slots show their set-up pose wherever no
  /// animation says otherwise.
  bool SetSkin(const std::string& skin);
  /// -1 on an axis flips the skeleton.
  Vec2 Scale() const { return _scale; }
  void SetScale(Vec2 scale) { _scale = scale; }
  void SetTimeScale(float timeScale) { _timeScale = timeScale; }

  /// Empties the track's queue and fades from its current animation to this one.
  void SetAnimation(int track, const std::string& name, bool loop);
  /// Queues an animation to start `delay` seconds after the one before it has next reached its end. On an empty
  /// track it starts at once.
  void AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
  /// Null for an empty track. Good until the track's animation changes.
  TrackEntry* Current(int track);

  void DrawOnCanvas(DrawList& list, float alpha, const std::optional<Rect>& clip) override;

  /// With the animation's name. A looping one completes at the end of every round.
  Event<std::string> onStart;
  Event<std::string> onComplete;

 private:
  struct Queued {
    TrackEntry entry;
    float delay = 0;
  };

  struct Track {
    TrackEntry current;
    /// The animation that is fading out, while it does.
    std::optional<TrackEntry> previous;
    float mixSeconds = 0;
    float mixedSeconds = 0;
    std::deque<Queued> queue;
    /// The time of the current animation at which the first of the queue starts.
    float nextStart = 0;
  };

  void OnCreate() override;
  void OnUpdate() override;

  TrackEntry MakeEntry(const std::string& name, bool loop) const;
  void Start(int index, TrackEntry entry);
  void Advance(int index, float seconds);
  void Apply(const TrackEntry& entry, SkeletonPose& pose) const;
  SkeletonPose Pose() const;

  Asset<SkeletonData> _data;
  std::string _skin = SkeletonData::kDefaultSkin;
  std::string _animation;
  bool _loop = true;
  Color _color;
  Vec2 _scale{1};
  float _timeScale = 1;
  std::map<int, Track> _tracks;
};

}  // namespace shelvora
