/*
 * Builds a flat mesh for a line of a given width through a list of points. For BuildMesh,
 * TruePoints brings the points into the line's own space, Quads turns the segments and caps into
 * quads, and Join closes the gaps between neighbours. With fewer than two usable points the line
 * adds nothing to the mesh.
 */
#include "toolkit/effects/ui_line_renderer.h"

#include "toolkit/math/mathematics_extend.h"

namespace shelvora {
namespace {

using MathematicsExtend::Unit;

/// The angles between two segments, in radians, that a miter and a bevel's inner corner must exceed.
constexpr float MinMiterJoin = 0.2617994f;
constexpr float MinBevelNiceJoin = 0;

}  // namespace

REGISTER_COMPONENT(UILineRenderer);

void UILineRenderer::Fields(FieldList& fields) {
  Graphic::Fields(fields);
  ADD_FIELDS(fields, _texture, _uvRect, _lineWidth, _uvScaleX, _points, _lineList, _lineCaps, _lineJoin, _posType);
}

void UILineRenderer::InsertVector2PointAt(int index, Vec2 pos) {
  // An index equal to the size appends.
  if (index < 0 || index > std::ssize(_points)) throw std::out_of_range("no place for a point at that index");
  _points.insert(_points.begin() + index, {.position = pos});
}

void UILineRenderer::RemovePointAt(int index) {
  if (index >= 0 && index < std::ssize(_points)) _points.erase(_points.begin() + index);
}

void UILineRenderer::BuildMesh(UiMesh& mesh) {
  std::vector<Quad> quads = Quads();
  const bool joined = !_lineList && _lineJoin != JoinType::None;
  for (std::size_t i = 0; i < quads.size(); ++i) {
    // Join moves corners of both quads, so it has to come before the first is added to the mesh;
    // the second takes its changes into the next round.
    if (joined && i + 1 < quads.size()) Join(quads[i], quads[i + 1], mesh);
    mesh.AddQuad(quads[i]);
  }
}

std::vector<Vec2> UILineRenderer::TruePoints() const {
  // A canvas is scaled to its camera, so a way in the world has another length in the line's own space.
  const auto fromWorld = [&](Vec2 point) { return Vec2(Object()->WorldToLocal({point, Object()->Position().z})); };
  std::vector<Vec2> truePoints;
  for (const Point& point : _points) {
    if (!point.isTarget) {
      truePoints.push_back(_posType == PositionType::Absolute ? fromWorld(point.position) : point.position);
    } else if (point.target) {
      truePoints.push_back(fromWorld(point.target->Position()));
    }
  }
  return truePoints;
}

std::vector<UILineRenderer::Quad> UILineRenderer::Quads() const {
  const std::vector<Vec2> points = TruePoints();
  std::vector<Quad> quads;
  // A list takes points 0 and 1, then 2 and 3, and leaves out an odd last one; a strip takes 0 and
  // 1, then 1 and 2.
  for (std::size_t j = 1; j < points.size(); j += _lineList ? 2 : 1) {
    const Vec2 start = points[j - 1];
    const Vec2 end = points[j];
    const Vec2 cap = Vec2(Unit({end - start, 0})) * _lineWidth * 0.5f;
    const bool capsStart = _lineCaps && (_lineList || j == 1);
    const bool capsEnd = _lineCaps && (_lineList || j + 1 == points.size());
    if (capsStart) quads.push_back(SegmentQuad(start - cap, start, SegmentType::Start));
    quads.push_back(SegmentQuad(start, end, SegmentType::Middle));
    if (capsEnd) quads.push_back(SegmentQuad(end, end + cap, SegmentType::End));
  }
  return quads;
}

UILineRenderer::Quad UILineRenderer::SegmentQuad(Vec2 start, Vec2 end, SegmentType type) const {
  const Vec2 way = end - start;
  const Vec2 side = Vec2(Unit({-way.y, way.x, 0})) * _lineWidth * 0.5f;

  // The caps show the two halves of the texture.
  const float firstU = type == SegmentType::End ? 0.5f : 0;
  float lastU = firstU + 0.5f;
  if (type == SegmentType::Middle) {
    // The longer axis stands in for the length: a way of (300, 40) over a texture 100 wide gives 3
    // at scale 1.
    lastU = _uvScaleX * std::max(std::abs(way.x), std::abs(way.y)) / (_texture ? _texture->Size().x : 1);
  }
  const auto corner = [&](Vec2 position, float u, float v) { return FlatVertex{{position, 0}, {u, v}, GetColor()}; };
  return {corner(start - side, firstU, 0), corner(start + side, firstU, 1), corner(end + side, lastU, 1),
          corner(end - side, lastU, 0)};
}

void UILineRenderer::Join(Quad& p, Quad& q, UiMesh& mesh) const {
  // Both ways point away from the joint, so a straight run gives 180 degrees and a fold back gives
  // 0.
  const Vec3 back = p[1].position - p[2].position;
  const Vec3 onward = q[2].position - q[1].position;
  const float angle = glm::radians(MathematicsExtend::Angle(back, onward));
  const bool turnsLeft = glm::cross(Unit(back), Unit(onward)).z < 0;
  const float miterDistance = _lineWidth * 0.5f / std::tan(angle / 2);
  // The limit of half of each segment keeps the corners moved at its two ends from crossing.
  const bool fits = miterDistance < glm::length(back) / 2 && miterDistance < glm::length(onward) / 2;

  // With width 2, a line that goes right to (10, 0) and then up has its inner corners moved to (9,
  // 1) and its outer ones to (11, -1).
  const Vec3 shift = Unit(back) * (turnsLeft ? miterDistance : -miterDistance);
  const Vec3 leftMiter = p[2].position + shift;
  const Vec3 rightMiter = p[3].position - shift;
  const bool miters = _lineJoin == JoinType::Miter && fits && angle > MinMiterJoin;
  const bool meetsInside = fits && angle > MinBevelNiceJoin;
  if (miters || (meetsInside && turnsLeft)) p[2].position = q[1].position = leftMiter;
  if (miters || (meetsInside && !turnsLeft)) p[3].position = q[0].position = rightMiter;
  // A bevel fills the outer wedge with this quad; a miter that does not fit or is too sharp ends
  // here too.
  if (!miters) mesh.AddQuad({p[2], p[3], q[0], q[1]});
}

}  // namespace shelvora
