/*
 * Draws a sprite as one rectangle, up to nine slices or a fan of wedges, as BuildMesh chooses.
 * DrawnRect first settles which rectangle the picture takes, and the fill then cuts that. SlicesOf
 * pairs drawn edges with fractions of the sprite: AddSliced uses the pairs to draw, IsHit to find
 * the spot of the sprite under a touch. UvOf turns fractions into texture coordinates.
 */
#include "engine/ui/image.h"

namespace shelvora {
namespace {

const Rect kWhole{Vec2(0), Vec2(1)};

Rect PartOf(const Rect& rect, const Rect& fraction) {
  return {rect.min + rect.size * fraction.min, rect.size * fraction.size};
}

/// Of both ends of each axis together.
Vec2 Thickness(Vec4 border) { return {border.x + border.z, border.y + border.w}; }

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Fields(FieldList& fields) {
  Graphic::Fields(fields);
  ADD_FIELDS(fields, _sprite, _preserveAspect, _borderScale, _alphaHitThreshold, _fillMethod, _fillAmount,
             _fillReversed);
}

void Image::SetNativeSize() {
  if (_sprite) RectOf(*this).SetSize(_sprite->Size());
}

bool Image::IsHit(Vec2 point) const {
  if (!Graphic::IsHit(point)) return false;
  if (!_sprite || _alphaHitThreshold <= 0) return true;
  const Rect rect = DrawnRect();
  if (!rect.Contains(point)) return false;
  Vec2 fraction(0);
  for (const int axis : {0, 1}) {
    const auto [drawn, source] = SlicesOf(rect, axis);
    // Counts the inner edges that the point has reached. With edges drawn at 0, 10, 90 and 100 for
    // fractions 0, 0.25, 0.75 and 1, a point at 95 is in slice 2, halfway along, so at fraction
    // 0.875.
    const int slice = (point[axis] >= drawn[1]) + (point[axis] >= drawn[2]);
    const float within = (point[axis] - drawn[slice]) / (drawn[slice + 1] - drawn[slice]);
    fraction[axis] = glm::mix(source[slice], source[slice + 1], within);
  }
  return _sprite->GetTexture()->AlphaAt(_sprite->UvAt(fraction)) >= _alphaHitThreshold;
}

LayoutSize Image::Measure(int axis) const {
  if (!_sprite) return {};
  // A sliced sprite asks only for room for its unscaled borders, since its middle can stretch.
  return {.preferred = (IsSliced() ? Thickness(_sprite->Border()) : _sprite->Size())[axis]};
}

void Image::BuildMesh(UiMesh& mesh) {
  const Rect rect = DrawnRect();
  const float amount = _fillMethod == FillMethod::None ? 1 : std::min(_fillAmount, 1.f);
  if (amount <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return;
  // A full radial fill needs no wedges and goes on as a plain or sliced picture.
  if (_fillMethod == FillMethod::Radial && amount < 1) return AddRadial(mesh, rect);

  Rect shown = kWhole;
  // Vertical gives axis 1, the others 0. An amount of 0.25 shows 0 to 0.25 of that axis, or 0.75
  // to 1 when reversed.
  const int axis = _fillMethod == FillMethod::Vertical;
  shown.size[axis] = amount;
  if (_fillReversed) shown.min[axis] = 1 - amount;
  // Slices the shortened rectangle afresh, which keeps both ends; the plain picture below has its
  // texture cut by the same fraction instead.
  if (IsSliced()) return AddSliced(mesh, PartOf(rect, shown));
  mesh.AddRect(PartOf(rect, shown), UvOf(shown), GetColor());
}

Rect Image::DrawnRect() const {
  const Rect rect = LocalRect();
  if (!_sprite || !_preserveAspect) return rect;
  const Vec2 ratio = rect.size / _sprite->Size();
  const Vec2 size = _sprite->Size() * std::min(ratio.x, ratio.y);
  // The pivot shares out the spare room: a square sprite in 200 by 100 is drawn 100 wide, and a
  // pivot of 0.5 starts it 50 from the left.
  return {rect.min + (rect.size - size) * RectOf(*this).Pivot(), size};
}

Image::Slices Image::SlicesOf(const Rect& rect, int axis) const {
  const Vec4 border = IsSliced() ? _sprite->Border() : Vec4(0);
  const Vec2 thickness = Thickness(border);
  const int across = 1 - axis;
  // Without a border across, the whole thickness is stretched, so the ends follow it: a pill 40
  // thick drawn at 20 has a scale of 0.5.
  float scale = thickness[across] > 0 ? _borderScale : rect.size[across] / _sprite->Size()[across];
  // One scale for both axes keeps round corners round.
  for (const int side : {0, 1}) {
    // Ends of 20 and 20 in a length of 30 lower a scale of 1 to 0.75, so that they meet at 15 and
    // do not overlap.
    if (thickness[side] > 0) scale = std::min(scale, rect.size[side] / thickness[side]);
  }
  const float low = border[axis];
  const float high = border[axis + 2];
  const float length = _sprite->Size()[axis];
  return {{rect.min[axis], rect.min[axis] + low * scale, rect.Max()[axis] - high * scale, rect.Max()[axis]},
          {0, low / length, 1 - high / length, 1}};
}

Rect Image::UvOf(const Rect& fraction) const {
  if (!_sprite) return UiMesh::kWholeTexture;
  const Vec2 min = _sprite->UvAt(fraction.min);
  return {min, _sprite->UvAt(fraction.Max()) - min};
}

void Image::AddSliced(UiMesh& mesh, const Rect& rect) const {
  const Slices columns = SlicesOf(rect, 0);
  const Slices rows = SlicesOf(rect, 1);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [&](const auto& xs, const auto& ys) {
        return Rect{{xs[x], ys[y]}, {xs[x + 1] - xs[x], ys[y + 1] - ys[y]}};
      };
      const Rect drawn = cell(columns.drawn, rows.drawn);
      // An axis without a border has outer slices of no width, which are left out here.
      if (drawn.size.x <= 0 || drawn.size.y <= 0) continue;
      mesh.AddRect(drawn, UvOf(cell(columns.source, rows.source)), GetColor());
    }
  }
}

void Image::AddRadial(UiMesh& mesh, const Rect& rect) const {
  constexpr int kWedges = 8;  // so that every corner of the rectangle is a wedge's corner
  const Rect uv = UvOf(kWhole);
  const auto addVertex = [&](Vec2 fraction) {
    mesh.indices.push_back(mesh.vertices.size());
    mesh.vertices.push_back({Vec3(rect.min + rect.size * fraction, 0), uv.min + uv.size * fraction, GetColor()});
  };
  const auto onEdge = [&](float turn) {
    const float angle = glm::radians(_fillReversed ? -360.f : 360.f) * turn;
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the longer component pushes the point out to the edge of the unit square: a turn
    // of 0 gives (0.5, 1), one of 0.125 the corner (1, 1).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
  };
  for (float turn = 0; turn < _fillAmount; turn += 1.f / kWedges) {
    addVertex(Vec2(0.5f));
    addVertex(onEdge(turn));
    // The last wedge stops at the amount: 0.3 gives two whole wedges and one from 0.25 to 0.3.
    addVertex(onEdge(std::min(turn + 1.f / kWedges, _fillAmount)));
  }
}

}  // namespace shelvora
