// Clips: animations of an object and its descendants, written as "<path>.clip.json". A ClipPlayer plays them.
//
//     {"length": 1.2,
//      "tracks": [{"path": "Hand", "offset": [[0, [0, 0]], [0.6, [0, 20], "InOutSine"], [1.2, [0, 0], "InOutSine"]]},
//                 {"path": "Hand/Ring", "scale": [[0, 0.5], [0.6, 1.4]], "alpha": [[0.3, 1], [0.6, 0]]}],
//      "marks": [{"time": 0.6, "call": "OnEventFrame", "text": "tap"}]}
//
// "length" is the time of the last key or mark unless given. A track's "path" leads down from the player's object,
// which itself has none. Its other members are curves (see curve.h):
//
//     position   the local position, or a RectNode's anchored position
//     offset     added to wherever the object is, so that one clip suits objects in any place
//     rotation   local Euler angles; or "angle", one number, for a turn about z
//     scale      a vector, or one number for all axes
//     alpha      of the object's canvas group, else of its graphic, else of a canvas group that is added
//     color      of its graphic
//     active     true or false
#pragma once

#include "engine/animation/curve.h"
#include "engine/assets/resources.h"

namespace shelvora {

/// When playback passes a mark, the handler (see ADD_HANDLER) of that name on the player's object is called, if
/// there is one. It takes the text, or nothing.
struct ClipMark {
  float time = 0;
  std::string call;
  std::string text;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, time, call, text); }
};

struct ClipTrack {
  std::string path;
  Curve<Vec3> position{Vec3(0)};
  Curve<Vec3> offset{Vec3(0)};
  Curve<Vec3> rotation{Vec3(0)};
  Curve<float> angle;
  Curve<Vec3> scale{Vec3(1)};
  Curve<float> alpha;
  Curve<Color> color;
  Curve<bool> active;

  void Fields(FieldList& fields) {
    ADD_FIELDS(fields, path, position, offset, rotation, angle, scale, alpha, color, active);
  }
  float EndTime() const;
};

/// Shared by all who play it, and so are changes to its marks.
struct Clip {
  static Asset<Clip> Load(const std::string& path);

  /// The last part of its path.
  std::string name;
  /// In seconds; never 0.
  float length = 0;
  std::vector<ClipTrack> tracks;
  /// In any order.
  std::vector<ClipMark> marks;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, length, tracks, marks); }
};

}  // namespace shelvora
