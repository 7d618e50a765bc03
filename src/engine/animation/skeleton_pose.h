// How a skeleton's bones and slots stand at one moment.
#pragma once

#include "engine/animation/skeleton_data.h"

namespace shelvora {

class SkeletonPose {
 public:
  /// The set-up pose. The data must outlive it.
  explicit SkeletonPose(const SkeletonData& data);

  /// Overwrites what the animation has curves for.
  void Apply(const SkeletonData::Animation& animation, float time);
  /// Keeps the share `weight` of this pose and takes the rest from `other`. Attachments stay as they are.
  void BlendWith(const SkeletonPose& other, float weight);

  /// From each bone's space to the skeleton's.
  std::vector<Mat4> BoneMatrices() const;
  const std::vector<SkeletonData::Slot>& Slots() const { return _slots; }

 private:
  const SkeletonData* _data;
  std::vector<Placement> _bones;
  std::vector<SkeletonData::Slot> _slots;
};

}  // namespace shelvora
