/*
 * Works out where bones stand and how slots look by laying animations over the set-up pose.
 * `_bones` and `_slots` keep the order of the data's lists, so an index from the data fits both. A
 * pose starts as the set-up, takes any number of Apply and BlendWith calls, and is then read
 * through BoneMatrices and Slots.
 */
#include "engine/animation/skeleton_pose.h"

namespace shelvora {

SkeletonPose::SkeletonPose(const SkeletonData& data)
    : _data(&data), _bones(data.bones.begin(), data.bones.end()), _slots(data.slots) {}

void SkeletonPose::Apply(const SkeletonData::Animation& animation, float time) {
  for (const auto& [name, curves] : animation.bones) {
    const std::size_t index = _data->BoneIndex(name);
    const Placement& setup = _data->bones[index];
    Placement& bone = _bones[index];
    // Builds on the set-up value, not on the bone's present one: a set-up angle of 10 and a curve
    // at 20 give 30, whatever an earlier Apply left. Without keys, the earlier value stays.
    if (curves.offset) bone.position = setup.position + curves.offset.At(time);
    if (curves.angle) bone.angle = setup.angle + curves.angle.At(time);
    if (curves.scale) bone.scale = setup.scale * curves.scale.At(time);
  }
  for (const auto& [name, curves] : animation.slots) {
    SkeletonData::Slot& slot = _slots[_data->SlotIndex(name)];
    if (curves.attachment) slot.attachment = curves.attachment.At(time);
    if (curves.color) slot.color = curves.color.At(time);
    // Must follow the colour, which brings an alpha of its own that would overwrite this one.
    if (curves.alpha) slot.color.a = curves.alpha.At(time);
  }
}

void SkeletonPose::BlendWith(const SkeletonPose& other, float weight) {
  for (std::size_t i = 0; i < _bones.size(); ++i) {
    const Placement& from = other._bones[i];
    Placement& bone = _bones[i];
    bone.position = glm::mix(from.position, bone.position, weight);
    // Turns the shorter way round: from 350 to 10 the difference of -340 becomes 20, so half way
    // is 360 and not 180.
    bone.angle = from.angle + std::remainder(bone.angle - from.angle, 360.f) * weight;
    bone.scale = glm::mix(from.scale, bone.scale, weight);
  }
  for (std::size_t i = 0; i < _slots.size(); ++i)
    _slots[i].color = Lerp(other._slots[i].color, _slots[i].color, weight);
}

std::vector<Mat4> SkeletonPose::BoneMatrices() const {
  std::vector<Mat4> matrices;
  for (std::size_t i = 0; i < _bones.size(); ++i) {
    const std::string& parent = _data->bones[i].parent;
    // The parent's matrix is already in the list, because loading refuses a bone that comes before
    // its parent.
    matrices.push_back((parent.empty() ? Mat4(1) : matrices[_data->BoneIndex(parent)]) * _bones[i].Matrix());
  }
  return matrices;
}

}  // namespace shelvora
