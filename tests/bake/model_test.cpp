/*
 * Checks the model baker from single shapes up to the goods that ship. The shape tests build
 * meshes in memory and judge them by signed volume, edge balance and normals. Another bakes one
 * good to a temporary folder and reads it back. The last test reads the assets and baked folders
 * beside the test program, so the goods must be baked before it runs.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "bake/model/glb_file.h"
#include "bake/model/model_baker.h"

namespace shelvora::bake {
namespace {

namespace fs = std::filesystem;

constexpr float kPi = std::numbers::pi_v<float>;

// The palette holds just red and grey, so a part that names another colour word is an error.
Mesh Build(const std::string& parts) {
  return BuildModel(Json::parse(R"({"parts": [)" + parts + "]}"), {{"red", "#FF0000"}, {"grey", "#808080"}});
}

fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

/// Negative when the triangles face inwards.
float Volume(const Mesh& mesh) {
  // Adds up signed tetrahedra between the origin and each triangle. The sum is the enclosed
  // volume, wherever the mesh lies, only if the mesh is closed.
  float volume = 0;
  for (const auto& [a, b, c] : mesh) volume += glm::dot(a.position, glm::cross(b.position, c.position)) / 6;
  return volume;
}

/// Whether every edge is walked as often in one direction as in the other.
bool IsClosed(const Mesh& mesh) {
  // Corners are compared on a grid of 1/997 unit, so that those which differ by rounding alone
  // usually count as one.
  const auto cell = [](glm::vec3 p) {
    return std::array{std::lround(p.x * 997), std::lround(p.y * 997), std::lround(p.z * 997)};
  };
  std::map<std::array<std::array<long, 3>, 2>, int> balance;
  for (const Triangle& triangle : mesh) {
    for (size_t i = 0; i < 3; ++i) {
      const auto from = cell(triangle[i].position), to = cell(triangle[(i + 1) % 3].position);
      // A neighbour that walks the shared edge the other way cancels both entries. A hole leaves 1
      // and -1 behind, and a flipped triangle 2 and -2.
      ++balance[{from, to}];
      --balance[{to, from}];
    }
  }
  return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

bool NormalsFollowTheWinding(const Triangle& triangle) {
  const auto& [a, b, c] = triangle;
  const glm::vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
  // A triangle without area has a zero cross product and fails too, since the comparison is
  // strict.
  return std::ranges::all_of(triangle, [&](const Vertex& vertex) {
    return glm::dot(vertex.normal, facing) > 0 && std::abs(glm::length(vertex.normal) - 1) < 1e-4f;
  });
}

TEST(ModelBaker, ShapesAreClosedAndFaceOutwards) {
  // The expected volumes are those of the ideal solids: the torus has 2 * pi² * 2 * 0.5² = pi²,
  // the L-shaped outline an area of 3 times depth 2, and the mirrored box 1 * 2 * 3 copies. The
  // tube is 2 + sqrt(4.25), about 4.06, long. Forty sides lose about 0.4% of a circle and bevels a
  // little more, hence the 2% tolerance.
  const struct {
    std::string fields;
    float volume;
  } cases[] = {
      {R"("ball": [1, 2, 1], "sides": 40)", 8 * kPi / 3},
      {R"("box": [1, 2, 3], "bevel": 0.05)", 6},
      {R"("box": 1, "at": [2, 0, 0], "mirror": "x", "around": 3)", 6},
      {R"("cylinder": [1, 2], "sides": 40, "axis": "z", "scale": [-1, 1, 1])", 2 * kPi},
      {R"("lathe": [[0, 3], [1, 0]], "sides": 40)", kPi},
      {R"("lathe": [[1, 0], [1, 1]], "arc": 90)", kPi / 4},
      {R"("torus": [2, 0.5], "sides": 40, "rings": 30)", kPi * kPi},
      {R"("torus": [2, 0.5], "sides": 40, "rings": 30, "arc": 180)", kPi * kPi / 2},
      {R"("extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2, "bevel": 0.05)", 6},
      {R"("star": [2, 1], "points": 6, "depth": 1)", 6},
      {R"("tube": [[0, 0, 0], [0, 0, 2], [0, 0.5, 4, 0.5]], "radius": 0.5, "sides": 40, "smooth": 3)", 4.06f * kPi / 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    const Mesh mesh = Build(R"({"color": "red", )" + c.fields + "}");
    EXPECT_TRUE(IsClosed(mesh));
    EXPECT_NEAR(Volume(mesh), c.volume, 0.02f * c.volume);
    EXPECT_TRUE(std::ranges::all_of(mesh, NormalsFollowTheWinding));
  }
}

TEST(ModelBaker, SpotsLieOnTheNearestSurface) {
  const Mesh mesh = Build(R"({"box": 2, "color": "grey"}, {"spots": [[5, 0.5, 0]], "radius": 0.1, "color": "red"})");
  // Parts are laid down in order, so the spot is the last six triangles.
  const Mesh spot(mesh.end() - 6, mesh.end());
  EXPECT_LT(glm::distance(BoundsOf(spot).Center(), glm::vec3(1, 0.5f, 0)), 0.05f);
  // The box's face is at x = 1. The spot must stand clear of it, as coplanar triangles would
  // flicker.
  EXPECT_GT(BoundsOf(spot).min.x, 1);
  EXPECT_TRUE(std::ranges::all_of(spot, NormalsFollowTheWinding));
}

TEST(ModelBaker, ABadRecipeNamesWhatIsWrong) {
  // Build puts a good ball first, so the part at fault is number 2, counted from one; a nested
  // part adds its own number. The last outline crosses itself at (1, 2/3).
  const std::pair<std::string, std::string> cases[] = {
      {R"({"ball": 1, "color": "rde"})", R"(part 2: "color": "rde" is not a colour)"},
      {R"({"ball": 1, "color": "red", "mirorr": "x"})", R"(part 2: "mirorr" means nothing here)"},
      {R"({"parts": [{"box": [1, 2], "color": "red"}]})", R"(part 2: part 1: "box": [1,2] is not 3 numbers)"},
      {R"({"tube": [[0, 0], [1, 1]], "color": "red"})", R"(part 2: "radius" is missing)"},
      {R"({"blob": 1})", "part 2: no shape is named"},
      {R"({"extrude": [[0, 0], [3, 2], [3, 0], [0, 1]], "depth": 1, "color": "red"})", "crosses itself"},
  };
  for (const auto& [part, message] : cases) {
    EXPECT_THAT([&] { Build(R"({"ball": 1, "color": "red"}, )" + part); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
  }
}

TEST(ModelBaker, AGoodReadsBackCentredAndSizedWithItsTemplate) {
  const fs::path baked = fs::temp_directory_path() / ("shelvora-model-test-" + std::to_string(getpid()));
  const Json content = Json::parse(R"({"box": [10, 5, 5], "at": [3, 4, 5], "color": "#808080"})");
  BakeModel({"Goods/Toys/Brick", content, BuildFolder() / "assets", baked});
  const Mesh mesh = ReadGlb(baked / "Goods/Toys/Brick.glb");
  const Json good = ReadJson(baked / "Brick/Brick.template.json");
  // Removed ahead of the assertions, because a failing ASSERT_EQ leaves the test at once.
  fs::remove_all(baked);

  ASSERT_EQ(mesh.size(), 12u);
  EXPECT_LT(glm::length(BoundsOf(mesh).Center()), 1e-5f);
  // The longest side, 10, becomes 2.3, and the same factor of 0.23 turns 5 into 1.15.
  EXPECT_NEAR(Volume(mesh), 2.3f * 1.15f * 1.15f, 1e-4f);
  EXPECT_TRUE(std::ranges::all_of(mesh, NormalsFollowTheWinding));
  // 0x80 is 128/255, about 0.502, which the sRGB curve turns into 0.216.
  EXPECT_NEAR(mesh[0][0].color.g, 0.216f, 1e-3f);  // Mid grey, in linear light.
  EXPECT_EQ(good["ConvexCollider"]["mesh"], "Goods/Toys/Brick");
  EXPECT_EQ(good["children"][0]["MeshRenderer"]["mesh"], "Goods/Toys/Brick");
}

TEST(ShippedGoods, AreChunkyCheapToDrawAndEachInOneGroup) {
  const fs::path assets = BuildFolder() / "assets", baked = BuildFolder() / "baked";
  const Json models = ReadJson(assets / "Json/cfgModel.json"), groups = ReadJson(assets / "Json/cfgModelGroup.json");
  std::multiset<std::string> dealt;
  for (const Json& group : groups) {
    // A number dumps as its digits, so id 12 looks up the key "12"; an id without a row throws.
    for (const Json& id : group.at("Models")) dealt.insert(models.at(id.dump()).at("Prefab").get<std::string>());
  }

  std::multiset<std::string> modelled;
  for (const fs::path& recipe : fs::recursive_directory_iterator(assets / "Goods")) {
    if (!recipe.string().ends_with(".model.json")) continue;
    // Two extensions come off: Brick.model.json becomes Brick.model, then Brick.
    const std::string name = recipe.stem().stem();
    modelled.insert(name);
    const Mesh mesh = ReadGlb(baked / recipe.lexically_relative(assets).replace_filename(name + ".glb"));
    const glm::vec3 size = BoundsOf(mesh).Size();
    EXPECT_LE(mesh.size(), 900u) << name;
    EXPECT_GE(std::min({size.x, size.y, size.z}), 0.65f) << name;
    EXPECT_GE(std::max({size.x, size.y, size.z}), 1.35f) << name << " is under 48 pixels across in the default window";
    EXPECT_EQ(dealt.count(name), 1u) << name;
  }
  // Also catches a good that a group deals but no recipe makes.
  EXPECT_EQ(dealt, modelled);
}

}  // namespace
}  // namespace shelvora::bake
