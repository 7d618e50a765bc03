// Cut-out figures: pictures on a tree of bones, written as "<path>.skeleton.json". A SkeletonGraphic shows one.
//
//     {"bones": [{"name": "body"}, {"name": "lid", "parent": "body", "position": [0, 60]}],
//      "slots": [{"name": "body", "bone": "body", "attachment": "body"},
//                {"name": "lid", "bone": "lid", "attachment": "shut"}],
//      "skins": {"default": {"body": {"sprite": "Chest/WoodBody"},
//                            "shut": {"sprite": "Chest/WoodLid", "position": [0, 40]},
//                            "open": {"sprite": "Chest/WoodLidOpen"}},
//                "gold": {"body": {"sprite": "Chest/GoldBody"}}},
//      "animations": {"open": {"length": 1,
//                              "bones": {"lid": {"offset": [[0, [0, 0]], [0.3, [0, 30], "OutBack"]]}},
//                              "slots": {"lid": {"attachment": [[0, "shut"], [0.2, "open"]]}}}},
//      "mix": 0.1}
//
//     bones       parents first, each with "position" (UI units), "angle" (degrees, anticlockwise) and "scale"
//     slots       drawn in this order, each with the name of an attachment ("" is none), "color" and "material"
//     skins       attachments by name: a sprite, centred on the bone but for its "position", "angle" and "scale".
//                 What the current skin lacks comes from "default".
//     animations  curves (see curve.h). A bone's "offset" and "angle" add to its own values and its "scale"
//                 multiplies them; a slot's "attachment", "color" and "alpha" replace its own. "length" is the
//                 time of the last key unless given.
//     mix         the seconds over which one animation fades into the next
//     include     the path of a skeleton that includes none itself, and gives whichever of the above are left out
#pragma once

#include <map>

#include "engine/animation/curve.h"
#include "engine/render/mesh/material.h"
#include "engine/render/sprite/sprite.h"

namespace shelvora {

/// Where a bone lies on its parent, or a picture on its bone.
struct Placement {
  Vec2 position{0};
  float angle = 0;
  Vec2 scale{1};

  void Fields(FieldList& fields) { ADD_FIELDS(fields, position, angle, scale); }
  Mat4 Matrix() const;
};

/// Shared by all who show it, and so are changes to its mixes.
struct SkeletonData {
  static constexpr const char* kDefaultSkin = "default";

  struct Bone : Placement {
    std::string name;
    std::string parent;

    void Fields(FieldList& fields);
  };

  struct Slot {
    std::string name;
    std::string bone;
    std::string attachment;
    Color color;
    Asset<Material> material;

    void Fields(FieldList& fields) { ADD_FIELDS(fields, name, bone, attachment, color, material); }
  };

  struct Attachment : Placement {
    Asset<Sprite> sprite;

    void Fields(FieldList& fields);
  };

  struct BoneCurves {
    Curve<Vec2> offset{Vec2(0)};
    Curve<float> angle;
    Curve<Vec2> scale{Vec2(1)};

    void Fields(FieldList& fields) { ADD_FIELDS(fields, offset, angle, scale); }
  };

  struct SlotCurves {
    Curve<std::string> attachment;
    Curve<Color> color;
    Curve<float> alpha;

    void Fields(FieldList& fields) { ADD_FIELDS(fields, attachment, color, alpha); }
  };

  struct Animation {
    /// In seconds; never 0.
    float length = 0;
    OrderedMap<std::string, BoneCurves> bones;
    OrderedMap<std::string, SlotCurves> slots;

    void Fields(FieldList& fields) { ADD_FIELDS(fields, length, bones, slots); }
  };

  /// Throws, naming the file, when a name in it refers to nothing.
  static Asset<SkeletonData> Load(const std::string& path);

  void Fields(FieldList& fields) { ADD_FIELDS(fields, bones, slots, skins, animations, mix); }

  /// These throw when there is none of that name.
  std::size_t BoneIndex(const std::string& name) const;
  std::size_t SlotIndex(const std::string& name) const;
  const Animation& GetAnimation(const std::string& name) const;
  /// Null when neither the skin nor the default one has it.
  const Attachment* FindAttachment(const std::string& skin, const std::string& name) const;

  float Mix(const std::string& from, const std::string& to) const;
  void SetMix(const std::string& from, const std::string& to, float seconds) { mixes[{from, to}] = seconds; }

  std::vector<Bone> bones;
  std::vector<Slot> slots;
  OrderedMap<std::string, OrderedMap<std::string, Attachment>> skins;
  OrderedMap<std::string, Animation> animations;
  float mix = 0;
  std::map<std::pair<std::string, std::string>, float> mixes;
};

}  // namespace shelvora
