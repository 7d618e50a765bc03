/*
 * Turns a recipe, which is a tree of parts, into one mesh and writes it out. BuildPart makes a
 * part from its children, from spots on what its group holds so far, or from a basic shape, and
 * then fades, places, copies, turns and mirrors it in a fixed order. BuildGroup calls it for each
 * child and joins the results, so the steps of a group act on all its children together. BakeModel
 * resizes the finished mesh if it is a good, and writes a template next to the model data.
 */
#include "bake/model/model_baker.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ranges>
#include <stdexcept>

#include "bake/model/glb_file.h"
#include "bake/model/part.h"
#include "bake/model/shapes.h"

namespace shelvora::bake {
namespace {

constexpr std::string_view kGoodsFolder = "Goods/";
constexpr std::string_view kPaletteFile = "Goods/Palette.json";

// Slim goods come out longer than plump ones, so that all take up about the same room in the pile.
constexpr float kGoodMeanSide = 1.7f;
constexpr float kGoodLeastLength = 1.9f;
constexpr float kGoodMostLength = 2.3f;

constexpr glm::vec3 kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

glm::mat4 Translation(glm::vec3 offset) { return glm::translate(glm::mat4(1), offset); }
glm::mat4 Scaling(glm::vec3 factors) { return glm::scale(glm::mat4(1), factors); }
glm::mat4 Rotation(float degrees, glm::vec3 axis) { return glm::rotate(glm::mat4(1), glm::radians(degrees), axis); }

/// Blends the colours towards `color` from the bottom of the mesh to its top.
void Fade(Mesh& mesh, Color color) {
  const Bounds bounds = BoundsOf(mesh);
  for (Vertex& vertex : std::views::join(mesh)) {
    const float height = (vertex.position.y - bounds.min.y) / bounds.Size().y;
    // Squaring keeps the lower part close to its own colour: halfway up, the blend is a quarter.
    vertex.color = glm::mix(vertex.color, color, height * height);
  }
}

/// Lays the part's own y axis along the axis that it names.
glm::mat4 Orientation(Part& part) {
  const std::string axis = part.Text("axis", "y");
  if (axis == "x") return Rotation(-90, kZ);
  if (axis == "y") return glm::mat4(1);
  if (axis == "z") return Rotation(90, kX);
  throw std::runtime_error("\"axis\" must be x, y or z");
}

glm::mat4 Placement(Part& part) {
  const glm::vec3 turn = part.Vector("turn", glm::vec3(0));
  const glm::vec3 scale = part.Vector("scale", glm::vec3(1));
  if (scale.x * scale.y * scale.z == 0) throw std::runtime_error("\"scale\" must not be zero");
  const glm::mat4 rotation = Rotation(turn.y, kY) * Rotation(turn.x, kX) * Rotation(turn.z, kZ);
  // Read from right to left: the part is laid along its axis, scaled, turned about z, x and y, and
  // then moved. The scale therefore counts along the group's axes, so its x stretches a cylinder
  // with axis x lengthwise.
  return Translation(part.Vector("at", glm::vec3(0))) * rotation * Scaling(scale) * Orientation(part);
}

// The listed offsets replace the original, so a copy that stays in place needs an offset of zeros.
// A colour after an offset repaints that copy alone.
Mesh Copies(Part& part, const Mesh& mesh) {
  if (!part.Has("copies")) return mesh;
  Mesh copies;
  for (const Knot& knot : part.Knots("copies", 1)) {
    Mesh copy = Transformed(mesh, Translation(knot.value));
    for (Vertex& vertex : std::views::join(copy)) vertex.color = knot.color.value_or(vertex.color);
    Append(copies, copy);
  }
  return copies;
}

// The first copy is not turned, so a count of 1 returns the mesh as it was. A count of 4 turns by
// 0, 90, 180 and 270 degrees.
Mesh Around(const Mesh& mesh, int count, glm::vec3 axis) {
  Mesh copies;
  for (int i = 0; i < count; ++i) Append(copies, Transformed(mesh, Rotation(360.f * i / count, axis)));
  return copies;
}

// Each axis doubles what is there already, reflections included, so "xz" gives four copies.
Mesh Mirrored(Mesh mesh, const std::string& axes) {
  for (const char axis : axes) {
    if (axis < 'x' || axis > 'z') throw std::runtime_error("\"mirror\" must be made of x, y and z");
    glm::vec3 factors(1);
    factors[axis - 'x'] = -1;
    Append(mesh, Transformed(mesh, Scaling(factors)));
  }
  return mesh;
}

// Declared ahead because parts and groups build each other.
Mesh BuildGroup(Part& group);

/// `earlier` is what the part's group holds so far.
Mesh BuildPart(Part& part, const Mesh& earlier) {
  Mesh mesh = part.Has("parts") ? BuildGroup(part) : part.Has("spots") ? BuildSpots(part, earlier) : BuildShape(part);
  // Comes before the placement, so bottom and top are those of the part's own y axis, however it
  // is turned later.
  if (part.Has("fade")) Fade(mesh, part.Colors("fade")[0]);
  mesh = Copies(part, Transformed(std::move(mesh), Placement(part)));
  mesh = Around(mesh, part.Count("around", 1), kY);
  mesh = Around(mesh, part.Count("aroundZ", 1), kZ);
  mesh = Mirrored(std::move(mesh), part.Text("mirror", ""));
  // Must come after all readers, which mark the fields they use. A colour on a group, for
  // instance, is rejected, since nothing reads it there.
  part.RejectUnreadFields();
  return mesh;
}

Mesh BuildGroup(Part& group) {
  Mesh mesh;
  int number = 0;
  for (Part& part : group.Children("parts")) {
    ++number;
    try {
      // Spots get the parts before them in the same group, already placed. They cannot lie on
      // later parts or on those of an enclosing group.
      Append(mesh, BuildPart(part, mesh));
    } catch (const std::exception& error) {
      // Each level adds its number, counted from 1, so a nested error reads like "part 2: part 1:
      // ...".
      throw std::runtime_error(fmt::format("part {}: {}", number, error.what()));
    }
  }
  return mesh;
}

Mesh SizedAsGood(const Mesh& mesh) {
  const Bounds bounds = BoundsOf(mesh);
  const glm::vec3 size = bounds.Size();
  const float longest = std::max({size.x, size.y, size.z});
  const float meanSide = std::cbrt(size.x * size.y * size.z);
  // A cube would get 1.7 and is raised to 1.9. Sides of 1, 1 and 1.3 have a mean of 1.09 and get
  // about 2.03. Sides of 1, 1 and 2 would get 2.7 and are held at 2.3.
  const float length = std::clamp(kGoodMeanSide * longest / meanSide, kGoodLeastLength, kGoodMostLength);
  // Centres first and scales afterwards, by one factor for all axes, so the proportions stay.
  return Transformed(mesh, Scaling(glm::vec3(length / longest)) * Translation(-bounds.Center()));
}

void WriteGoodTemplate(const Recipe& recipe) {
  const std::string name = std::filesystem::path(recipe.resourcePath).filename();
  const Json mesh = {{"mesh", recipe.resourcePath}};
  const Json model = {{"name", "Model"}, {"MeshRenderer", mesh}};
  const Json good = {
      {"name", name}, {"include", "Goods/Good"}, {"ConvexCollider", mesh}, {"children", Json::array({model})}};
  // Built from the last name of the path alone: Goods/Milk gives Milk/Milk.template.json. Names
  // therefore have to differ even between subfolders of Goods.
  const std::filesystem::path file = recipe.OutputFile(fmt::format("{0}/{0}.template.json", name));
  if (!(std::ofstream(file) << good << std::endl)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

Mesh BuildModel(const Json& recipe, const Json& palette) {
  Part root(recipe, palette);
  return BuildPart(root, {});
}

void BakeModel(const Recipe& recipe) {
  Mesh mesh = BuildModel(recipe.content, ReadJson(recipe.assetsFolder / kPaletteFile));
  if (recipe.resourcePath.starts_with(kGoodsFolder)) {
    mesh = SizedAsGood(mesh);
    WriteGoodTemplate(recipe);
  }
  WriteGlb(mesh, recipe.OutputFile(recipe.resourcePath + ".glb"));
}

}  // namespace shelvora::bake
