// Plays the animations of a skeleton on a canvas, and tells when they complete.
//
//     "SkeletonUIControl": {"skeleton": "Figure", "bDestroy": false}
#pragma once

#include "engine/animation/skeleton_graphic.h"

namespace shelvora {

/// Drives the skeleton beside it unless the template names another.
class SkeletonUIControl : public Component {
 public:
  /// Takes the animation's name.
  using Listener = Callback<void(const std::string&)>;

  /// A new top-level object that shows the skeleton at `path`, for the caller to place; null when there is none.
  static Ref<SkeletonUIControl> Create(const std::string& path);

  void Fields(FieldList& fields) override;

  /// Shows the object and plays at normal speed. `onceCallBack` comes at the next completion.
  SkeletonUIControl& Play(const std::string& sName, bool loop, Listener onceCallBack = nullptr);
  SkeletonUIControl& Play(const std::string& sName, Listener onceCallBack = nullptr);
  /// Queues an animation after the current one.
  SkeletonUIControl& Add(const std::string& sName, bool loop = false, float delay = 0);
  /// Starts that many frames in, at 30 to the second.
  void PlayFrame(const std::string& sName, bool loop, float frames, int trackIndex = 0);
  /// Holds the track's animation at its start.
  void FrameStart(int trackIndex = 0);
  /// Seeks to a fraction, from 0 to 1, of the track's animation.
  void SetFrame(float percent, int trackIndex = 0);
  /// The animation that started last.
  const std::string& PlayName() const { return _playName; }

  /// An unknown skin changes nothing.
  void Skin(const std::string& sName) { Skeleton()->SetSkin(sName); }
  const std::string& SkinName() const { return Skeleton()->Skin(); }
  /// The cross-fade between two animations, for all who show this skeleton.
  void Mix(const std::string& beforeName, const std::string& afterName, float time);
  void FlipX(bool flip) { Skeleton()->SetScale({flip ? -1 : 1, Skeleton()->Scale().y}); }
  void FlipY(bool flip) { Skeleton()->SetScale({Skeleton()->Scale().x, flip ? -1 : 1}); }
  void Speed(float speed) { Skeleton()->SetTimeScale(speed); }

  /// Called at every completion, after the once-callback.
  void SetEventComplete(Listener callback) { _funcComplete = std::move(callback); }
  void ClearFunc() { _funcCompleteOnce = _funcComplete = nullptr; }

  /// Destroys the object on completing.
  bool bDestroy = false;

 private:
  void OnCreate() override;
  Ref<SkeletonGraphic> Skeleton() const { return _skeleton ? _skeleton : GetComponent<SkeletonGraphic>(); }
  void OnAnimationStart(std::string name) { _playName = std::move(name); }
  void OnAnimationComplete(std::string name);

  Ref<SkeletonGraphic> _skeleton;
  Listener _funcCompleteOnce;
  Listener _funcComplete;
  std::string _playName;
};

}  // namespace shelvora
