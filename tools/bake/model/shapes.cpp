/*
 * Builds basic shapes as rows of rings and covers them with coloured faces. Each shape function
 * reads its fields and returns a Loft; round ones share Revolve, and flat outlines share Thicken.
 * Skin joins neighbouring rings point by point and closes the ends, and MeshOfSolid turns the
 * faces into smooth triangles. The shapes may leave rings collapsed or doubled, because
 * MeshOfSolid removes repeated corners and empty faces. Spots bypass all this and place their
 * triangles directly on an existing mesh.
 */
#include "bake/model/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "bake/model/faces.h"

namespace shelvora::bake {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFullTurn = 360;
constexpr float kCreaseDegrees = 62;      // Six sides look round, a right angle stays sharp.
constexpr float kTubeCreaseDegrees = 80;  // Five sides look round.

/// Every shape is a skin over a row of rings that have equally many points.
struct Ring {
  std::vector<glm::vec3> points;
  std::optional<Color> color;  ///< The colour from this ring on.
};

struct Loft {
  std::vector<Ring> rings;
  bool capped = true;  ///< False when the last ring is the first again.
  bool cut = false;    ///< The rings are arcs, and a flat face closes the solid at either end of them.
  float creaseDegrees = kCreaseDegrees;
};

glm::vec2 OnCircle(float angle) { return {std::cos(angle), std::sin(angle)}; }

/// Some direction at a right angle to `direction`: the nearest to z, so that flat paths give untwisted tubes.
glm::vec3 Across(glm::vec3 direction) {
  const glm::vec3 reference = std::abs(direction.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  // Removes the share that runs along the direction. The reference must not be nearly parallel to
  // it, or almost nothing would be left to normalise, hence the switch to y for steep z
  // directions.
  return glm::normalize(reference - direction * glm::dot(reference, direction));
}

/// A Catmull-Rom curve through the knots, with `steps` pieces from each to the next.
std::vector<Knot> Smoothed(const std::vector<Knot>& knots, int steps, bool loop) {
  const int count = std::ssize(knots);
  // A loop wraps round to find the neighbours of its ends, while an open curve repeats its first
  // and last knot.
  const auto at = [&](int i) { return knots[loop ? (i + count) % count : std::clamp(i, 0, count - 1)].value; };
  std::vector<Knot> curve;
  for (int i = 0; i < count; ++i) {
    curve.push_back(knots[i]);
    // An open curve has no piece after its last knot. With three knots and four steps it gets 9
    // points, a loop 12. One step returns the knots unchanged.
    if (i == count - 1 && !loop) break;
    const glm::vec4 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    for (int step = 1; step < steps; ++step) {
      const float t = float(step) / steps;
      const glm::vec4 cubic = 3.f * (b - c) + d - a, square = 2.f * a - 5.f * b + 4.f * c - d;
      // All four numbers are interpolated, so the radius of a tube swells smoothly as well. The
      // new knots carry no colour, which lets the colour of the knot before them continue.
      curve.push_back({b + 0.5f * t * (c - a + t * (square + t * cubic))});
    }
  }
  return curve;
}

/// Turns a profile of (radius, height) about the y axis. An arc is centred on the front.
Loft Revolve(Part& part, std::vector<Knot> profile, int sides) {
  const float arc = part.Number("arc", kFullTurn);
  const float twist = glm::radians(part.Number("twist", 0));
  const float ribs = part.Number("ribs", 0);
  // A profile that ends where it began, like that of a torus, closes on itself and needs no caps.
  Loft loft{.capped = glm::distance(profile.front().value, profile.back().value) > 1e-5f, .cut = arc < kFullTurn};
  if (loft.cut && loft.capped) {
    // Leads the profile to the axis at both ends, so that the flat faces of the cut reach the
    // middle and the slice has a top and a bottom.
    profile.insert(profile.begin(), {{0, profile.front().value.y, 0, 0}});
    profile.push_back({{0, profile.back().value.y, 0, 0}});
  }
  for (const Knot& knot : profile) {
    Ring ring{.color = knot.color};
    // An arc needs a point at both of its ends, so cut adds one: four sides have five points. A
    // full turn reuses its first point.
    for (int side = 0; side < sides + loft.cut; ++side) {
      // An arc of 180 with four sides runs through -90, -45, 0, 45 and 90 degrees, and 0 faces +z.
      // Twist is in degrees per unit of height.
      const float angle = glm::radians(arc) * (float(side) / sides - 0.5f) + twist * knot.value.y;
      // Ribs pull the odd points inwards: 0.1 leaves them at 90% of the radius. The alternation
      // closes evenly round a full turn if the number of sides is even.
      const glm::vec2 point = OnCircle(angle) * knot.value.x * (side % 2 ? 1 - ribs : 1);
      ring.points.emplace_back(point.y, knot.value.y, point.x);
    }
    loft.rings.push_back(std::move(ring));
  }
  return loft;
}

Loft Lathe(Part& part) {
  return Revolve(part, Smoothed(part.Knots("lathe", 2), part.Count("smooth", 1), false), part.Count("sides", 12, 3));
}

Loft Cylinder(Part& part) {
  const glm::vec4 size = part.Numbers("cylinder", 2, 2);
  const float radius = size.x, top = size.y / 2, bevel = part.Number("bevel", 0);
  // Runs from the bottom up. A radius of 1, a height of 2 and a bevel of 0.1 give (0.9, -1), (1,
  // -0.9), (1, 0.9) and (0.9, 1). Without a bevel, points coincide and the faces between them
  // vanish later.
  const std::vector<Knot> profile = {{{radius - bevel, -top, 0, 0}},
                                     {{radius, bevel - top, 0, 0}},
                                     {{radius, top - bevel, 0, 0}},
                                     {{radius - bevel, top, 0, 0}}};
  return Revolve(part, profile, part.Count("sides", 10, 3));
}

Loft Ball(Part& part) {
  const int sides = part.Count("sides", 10, 3);
  const int rings = part.Count("rings", sides / 2 + 1, 2);
  std::vector<Knot> profile;
  // Half a circle from the lower pole to the upper one, at radius 1. Scaling by the three radii
  // comes after the revolving, so a ball may be an ellipsoid, and arc and twist act on the unit
  // ball.
  for (int i = 0; i <= rings; ++i) profile.push_back({{OnCircle(kPi * (float(i) / rings - 0.5f)), 0, 0}});
  Loft loft = Revolve(part, profile, sides);
  const glm::vec3 radii = part.Vector("ball");
  for (Ring& ring : loft.rings) {
    for (glm::vec3& point : ring.points) point *= radii;
  }
  // The wide limit makes even a coarse ball look round. It would also round off the right angles
  // at a cut, so a cut ball uses the usual limit.
  loft.creaseDegrees = loft.cut ? kCreaseDegrees : 110;
  return loft;
}

Loft Torus(Part& part) {
  const glm::vec4 radii = part.Numbers("torus", 2, 2);
  const int rings = part.Count("rings", 5, 3);
  std::vector<Knot> profile;
  for (int i = 0; i <= rings; ++i) {
    // The remainder brings the last point back to the first exactly, which tells Revolve that the
    // profile is closed.
    profile.push_back({{glm::vec2(radii.x, 0) + OnCircle(2 * kPi * (i % rings) / rings) * radii.y, 0, 0}});
  }
  Loft loft = Revolve(part, profile, part.Count("sides", 12, 3));
  loft.creaseDegrees = loft.cut ? kTubeCreaseDegrees : 100;
  return loft;
}

Loft Box(Part& part) {
  const glm::vec3 half = part.Vector("box") / 2.f;
  const float bevel = part.Number("bevel", 0);
  const glm::vec3 inner = half - bevel;
  const glm::vec2 taper = part.Has("taper") ? glm::vec2(part.Numbers("taper", 2, 2)) : glm::vec2(1);
  const auto ring = [&](float y, float chamfer) {
    // Blends from full width at the bottom to the taper at the top. With a taper of 0.5, the
    // middle is 0.75 wide.
    const glm::vec2 scale = glm::mix(glm::vec2(1), taper, (y / half.y + 1) / 2);
    // The points a and b are the two ends of a bevelled upright edge. For a chamfer of 0 they
    // coincide, so the eight points of an end ring form a plain rectangle.
    const glm::vec2 a = glm::vec2(inner.x + chamfer, inner.z) * scale;
    const glm::vec2 b = glm::vec2(inner.x, inner.z + chamfer) * scale;
    return Ring{{{a.x, y, a.y},
                 {b.x, y, b.y},
                 {-b.x, y, b.y},
                 {-a.x, y, a.y},
                 {-a.x, y, -a.y},
                 {-b.x, y, -b.y},
                 {b.x, y, -b.y},
                 {a.x, y, -a.y}}};
  };
  // A box of 2 with a bevel of 0.1 has ends that reach 0.9 at heights -1 and 1, and sides that
  // reach 1 between -0.9 and 0.9.
  return {{ring(-half.y, 0), ring(-inner.y, bevel), ring(inner.y, bevel), ring(half.y, 0)}};
}

/// The outline with every edge moved inwards by `distance`.
std::vector<glm::vec2> Inset(const std::vector<glm::vec2>& outline, float distance) {
  constexpr float kLongestMitre = 2;
  const size_t count = outline.size();
  std::vector<glm::vec2> edgeNormals;
  float area = 0;
  for (size_t i = 0; i < count; ++i) {
    const glm::vec2 edge = outline[(i + 1) % count] - outline[i];
    // Such an edge has no direction, and normalising it would spoil the neighbouring corners.
    if (edge == glm::vec2(0)) throw std::runtime_error("the outline repeats a point");
    // Adds up to twice the signed area, which is positive for a counter-clockwise outline.
    area += outline[i].x * edge.y - outline[i].y * edge.x;
    // Points to the left of the edge, which is inwards if the outline runs counter-clockwise. The
    // sign of the area corrects the other case below.
    edgeNormals.push_back(glm::normalize(glm::vec2(-edge.y, edge.x)));
  }
  std::vector<glm::vec2> inset;
  for (size_t i = 0; i < count; ++i) {
    const glm::vec2 mitre = glm::normalize(edgeNormals[(i + count - 1) % count] + edgeNormals[i]);
    // A corner has to move further than its edges: by 1.41 times the distance at a right angle.
    // The limit of 2 applies to corners sharper than 60 degrees, which would otherwise shoot far
    // inwards.
    const float length = std::min(1 / glm::dot(mitre, edgeNormals[i]), kLongestMitre);
    inset.push_back(outline[i] + mitre * length * std::copysign(distance, area));
  }
  return inset;
}

/// Gives an outline in the xy plane its depth along z.
Loft Thicken(Part& part, const std::vector<glm::vec2>& outline) {
  const float front = part.Number("depth") / 2, bevel = part.Number("bevel", 0);
  const std::vector<glm::vec2> inset = Inset(outline, bevel);
  const auto ring = [](const std::vector<glm::vec2>& points, float z) {
    Ring result;
    for (const glm::vec2 point : points) result.points.emplace_back(point, z);
    return result;
  };
  // From back to front. A depth of 1 with a bevel of 0.1 puts the rings at -0.5, -0.4, 0.4 and
  // 0.5, with the inset outline at the outer two.
  return {{ring(inset, -front), ring(outline, bevel - front), ring(outline, front - bevel), ring(inset, front)}};
}

Loft Extrusion(Part& part) {
  std::vector<glm::vec2> outline;
  // Treated as a loop, so the last point must not repeat the first. The outline takes over x and
  // y, but no colours.
  for (const Knot& knot : Smoothed(part.Knots("extrude", 3), part.Count("smooth", 1), true)) {
    outline.emplace_back(knot.value);
  }
  return Thicken(part, outline);
}

Loft Star(Part& part) {
  const glm::vec4 radii = part.Numbers("star", 2, 2);
  const int points = part.Count("points", 5, 2);
  std::vector<glm::vec2> outline;
  // Starts at the top and alternates between the two radii. Five points make ten corners, 36
  // degrees apart.
  for (int i = 0; i < 2 * points; ++i) outline.push_back(OnCircle(kPi / 2 + kPi * i / points) * radii[i % 2]);
  return Thicken(part, outline);
}

Loft Tube(Part& part) {
  std::vector<Knot> path = part.Knots("tube", 2);
  for (Knot& knot : path) {
    // The fourth number of a knot is its radius, and zero means the common one. This has to happen
    // before smoothing, which blends the radii. If every knot has its own, "radius" is never read
    // and BuildPart rejects it.
    if (knot.value.w == 0) knot.value.w = part.Number("radius");
  }
  path = Smoothed(path, part.Count("smooth", 1), false);
  const int sides = part.Count("sides", 6, 3);
  const auto heading = [&](size_t from) {
    // The last point has no piece after it and takes the direction of the one before.
    from = std::min(from, path.size() - 2);
    const glm::vec3 step = path[from + 1].value - path[from].value;
    if (step == glm::vec3(0)) throw std::runtime_error("the path repeats a point");
    return glm::normalize(step);
  };

  Loft loft{.creaseDegrees = kTubeCreaseDegrees};
  glm::vec3 across = Across(heading(0));
  for (size_t i = 0; i < path.size(); ++i) {
    // Halfway between the pieces before and after the point, so that the ring sits on the mitre of
    // the bend.
    const glm::vec3 along = glm::normalize(heading(i == 0 ? 0 : i - 1) + heading(i));
    // Carries the previous direction along and straightens it, instead of choosing a new one for
    // each ring. A fresh choice could jump and twist the tube between two rings.
    across = glm::normalize(across - along * glm::dot(across, along));
    Ring ring{.color = path[i].color};
    for (int side = 0; side < sides; ++side) {
      const glm::vec2 offset = OnCircle(2 * kPi * side / sides) * path[i].value.w;
      ring.points.push_back(glm::vec3(path[i].value) + across * offset.x + glm::cross(along, across) * offset.y);
    }
    loft.rings.push_back(std::move(ring));
  }
  return loft;
}

/// A list in "color" gives stripes that run along the shape, one in "bands" gives rings round it.
std::vector<Face> Skin(const Loft& loft, Part& part) {
  const bool banded = part.Has("bands");
  // One of the two lists is read, so a part that has both "bands" and "color" is rejected later.
  std::vector<Color> colors = part.Colors(banded ? "bands" : "color");
  const std::optional<Color> endColor = part.Has("ends") ? std::optional(part.Colors("ends")[0]) : std::nullopt;
  // Kept for the start face, because a coloured ring replaces the list in the loop below.
  const Color firstColor = colors[0];

  std::vector<Face> faces;
  for (size_t i = 0; i + 1 < loft.rings.size(); ++i) {
    if (loft.rings[i].color) colors = {*loft.rings[i].color};
    const auto &low = loft.rings[i].points, &high = loft.rings[i + 1].points;
    // An arc has one face fewer than points, since its two ends are not joined.
    for (size_t side = 0; side < low.size() - loft.cut; ++side) {
      const size_t next = (side + 1) % low.size();
      // Bands count rings and stripes count sides, and both start over at the end of the list:
      // with two colours, side 3 gets the second.
      faces.push_back({{low[side], low[next], high[next], high[side]}, colors[(banded ? i : side) % colors.size()]});
    }
  }
  if (!loft.cut && !loft.capped) return faces;

  Face start{loft.rings.front().points, endColor.value_or(firstColor)};
  // The last ring begins no strip of faces, so its own colour can show here alone. Failing that,
  // the end continues the colour of the last face.
  Face end{loft.rings.back().points, endColor.value_or(loft.rings.back().color.value_or(faces.back().color))};
  if (loft.cut) {
    // In a cut shape the two faces run along the rings, through their last and first points, and
    // replace the caps. Copying start gives both the same colour.
    start.corners.clear();
    end = start;
    for (const Ring& ring : loft.rings) {
      start.corners.push_back(ring.points.back());
      end.corners.push_back(ring.points.front());
    }
  }
  // Winds the start against the end, as the side faces require. TurnOutwards can flip the solid as
  // a whole but cannot correct a single face.
  std::ranges::reverse(start.corners);
  faces.push_back(std::move(start));
  faces.push_back(std::move(end));
  return faces;
}

}  // namespace

Mesh BuildShape(Part& part) {
  static constexpr std::pair<const char*, Loft (*)(Part&)> kShapes[] = {
      {"ball", Ball},   {"box", Box},   {"cylinder", Cylinder}, {"extrude", Extrusion},
      {"lathe", Lathe}, {"star", Star}, {"torus", Torus},       {"tube", Tube}};
  for (const auto& [name, build] : kShapes) {
    // The first name found in table order wins. A second shape in the same part stays unread and
    // is rejected by BuildPart.
    if (!part.Has(name)) continue;
    const Loft loft = build(part);
    return MeshOfSolid(Skin(loft, part), part.Number("crease", loft.creaseDegrees));
  }
  throw std::runtime_error("no shape is named");
}

Mesh BuildSpots(Part& part, const Mesh& surface) {
  // A spot is a low cone that hovers just enough to clear a curved surface.
  constexpr float kRimLift = 0.012f, kRimLiftPerRadius = 0.05f, kTipLiftPerRadius = 0.2f;
  if (surface.empty()) throw std::runtime_error("\"spots\" need an earlier part to lie on");
  const glm::vec3 radii = part.Vector("radius");
  const int sides = part.Count("sides", 6, 3);
  Color color = part.Colors("color")[0];

  Mesh mesh;
  for (const Knot& knot : part.Knots("spots", 1)) {
    // A colour given with one spot also holds for the spots after it.
    color = knot.color.value_or(color);
    // Pulls the given point onto the surface, so recipes need not hit it exactly.
    Vertex tip = NearestOnSurface(surface, knot.value);
    const glm::vec3 normal = tip.normal;
    // Level and at a right angle to the normal, so that up points as far upwards as the surface
    // allows. Where the normal is nearly vertical the cross product vanishes and another direction
    // has to do.
    const glm::vec3 right = std::abs(normal.y) < 0.99f ? glm::normalize(glm::cross({0, 1, 0}, normal)) : Across(normal);
    const glm::vec3 up = glm::cross(normal, right);
    std::vector<Vertex> rim;
    for (int side = 0; side < sides; ++side) {
      const glm::vec2 turn = OnCircle(kPi / 2 + 2 * kPi * side / sides);
      // The radii stretch the spot along the x, y and z axes of the group, not along right and up.
      const glm::vec3 offset = (right * turn.x + up * turn.y) * radii;
      // Each point of the rim is pulled onto the surface separately, so a wide spot bends with the
      // shape below it.
      const glm::vec3 below = NearestOnSurface(surface, tip.position + offset).position;
      rim.push_back({below + normal * (kRimLift + kRimLiftPerRadius * radii.x), normal, color});
    }
    // Replaced only after the rim has been measured from the old position. A radius of 0.1 lifts
    // the rim by 0.017 and the tip by 0.032. Sharing one normal makes the low cone look flat.
    tip = {tip.position + normal * (kRimLift + kTipLiftPerRadius * radii.x), normal, color};
    for (int side = 0; side < sides; ++side) mesh.push_back({tip, rim[side], rim[(side + 1) % sides]});
  }
  return mesh;
}

}  // namespace shelvora::bake
