// A line through fixed points and moving objects. Besides a graphic's fields, with these defaults:
//
//     "UILineRenderer": {"points": [{"position": [0, 0]}, {"target": "Hand", "isTarget": true}], "lineWidth": 2,
//                        "lineList": false, "lineCaps": false, "lineJoin": "Bevel", "posType": "Relative",
//                        "texture": "", "uvScaleX": 1, "uvRect": [0, 0, 1, 1]}
//
// A texture spans the line's width. To have it repeat along the length, use the material "Materials/Repeating".
#pragma once

#include "engine/ui/graphic.h"

namespace shelvora {

/// Whether fixed points are in the line's own space or in the world.
enum class PositionType { Relative, Absolute };
ENUM_NAMES(PositionType, Relative, Absolute)

enum class JoinType { None, Bevel, Miter };
ENUM_NAMES(JoinType, None, Bevel, Miter)

/// Only SetTexture and SetUVRect have the line built again. After any other change, and to follow objects that
/// have moved, call MarkDirty.
class UILineRenderer : public Graphic {
 public:
  struct Point {
    void Fields(FieldList& fields) { ADD_FIELDS(fields, position, target, isTarget); }

    Vec2 position{0};
    Ref<Node> target;
    bool isTarget = false;  ///< Follows `target`, and is left out while there is none.
  };

  void Fields(FieldList& fields) override;

  const Asset<Texture>& GetTexture() const { return _texture; }
  void SetTexture(Asset<Texture> texture) { Change(_texture, std::move(texture)); }
  const Texture* MainTexture() const override { return _texture.get(); }
  void SetMainTexture(Asset<Texture> texture) { _texture = std::move(texture); }
  /// Kept for callers; the geometry does not depend on it.
  Vec4 UVRect() const { return _uvRect; }
  void SetUVRect(Vec4 rect) { Change(_uvRect, rect); }
  float LineWidth() const { return _lineWidth; }
  void SetLineWidth(float width) { _lineWidth = width; }
  PositionType Space() const { return _posType; }
  void SetSpace(PositionType space) { _posType = space; }
  /// Whether each pair of points is a segment of its own, rather than all of them one strip.
  bool LineList() const { return _lineList; }
  void SetLineList(bool lineList) { _lineList = lineList; }
  /// Whether the ends are lengthened by half the width.
  bool LineCaps() const { return _lineCaps; }
  void SetLineCaps(bool lineCaps) { _lineCaps = lineCaps; }
  JoinType LineJoin() const { return _lineJoin; }
  void SetLineJoin(JoinType join) { _lineJoin = join; }

  void AddVector2Point(Vec2 pos) { _points.push_back({.position = pos}); }
  void AddTransformPoint(Ref<Node> trans) { _points.push_back({.target = trans, .isTarget = true}); }
  /// Throws std::out_of_range for an index outside the list.
  void InsertVector2PointAt(int index, Vec2 pos);
  /// Ignores an index outside the list.
  void RemovePointAt(int index);
  void ClearPoints() { _points.clear(); }

 private:
  enum class SegmentType { Start, Middle, End };
  /// Right and left of the start, then left and right of the end.
  using Quad = std::array<FlatVertex, 4>;

  void BuildMesh(UiMesh& mesh) override;
  std::vector<Vec2> TruePoints() const;
  std::vector<Quad> Quads() const;
  Quad SegmentQuad(Vec2 start, Vec2 end, SegmentType type) const;
  void Join(Quad& p, Quad& q, UiMesh& mesh) const;

  Asset<Texture> _texture;
  Vec4 _uvRect{0, 0, 1, 1};
  float _lineWidth = 2;
  float _uvScaleX = 1;
  std::vector<Point> _points;
  bool _lineList = false;
  bool _lineCaps = false;
  JoinType _lineJoin = JoinType::Bevel;
  PositionType _posType = PositionType::Relative;
};

}  // namespace shelvora
