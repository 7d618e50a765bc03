/*
 * Checks how models, sprites, atlases, textures and materials are read from their files. Most
 * tests write small files into the fixture's asset folder, load them through Resources by a path
 * without extension, and compare the result with numbers worked out from the file's text. The
 * density test decodes a texture directly instead, and the last test feeds in broken files and
 * looks only at the error.
 */
#include "engine/render/mesh/material.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/sprite/sprite.h"
#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using RenderResources = EngineTest;

/// A binary glTF file whose buffer holds the corners of one triangle, which faces +z.
std::string Glb(std::string members, int corners = 3) {
  const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  // The count may exceed the three corners stored: 6 of them would need 72 bytes where the buffer
  // has 36.
  std::string json = R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 36}], "scenes": [{"nodes": [0]}],
      "bufferViews": [{"buffer": 0, "byteLength": 36}], )" +
                     members + R"(,
      "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": )" +
                     std::to_string(corners) + "}]}";
  // A chunk's length must be a multiple of four, so spaces fill up the JSON, for example from 301
  // to 304 bytes.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
  // The length of 4 takes in the literal's closing zero, which is the fourth byte of the chunk
  // type.
  const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof positions) + std::string("BIN", 4) +
                             std::string(reinterpret_cast<const char*>(positions), sizeof positions);
  // The 12 counts the header itself: magic, version and total length, four bytes each.
  return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

TEST_F(RenderResources, AModelKeepsItsNodesAndColoursAndTurnsLeftHanded) {
  assets.Write("Pair.glb",
               Glb(R"("nodes": [{"translation": [0, 0, 2], "children": [1]}, {"mesh": 0, "scale": [3, 1, 1]}],
      "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0.5, 0, 1]}}],
      "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}, {"attributes": {"POSITION": 0}}]}])"));
  const MeshData& mesh = Resources::Load<Mesh>("Pair")->Data();
  // Corner (1, 0, 0) is scaled to (3, 0, 0), moved by the parent node to (3, 0, 2) and then
  // mirrored in z.
  EXPECT_EQ(mesh.positions.at(1), Vec3(3, 0, -2));
  EXPECT_EQ(mesh.normals.at(1), Vec3(0, 0, -1));
  // Mirroring reverses the winding, so the last two corners of each triangle swap. The second
  // primitive's indices go on from 3.
  EXPECT_THAT(mesh.indices, ElementsAre(0, 2, 1, 3, 5, 4));
  EXPECT_EQ(mesh.colors.at(0), Vec4(1, 0.5f, 0, 1));
  // The second primitive has no material and comes out white.
  EXPECT_EQ(mesh.colors.at(3), Vec4(1));
}

TEST_F(RenderResources, SpritesKnowTheirSizeBorderAndAlpha) {
  // The stroke-width stands first so that a careless search for "width" would find 3 instead of
  // 40.
  assets.Write("Ui/Tab.svg", R"(<svg stroke-width="3" width="40" height="20" data-border="1 2 3 4">
      <rect width="20" height="10"/></svg>)");
  assets.Write("Ui.atlas.json", R"([{"name": "Corner", "texture": "Ui/Tab", "area": [20, 0, 10, 5]}])");
  const Asset<Sprite> tab = Resources::Load<Sprite>("Ui/Tab");
  EXPECT_EQ(tab->Name(), "Tab");
  EXPECT_EQ(tab->Size(), Vec2(40, 20));
  EXPECT_EQ(tab->Border(), Vec4(1, 2, 3, 4));
  // Sprite coordinates run upwards: 0.8 is 4 units below the top and inside the rectangle, 0.2 is
  // 16 below it and past the rectangle's edge at 10.
  EXPECT_EQ(tab->GetTexture()->AlphaAt(tab->UvAt({0.2f, 0.8f})), 1);
  EXPECT_EQ(tab->GetTexture()->AlphaAt(tab->UvAt({0.2f, 0.2f})), 0);
  // The area's lower right corner is at 30 of 40 across and 5 of 20 down, and texture coordinates
  // count from the top.
  EXPECT_EQ(Resources::Load<SpriteAtlas>("Ui")->Find("Corner")->UvAt({1, 0}), Vec2(0.75f, 0.25f));
}

TEST_F(RenderResources, AnOpaqueSvgStaysOpaqueToItsEdgesAtAnyDensity) {
  const auto wall =
      Texture::Decode(R"(<svg width="72" height="128"><rect width="72" height="128"/></svg>)", "Wall.svg");
  // Most of these give a fractional size, such as 39.68 rows at 0.31, where a partly covered last
  // pixel would lose alpha.
  for (const float density : {0.31f, 0.703f, 0.75f, 0.811f, 1.37f}) {
    const Bitmap bitmap = wall->Rasterise(density);
    EXPECT_NEAR(bitmap.height, 128 * density, 1);
    EXPECT_EQ(bitmap.pixels.back().a, 255) << density;
  }
}

TEST_F(RenderResources, WhatIsBrokenNamesItsFile) {
  const struct {
    const char* file;
    std::string content;
  } cases[] = {
      {"A.png", "no picture"},
      {"B.svg", R"(<svg width="4" height="4"><rect)"},
      {"C.svg", "<svg></svg>"},
      {"D.glb", "no model"},
      {"E.glb", Glb(R"("nodes": [{"mesh": 0}], "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}])", 6)},
      {"F.glb", Glb(R"("nodes": [{"children": [0]}])")},
      {"G.glb", Glb(R"("nodes": [{"mesh": 7}])")},
      {"H.material.json", R"({"shader": "Unheard"})"}};
  for (const auto& c : cases) {
    assets.Write(c.file, c.content);
    const std::string path(c.file, 1);
    // Each case has a file for just one of the three kinds, and the loads of the other kinds must
    // not hide its error.
    const std::string error = ErrorOf([&] {
      Resources::Load<Texture>(path);
      Resources::Load<Mesh>(path);
      Resources::Load<Material>(path);
    });
    EXPECT_THAT(error, HasSubstr(c.file));
  }
}

}  // namespace
}  // namespace shelvora
