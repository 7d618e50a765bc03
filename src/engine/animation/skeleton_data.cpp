/*
 * Reads a skeleton file into a SkeletonData and answers look-ups by name in it. Load finds the
 * file, reads it over the one it may include, checks the names that tie bones, slots and
 * animations together, and last settles how long each animation is. The index look-ups double as
 * the check: they throw std::invalid_argument for an unknown name, and Load turns that into a
 * ResourceError that names the file.
 */
#include "engine/animation/skeleton_data.h"

#include <glm/gtc/matrix_transform.hpp>

namespace shelvora {
namespace {

constexpr std::string_view kExtension = ".skeleton.json";

// An "include" in the included file is not followed, since that file is parsed directly and not
// through this function.
SkeletonData ReadWithIncluded(const std::filesystem::path& file) {
  const JsonDocument document(ReadWholeFile(file), file.string());
  const JsonIn in = document.In();
  SkeletonData data;
  if (const JsonIn include = in.Member("include"); !include.IsNull()) {
    const auto included = Resources::Find(include.Text(), {kExtension});
    if (!included) include.Fail("no such skeleton: " + include.Text());
    data = FromJson<SkeletonData>(ReadWholeFile(*included), included->string());
  }
  // Comes after the included data, so that what this file gives replaces it and what it leaves out
  // stays.
  ReadValue(data, in);
  return data;
}

// Gives the first match, so of two items with the same name the later one cannot be reached.
// `kind` only words the error.
template <class T>
std::size_t IndexByName(const std::vector<T>& items, const std::string& name, const std::string& kind) {
  const auto item = std::ranges::find(items, name, &T::name);
  if (item == items.end()) throw std::invalid_argument("no " + kind + " \"" + name + "\"");
  return item - items.begin();
}

// The latest key of all the curves: with an offset ending at 0.3 and an attachment at 0.2 it is
// 0.3. Without keys it is 0.
float EndTime(const SkeletonData::Animation& animation) {
  float end = 0;
  for (const auto& [name, bone] : animation.bones) {
    end = std::max({end, bone.offset.EndTime(), bone.angle.EndTime(), bone.scale.EndTime()});
  }
  for (const auto& [name, slot] : animation.slots) {
    end = std::max({end, slot.attachment.EndTime(), slot.color.EndTime(), slot.alpha.EndTime()});
  }
  return end;
}

// The indices are mostly thrown away; the calls are made for the exceptions of BoneIndex and
// SlotIndex.
void CheckNames(const SkeletonData& data) {
  for (std::size_t i = 0; i < data.bones.size(); ++i) {
    const SkeletonData::Bone& bone = data.bones[i];
    // Also refuses a bone that is its own parent, as the index then equals i.
    // SkeletonPose::BoneMatrices relies on this order.
    if (!bone.parent.empty() && data.BoneIndex(bone.parent) >= i) {
      throw std::invalid_argument("the bone \"" + bone.name + "\" comes before its parent");
    }
  }
  for (const SkeletonData::Slot& slot : data.slots) data.BoneIndex(slot.bone);
  for (const auto& [name, animation] : data.animations) {
    for (const auto& [bone, curves] : animation.bones) data.BoneIndex(bone);
    for (const auto& [slot, curves] : animation.slots) data.SlotIndex(slot);
  }
}

}  // namespace

// A point is scaled first, then turned, then moved. With scale 2, angle 0 and position (10, 0),
// the point (1, 0) lands on (12, 0), not on (22, 0).
Mat4 Placement::Matrix() const {
  const Mat4 moved = glm::translate(Mat4(1), Vec3(position, 0));
  return glm::scale(glm::rotate(moved, glm::radians(angle), kForward), Vec3(scale, 1));
}

void SkeletonData::Bone::Fields(FieldList& fields) {
  Placement::Fields(fields);
  ADD_FIELDS(fields, name, parent);
}

void SkeletonData::Attachment::Fields(FieldList& fields) {
  Placement::Fields(fields);
  ADD_FIELDS(fields, sprite);
}

Asset<SkeletonData> SkeletonData::Load(const std::string& path) {
  const auto file = Resources::Find(path, {kExtension});
  if (!file) return nullptr;
  auto data = std::make_shared<SkeletonData>(ReadWithIncluded(*file));
  try {
    CheckNames(*data);
  } catch (const std::invalid_argument& error) {
    // Names the file that was asked for, even when the bad name came from the included one.
    throw ResourceError(*file, error.what());
  }
  for (auto entry = data->animations.begin(); entry != data->animations.end(); ++entry) {
    Animation& animation = entry.value();
    // A positive length in the file wins over the last key, and neither may fall below 1/60. A
    // lone key at 0 thus gives 1/60, which keeps the divisions by the duration in SkeletonGraphic
    // away from 0.
    animation.length =
        std::max(animation.length > 0 ? animation.length : EndTime(animation), kShortestAnimationSeconds);
  }
  return data;
}

std::size_t SkeletonData::BoneIndex(const std::string& name) const { return IndexByName(bones, name, "bone"); }

std::size_t SkeletonData::SlotIndex(const std::string& name) const { return IndexByName(slots, name, "slot"); }

const SkeletonData::Animation& SkeletonData::GetAnimation(const std::string& name) const {
  const auto animation = animations.find(name);
  if (animation == animations.end()) throw std::invalid_argument("no animation \"" + name + "\"");
  return animation->second;
}

// Calls itself at most once, as the second call already asks for the default skin. An unknown skin
// falls back in the same way.
const SkeletonData::Attachment* SkeletonData::FindAttachment(const std::string& skin, const std::string& name) const {
  if (const auto found = skins.find(skin); found != skins.end() && found->second.contains(name)) {
    return &found->second.at(name);
  }
  return skin == kDefaultSkin ? nullptr : FindAttachment(kDefaultSkin, name);
}

// The pair has a direction: a mix set from "a" to "b" does not count from "b" to "a", which gets
// the common `mix`.
float SkeletonData::Mix(const std::string& from, const std::string& to) const {
  const auto own = mixes.find({from, to});
  return own == mixes.end() ? mix : own->second;
}

}  // namespace shelvora
