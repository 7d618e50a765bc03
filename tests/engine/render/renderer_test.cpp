/*
 * Draws small scenes into a hidden window through a real OpenGL ES context, reads the pixels back
 * and compares the colours at chosen points of the world with numbers worked out by hand. The
 * fixture owns window, context, renderer and camera; a test spawns nodes or adds an overlay, calls
 * Draw and then asks At. Several tests replace the renderer to play a later run of the program,
 * while the cache folder carries what one run leaves to the next. Those on drawing ahead and on
 * the side compare whole pictures, since such work may change the speed but not a pixel. Two tests
 * at the end need no window and check only how threads hand work to each other.
 */
#include "engine/render/renderer.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/gl/draws_aside.h"
#include "engine/render/gl/first_draws.h"
#include "engine/render/light.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/render/sprite/raster_cache.h"
#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Allows each channel to be off by 6, which takes in rounding: half of 255 may come out as 127 or
// 128. The listener prints the colour that was read, so a failure shows both sides.
MATCHER_P3(IsAbout, r, g, b, "") {
  *result_listener << arg.r << ", " << arg.g << ", " << arg.b;
  return glm::all(glm::lessThanEqual(glm::abs(arg - glm::ivec3(r, g, b)), glm::ivec3(6)));
}

/// Covers the whole picture once for each of its layers.
struct Sheets : Owner, Overlay {
  int SortingOrder() const override { return 0; }
  void DrawOverlay(DrawList& list) override {
    for (const auto& [paint, color] : layers) {
      // The corners run clockwise from the top left, and the texture's v is 0 at the top, so row 0
      // of a bitmap appears at the top of the picture. From -1 to 1 is just what the fixture's
      // camera sees.
      const FlatVertex corners[] = {{{-1, 1, 0}, {0, 0}, color},
                                    {{1, 1, 0}, {1, 0}, color},
                                    {{1, -1, 0}, {1, 1}, color},
                                    {{-1, -1, 0}, {0, 1}, color}};
      list.Add(paint, corners, std::array<std::uint32_t, 6>{0, 1, 2, 2, 3, 0}, Mat4(1));
    }
  }

  // Painted in this order, later ones over earlier ones. A Paint gets plain pointers to its
  // texture and material, so the test must keep both alive for as long as it draws.
  std::vector<std::pair<Paint, Color>> layers;
};

/// Draws each picture white over its own rectangle of the world's xy plane.
struct Tiles : Owner, Overlay {
  int SortingOrder() const override { return 0; }
  void DrawOverlay(DrawList& list) override {
    for (const auto& [texture, place] : cells) {
      const Vec2 max = place.Max();
      const FlatVertex corners[] = {{{place.min.x, max.y, 0}, {0, 0}, kWhite},
                                    {{max.x, max.y, 0}, {1, 0}, kWhite},
                                    {{max.x, place.min.y, 0}, {1, 1}, kWhite},
                                    {{place.min.x, place.min.y, 0}, {0, 1}, kWhite}};
      list.Add({texture}, corners, std::array<std::uint32_t, 6>{0, 1, 2, 2, 3, 0}, Mat4(1));
    }
  }

  // The rectangle is a lower left corner and a size, in world units. The textures are held by
  // plain pointer, so the test has to own them for as long as it draws.
  std::vector<std::pair<const Texture*, Rect>> cells;
};

/// A hidden square window, and a camera ten units behind the origin that sees from -1 to 1 on a blue ground.
class Drawing : public EngineTest {
 protected:
  // Two world units span 160 pixels, so one unit is 80 pixels and a probe moved by 0.0125 moves by
  // one pixel. The clips and sizes in the tests below are worked out from this number.
  static constexpr int kSide = 160;

  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // The attributes have to be set before the window and the context are created, because SDL
    // reads them then; set later they would have no effect on this context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    _window = SDL_CreateWindow("", 0, 0, kSide, kSide, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(_window) << SDL_GetError();
    _context = SDL_GL_CreateContext(_window);
    ASSERT_TRUE(_context) << SDL_GetError();
    // Made only now, as SDL_GL_CreateContext has just made the context current on this thread and
    // the renderer needs one for its GL calls.
    renderer.emplace();
    renderer->SetMultisampling(false);
    Screen::Set(Vec2(kSide), 96);
    camera = Spawn(R"({"position": [0, 0, -10],
        "Camera": {"orthographic": true, "orthographicSize": 1, "clearColor": "#0000FF"}})")
                 ->GetComponent<Camera>();
  }

  void TearDown() override {
    // The renderer goes first, while the context that its GL objects belong to still exists. The
    // checks on the other two matter because googletest calls TearDown even when an assertion in
    // SetUp has stopped it halfway.
    renderer.reset();
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
  }

  void Draw() {
    renderer->Draw({Vec2(0), Vec2(kSide)});
    picture = renderer->ReadPixels();
  }

  /// The colour last drawn at a point of the world's xy plane.
  glm::ivec3 At(float x, float y) const {
    // World y points up and rows count downwards, hence the minus: At(-0.5, 0.5) reads column 40,
    // row 40, and At(-0.5, -0.5) reads column 40, row 120. A point has to lie inside the picture,
    // as x = 1 or y = -1 would give 160, one past the last pixel.
    const Pixel pixel = picture.At(static_cast<int>((1 + x) / 2 * kSide), static_cast<int>((1 - y) / 2 * kSide));
    return {pixel.r, pixel.g, pixel.b};
  }

  // Optional so that a test can end a run with reset and begin another with emplace, which
  // destroys the old renderer before it builds the new one.
  std::optional<Renderer> renderer;
  Ref<Camera> camera;
  Bitmap picture;

 private:
  SDL_Window* _window = nullptr;
  SDL_GLContext _context = nullptr;
};

TEST_F(Drawing, TheSideTowardsTheLightIsBrighterAlsoWhenMirrored) {
  Spawn(R"({"rotation": [0, 70, 0], "Light": {}})");
  const Ref<Node> ball = Spawn(R"({"MeshRenderer": {"mesh": "Sphere", "materials": ["Materials/Matte"]}})");
  Draw();
  const int lit = At(-0.35f, 0).r;
  const int shaded = At(0.35f, 0).r;
  EXPECT_GT(lit, shaded + 50);
  EXPECT_GT(shaded, 100);

  // A scale of -1 reverses the winding of the triangles and mirrors the normals. The ball is
  // symmetric, so the picture has to stay the same; culling the wrong side or lighting with
  // unmirrored normals would change it.
  ball->SetLocalScale({-1, 1, 1});
  Draw();
  EXPECT_NEAR(At(-0.35f, 0).r, lit, 4);
  EXPECT_NEAR(At(0.35f, 0).r, shaded, 4);
}

TEST_F(Drawing, OnlyFrontFacesOnTheCamerasLayersAreSeen) {
  // The greater depth puts this camera after the fixture's own, and its clear covers what that one
  // drew. What is read is therefore the picture of a camera that sees layer 0 alone.
  Spawn(R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 1, "depth": 1,
      "layers": [0], "clearColor": "#0000FF"}})");
  const Ref<Node> card = Spawn(R"({"MeshRenderer": {"mesh": "Quad", "materials": ["Materials/Unlit"]}})");
  const struct {
    float scale, turn;
    // The card is white and the ground blue, so red is 255 where the card is seen and 0 where it
    // is not. Mirroring keeps the front in view, a half turn hides it mirrored or not, and the
    // last case faces the camera but lies on layer 5.
    int layer, red;
  } cases[] = {{1, 0, 0, 255}, {-1, 0, 0, 255}, {1, 180, 0, 0}, {-1, 180, 0, 0}, {1, 0, 5, 0}};
  for (const auto& c : cases) {
    card->SetLocalScale({c.scale, 1, 1});
    card->SetEulerAngles({0, c.turn, 0});
    card->SetLayer(c.layer);
    Draw();
    EXPECT_EQ(At(0, 0).r, c.red) << c.scale << " " << c.turn << " " << c.layer;
  }
}

TEST_F(Drawing, FogGrowsWithDistanceUnlessTheMaterialOptsOut) {
  assets.Write("Foggy.material.json", R"({"shader": "Unlit"})");
  Spawn(R"({"position": [-0.5, 0.5, -2], "MeshRenderer": {"mesh": "Quad", "materials": ["Foggy"]}})");
  Spawn(R"({"position": [0.5, 0.5, 1], "MeshRenderer": {"mesh": "Quad", "materials": ["Foggy"]}})");
  Spawn(R"({"position": [0.5, -0.5, 1], "MeshRenderer": {"mesh": "Quad", "materials": ["Materials/Unlit"]}})");
  // The fog begins 10 units from the camera and is full at 12. The camera stands at z = -10, so
  // the card at z = -2 is 8 away and stays white, while those at z = 1 are 11 away and halfway in:
  // white mixed evenly with red gives 255, 128, 128. The third card is as far off, but its
  // material takes no fog.
  Fog::Set(Fog{{1, 0, 0}, 10, 12});
  Draw();
  EXPECT_THAT(At(-0.5f, 0.5f), IsAbout(255, 255, 255));
  EXPECT_THAT(At(0.5f, 0.5f), IsAbout(255, 128, 128));
  EXPECT_THAT(At(0.5f, -0.5f), IsAbout(255, 255, 255));
}

TEST_F(Drawing, AnOutlineSurroundsItsModelAtOneWidthWhateverTheScale) {
  const Ref<Node> ball = Spawn(R"({"MeshRenderer": {"mesh": "Sphere"}})");
  // Changed on a copy, so that the loaded material, which other users share, keeps its own colour
  // and width.
  const Asset<Material> fill = Resources::Load<Material>("OutLine3D/Materials/OutlineFill")->Copy();
  fill->SetColor("_OutlineColor", {0, 1, 0});
  fill->SetFloat("_OutlineWidth", 64);  // a twentieth of the screen's height
  ball->GetComponent<MeshRenderer>()->SetSharedMaterials({Resources::Load<Material>("Materials/Unlit"),
                                                          Resources::Load<Material>("OutLine3D/Materials/OutlineMask"),
                                                          fill});
  // A twentieth of the height is 0.1 world units, so the ring has to reach from the radius to 0.1
  // beyond it for both sizes. The three probes lie just inside the ball, within the ring and past
  // it. A width that grew with the scale would fail one of the two rounds.
  for (const float radius : {0.25f, 0.75f}) {
    ball->SetLocalScale(Vec3(2 * radius));
    Draw();
    EXPECT_THAT(At(radius - 0.04f, 0), IsAbout(255, 255, 255));
    EXPECT_THAT(At(radius + 0.07f, 0), IsAbout(0, 255, 0));
    EXPECT_THAT(At(radius + 0.12f, 0), IsAbout(0, 0, 255));
  }

  // This card covers x from 0.5 up and stands nearer to the camera than the ball, whose radius is
  // 0.75 after the loop. The outline at 0.8 still shows through it, until the depth test set below
  // lets the card hide it.
  Spawn(R"({"position": [1, 0, -3], "MeshRenderer": {"mesh": "Quad", "materials": ["Materials/Unlit"]}})");
  Draw();
  EXPECT_THAT(At(0.8f, 0), IsAbout(0, 255, 0));
  fill->SetFloat("_ZTest", static_cast<float>(CompareFunction::LessEqual));
  Draw();
  EXPECT_THAT(At(0.8f, 0), IsAbout(255, 255, 255));

  const Asset<Mesh> mesh = ball->GetComponent<MeshRenderer>()->SharedMesh();
  // The outline pushes each vertex along the direction kept in this channel. With all of them
  // pointing up, the outline moves up as a whole: it shows above the ball, at 0.8, and is gone
  // below it, at -0.8.
  mesh->SetChannel3(std::vector(mesh->Positions().size(), kUp));
  Draw();
  EXPECT_THAT(At(0, 0.8f), IsAbout(0, 255, 0));
  EXPECT_THAT(At(0, -0.8f), IsAbout(0, 0, 255));
}

TEST_F(Drawing, TheBackgroundTakesShadowsAndAFailedLookOfItsOwn) {
  Spawn(R"({"rotation": [0, 45, 0], "Light": {}})");
  const auto ground = Spawn(R"({"scale": 2, "MeshRenderer": {"mesh": "Quad", "materials": ["Materials/Background"],
      "receiveShadows": true}})")
                          ->GetComponent<MeshRenderer>();
  // The light is turned 45 degrees, so a shadow moves one unit sideways for each unit of depth.
  // The box floats 0.6 in front of the ground, and the middle of its shadow falls at x = 0.6,
  // clear of the box itself, which ends at 0.2.
  const Ref<Node> box = Spawn(R"({"position": [0, 0, -0.6], "scale": 0.4, "MeshRenderer": {"mesh": "Cube"}})");
  Draw();
  EXPECT_LT(At(0.6f, 0).g, 200);
  EXPECT_EQ(At(-0.6f, 0).g, 255);

  // Carried back along the light, the box would now mark the ground at x = -0.6, so that is the
  // point to probe. The light reaches the ground first, and the green there must stay full.
  box->SetPosition({0, 0, 0.6f});
  Draw();
  EXPECT_EQ(At(-0.6f, 0).g, 255) << "what lies under the ground casts nothing on it";

  // The effect is set on a material of this renderer's own. The check on the loaded material at
  // the end shows that the change did not leak to others that use it.
  ground->OwnMaterial().SetFloat("_EffectAmount", 1);
  Draw();
  EXPECT_GT(At(0, 0).r, At(0, 0).g + 50);
  EXPECT_EQ(Resources::Load<Material>("Materials/Background")->GetFloat("_EffectAmount"), 0);
}

TEST_F(Drawing, FlatPaintIsClippedAndBlendedByItsMaterial) {
  const Asset<Material> gray = Resources::Load<Material>("Materials/Grayscale");
  const Asset<Material> additive = Resources::Load<Material>("Materials/Additive");
  Sheets sheets;
  // Clips are in pixels from the lower left corner, each covering a quarter of the 160 pixel
  // picture. Half red over the blue ground gives 128, 0, 128; the grey material turns red to 76 in
  // all channels; the additive one leaves the blue whole and gives 128, 0, 255. No clip covers the
  // upper right quarter, which stays blue.
  sheets.layers = {{{nullptr, nullptr, Rect{{0, 0}, {80, 80}}}, {1, 0, 0, 0.5f}},
                   {{nullptr, gray.get(), Rect{{80, 0}, {80, 80}}}, {1, 0, 0, 1}},
                   {{nullptr, additive.get(), Rect{{0, 80}, {80, 80}}}, {1, 0, 0, 0.5f}}};
  camera->AddOverlay({&sheets, sheets.Life()});
  for (const bool multisampling : {false, true}) {
    renderer->SetMultisampling(multisampling);
    Draw();
    EXPECT_THAT(At(-0.5f, -0.5f), IsAbout(128, 0, 128));
    EXPECT_THAT(At(0.5f, -0.5f), IsAbout(76, 76, 76));
    EXPECT_THAT(At(-0.5f, 0.5f), IsAbout(128, 0, 255));
    EXPECT_THAT(At(0.5f, 0.5f), IsAbout(0, 0, 255));

    // The picture read back is now 80 pixels wide, and the quarters have to meet at its middle.
    // Column 38, row 42 is just inside the lower left quarter, which holds the half red; column
    // 42, row 38 is just inside the empty upper right one.
    renderer->Draw({{40, 40}, {80, 80}});
    const Bitmap boxed = renderer->ReadPixels();
    EXPECT_NEAR(boxed.At(38, 42).r, 128, 2) << "clips follow the viewport";
    EXPECT_EQ(boxed.At(42, 38).r, 0);
  }
}

TEST_F(Drawing, ATextureShowsWhatIsWrittenToItWithoutADarkFringe) {
  Texture texture(Bitmap(2, 2));
  Sheets sheets;
  sheets.layers = {{{&texture}, kWhite}};
  camera->AddOverlay({&sheets, sheets.Life()});
  // Draws once before the write, so the texture is already on the device and the change has to
  // reach it there.
  Draw();
  // Column 0, row 1 is the lower left pixel. Midway between it and its clear neighbour the filter
  // gives half coverage, which must be half white over blue: 128, 128, 255. Mixing in the
  // neighbour's black without regard to alpha would give about 64, 64, 191, the dark fringe.
  texture.Write(0, 1, Bitmap(1, 1, {255, 255, 255, 255}));
  Draw();
  EXPECT_THAT(At(-0.9f, -0.9f), IsAbout(255, 255, 255));
  EXPECT_THAT(At(0, -0.9f), IsAbout(128, 128, 255));
  EXPECT_THAT(At(-0.9f, 0.9f), IsAbout(0, 0, 255));
}

TEST_F(Drawing, AWhitePictureShowsItsAlphaAndThenTheColoursWrittenToIt) {
  Texture texture(Bitmap(2, 2, {255, 255, 255, 128}));
  Sheets sheets;
  sheets.layers = {{{&texture}, kWhite}};
  camera->AddOverlay({&sheets, sheets.Life()});
  Draw();
  EXPECT_THAT(At(0, 0), IsAbout(128, 128, 255));

  // This write leaves every pixel white and changes one alpha alone; the next one brings the first
  // real colour. After each, the pixels not written must keep their white and their own alpha, so
  // half covered ones still read 128, 128, 255.
  texture.Write(0, 0, Bitmap(1, 1, {255, 255, 255, 255}));
  Draw();
  EXPECT_THAT(At(-0.9f, 0.9f), IsAbout(255, 255, 255));
  EXPECT_THAT(At(0.9f, 0.9f), IsAbout(128, 128, 255));

  texture.Write(1, 1, Bitmap(1, 1, {255, 0, 0, 255}));
  Draw();
  EXPECT_THAT(At(0.9f, -0.9f), IsAbout(255, 0, 0));
  EXPECT_THAT(At(-0.9f, 0.9f), IsAbout(255, 255, 255));
  EXPECT_THAT(At(-0.9f, -0.9f), IsAbout(128, 128, 255));
}

TEST_F(Drawing, APictureWhiteButForItsLastPixelsShowsTheirColour) {
  // Past the first thousand pixels, which are read in one go.
  Bitmap bitmap(40, 40, {255, 255, 255, 255});
  // Only the last four by four block is red. Its first pixel is number 36 * 40 + 36 = 1476, and
  // the last row and column are probed at 0.97, which falls on pixel 39 of 40.
  for (int y = 36; y < 40; ++y) {
    for (int x = 36; x < 40; ++x) bitmap.At(x, y) = {255, 0, 0, 255};
  }
  Texture texture(std::move(bitmap));
  Sheets sheets;
  sheets.layers = {{{&texture}, kWhite}};
  camera->AddOverlay({&sheets, sheets.Life()});
  Draw();
  EXPECT_THAT(At(0.97f, -0.97f), IsAbout(255, 0, 0));
  EXPECT_THAT(At(-0.9f, 0.9f), IsAbout(255, 255, 255));
}

TEST_F(Drawing, PicturesFirstDrawnInOneFrameEachShowTheirOwn) {
  // Sixteen squares of their own colours and sizes, in a grid of four by four cells.
  constexpr int kCells = 4;
  // Neighbouring numbers differ by 16 in red and green and by all of blue, well past the tolerance
  // of 6, so a square that shows another's picture is caught. Number 5, for example, is 80, 175,
  // 255.
  const auto colorOf = [](int i) { return glm::ivec3(16 * i, 255 - 16 * i, i % 2 * 255); };
  // Owns the textures, since the tiles hold only plain pointers to them.
  std::vector<Asset<Texture>> pictures;
  Tiles tiles;
  for (int i = 0; i < kCells * kCells; ++i) {
    const glm::ivec3 color = colorOf(i);
    const int side = 20 + 37 * i;
    pictures.push_back(Texture::Decode(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">
        <rect width="{0}" height="{0}" fill="#{1:02X}{2:02X}{3:02X}"/></svg>)",
                                                   side, color.r, color.g, color.b),
                                       "Square.svg"));
    // The integer division picks the row. Square 5 lies in column 1, row 1, so its corner is at
    // -0.5, -0.5 and its side is 0.5; the loop below finds its centre at -0.25, -0.25.
    tiles.cells.push_back(
        {pictures.back().get(), Rect{Vec2(i % kCells, i / kCells) / float(kCells) * 2.f - 1.f, Vec2(2.f / kCells)}});
  }
  camera->AddOverlay({&tiles, tiles.Life()});
  Draw();
  for (int i = 0; i < kCells * kCells; ++i) {
    const Vec2 center = Vec2(i % kCells + 0.5f, i / kCells + 0.5f) / float(kCells) * 2.f - 1.f;
    const glm::ivec3 color = colorOf(i);
    EXPECT_THAT(At(center.x, center.y), IsAbout(color.r, color.g, color.b)) << "square " << i;
  }
}

TEST_F(Drawing, PicturesToComeAreHeldAndBroughtUpInFramesThatBringUpNoneOfTheirOwn) {
  const TemporaryFolder cache;
  RasterCache::Start(cache.Path());
  const auto square = [](std::string_view color) {
    return Texture::Decode(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200">
        <rect width="300" height="200" fill="{}"/></svg>)",
                                       color),
                           "Square.svg");
  };
  // Pixels for each unit of a picture: 160 / 1280 = 0.125. Pictures for flat paint are kept at
  // this density and those for meshes at kMeshZoom times it, so the two can be told apart below.
  const float density = static_cast<float>(kSide) / 1280;
  const Asset<Texture> own = square("#FF0000"), onMesh = square("#00FF00"), flat = square("#FF00FF");
  Asset<Texture> released = square("#FFFF00");
  const Asset<Texture> twin = square("#FFFF00");  // shares its rasterisation in the cache
  DrawSoon(onMesh, /*onMesh=*/true);
  DrawSoon(released, /*onMesh=*/false);
  DrawSoon(flat, /*onMesh=*/false);
  DrawSoon(onMesh, /*onMesh=*/true);
  // Once the test lets go of its own reference, only the queue of pictures to come can keep this
  // one alive. The weak pointer shows when the queue takes hold and when it lets go.
  const std::weak_ptr<const Texture> held = released;
  released.reset();
  Tiles tiles;
  tiles.cells = {{own.get(), Rect{{-1, -1}, {1, 1}}}};
  camera->AddOverlay({&tiles, tiles.Life()});
  Draw();  // brings its own up
  EXPECT_TRUE(own->IsKeptAt(density));
  EXPECT_FALSE(onMesh->IsKeptAt(density * SvgPicture::kMeshZoom));
  ASSERT_FALSE(held.expired()) << "held until it is up";
  Draw();
  EXPECT_TRUE(onMesh->IsKeptAt(density * SvgPicture::kMeshZoom)) << "the first named comes first";
  // A light frame brings up at least one, and as many as a few milliseconds allow.
  for (int frame = 0; frame < 2 && !flat->IsKeptAt(density); ++frame) Draw();
  EXPECT_TRUE(flat->IsKeptAt(density));
  EXPECT_FALSE(flat->IsKeptAt(density * SvgPicture::kMeshZoom));
  EXPECT_TRUE(twin->IsKeptAt(density)) << "brought up, though nothing else held it";
  EXPECT_TRUE(held.expired()) << "and let go once up";
  EXPECT_THAT(At(-0.5f, -0.5f), IsAbout(255, 0, 0));
  EXPECT_THAT(At(0.5f, 0.5f), IsAbout(0, 0, 255)) << "and drawing nothing more";
}

TEST_F(Drawing, ALaterRunUploadsTheMipmapsThatTheDeviceMadeAndShowsTheSame) {
  // Stripes of two pixels at the picture's size, which only its smaller levels blend, one drawn at a sixth of its size
  // and one at three quarters.
  std::string stripes;
  // The picture is 1024 units wide and is rasterised at 0.125, so to 128 pixels; a stripe of 16
  // units becomes 2 pixels.
  for (int i = 0; i < 64; i += 2)
    stripes += fmt::format(R"(<rect x="{}" width="16" height="1024" fill="#00FF00"/>)", 16 * i);
  const Asset<Texture> texture = Texture::Decode(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="1024"><rect width="1024" height="1024"
      fill="#FF00FF"/>)" +
          stripes + "</svg>",
      "Stripes.svg");
  Tiles tiles;
  // At 80 pixels a unit the copies are 20 and 96 pixels wide, made from 128. The small one has to
  // read a smaller level, while the large one reads the full size, which lets the checks below
  // tell the two apart.
  tiles.cells = {{texture.get(), Rect{{-0.9f, -0.9f}, {0.25f, 0.25f}}},
                 {texture.get(), Rect{{-0.2f, -0.2f}, {1.2f, 1.2f}}}};
  camera->AddOverlay({&tiles, tiles.Life()});
  const TemporaryFolder cache;
  RasterCache::Start(cache.Path());
  // Plays one run of the program: a new renderer has nothing on the device and must bring the
  // picture up again, while the texture object and the cache folder live on. The first frame is
  // returned, after checking that the second looks the same.
  const auto run = [&] {
    renderer.emplace();
    renderer->SetMultisampling(false);
    Draw();
    const Bitmap first = picture;
    Draw();  // brings nothing new up, so reads the levels back
    EXPECT_EQ(picture, first);
    return first;
  };
  const glm::ivec2 size(128, 128);  // at this window's 160 pixels to 1280 units
  // Pixels of all levels below the full size, from 64 by 64 down to one: 5461. They are kept end
  // to end as a bitmap of a single row, and the full size is not among them.
  const std::size_t levels = 64 * 64 + 32 * 32 + 16 * 16 + 8 * 8 + 4 * 4 + 2 * 2 + 1;
  const Bitmap made = run();
  const std::optional<Bitmap> kept = texture->KeptMipmaps(GpuTexture::DeviceName(), size, levels);
  ASSERT_TRUE(kept);
  // Kept levels belong to the device that made them, so another name finds none.
  EXPECT_FALSE(texture->KeptMipmaps("another device;", size, levels));

  EXPECT_EQ(run(), made) << "from the levels kept";
  // Puts red in place of the kept levels. Red in the small copy then proves that the run uploaded
  // them instead of making its own, and the large copy must be as before. At(0.5, 0.5) is column
  // 120, row 40 of the first picture.
  texture->KeepMipmaps(GpuTexture::DeviceName(), size, Bitmap(static_cast<int>(levels), 1, {255, 0, 0, 255}));
  run();
  EXPECT_THAT(At(-0.8f, -0.8f), IsAbout(255, 0, 0)) << "the small copy reads a level kept";
  EXPECT_EQ(glm::ivec3(At(0.5f, 0.5f)), glm::ivec3(made.At(120, 40).r, made.At(120, 40).g, made.At(120, 40).b));

  // Damaged, they are made anew and kept again.
  for (const auto& entry : std::filesystem::directory_iterator(cache.Path())) {
    // One byte short is enough to make a file unusable. The run has to notice, show the right
    // picture all the same and leave levels in the cache equal to the first ones.
    std::filesystem::resize_file(entry.path(), std::filesystem::file_size(entry.path()) - 1);
  }
  EXPECT_EQ(run(), made);
  EXPECT_EQ(texture->KeptMipmaps(GpuTexture::DeviceName(), size, levels), kept);
  RasterCache::Start({});
  EXPECT_EQ(run(), made) << "without a cache";
  EXPECT_THAT(Errors::Take(), testing::IsEmpty());
}

TEST_F(Drawing, ParticlesAndWantedDebugLinesAreSeen) {
  Spawn(R"({"position": [0, 0.5, 0], "rotation": [90, 0, 0],
      "ParticleSystem": {"bursts": [{"count": 1}], "size": 0.4, "colors": ["#FF0000"]}})");
  Step();
  // Drawn once, the line stays for each frame until the next Step. It is there in the first frame
  // too, but does not show, because debug lines are off until they are asked for.
  DebugLines::Draw({-1, 0, 0}, {1, 0, 0}, kWhite);
  Draw();
  EXPECT_THAT(At(0.15f, 0.65f), IsAbout(255, 0, 0));
  EXPECT_THAT(At(0, 0), IsAbout(0, 0, 255));
  renderer->SetShowDebugLines(true);
  Draw();
  EXPECT_THAT(At(0, 0), IsAbout(255, 255, 255));
  Step();
  Draw();
  EXPECT_THAT(At(0, 0), IsAbout(0, 0, 255));
}

TEST_F(Drawing, ABrokenShaderIsReportedOnceByItsFile) {
  assets.Write("Shaders/Bad.glsl", "void main() { nonsense }");
  assets.Write("Shaders/Bad.shader.json", R"({"source": "Shaders/Bad"})");
  assets.Write("Bad.material.json", R"({"shader": "Bad"})");
  Ref<Node> cube = Spawn(R"({"MeshRenderer": {"mesh": "Cube", "materials": ["Bad"]}})");
  Draw();
  Draw();
  EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("Bad.glsl")));

  // The program is kept for the shader's next load.
  const std::weak_ptr<Shader> shader = Shader::Find("Bad");
  cube->Destroy();
  Step();
  Resources::ReleaseUnused();
  ASSERT_TRUE(shader.expired());
  Draw();
  Spawn(R"({"MeshRenderer": {"mesh": "Cube", "materials": ["Bad"]}})");
  Draw();
  EXPECT_THAT(Errors::Take(), testing::IsEmpty());
}

/// A second context of the test's device, on a hidden window of its own, as the host makes one.
class SpareWindow : public SpareContext {
 public:
  /// Sets `made` once it is made current.
  explicit SpareWindow(std::atomic<bool>& made) : _made(made) {
    // SDL_GL_CreateContext makes the new context current, so the caller's window and context are
    // noted first and put back afterwards. Otherwise the renderer's later calls would go to the
    // spare one.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    _window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (_window) _context = SDL_GL_CreateContext(_window);
    SDL_GL_MakeCurrent(window, context);
  }
  ~SpareWindow() override {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
  }
  bool MakeCurrent() override {
    _made = SDL_GL_MakeCurrent(_window, _context) == 0;
    return _made;
  }
  // A context can be current on only one thread at a time, so it has to be let go before another
  // thread takes it up.
  void Release() override { SDL_GL_MakeCurrent(_window, nullptr); }

 private:
  // Atomic because a drawing thread may set it while the test's thread waits on it. It is a
  // reference, so the flag has to outlive this object.
  std::atomic<bool>& _made;
  SDL_Window* _window = nullptr;
  SDL_GLContext _context = nullptr;
};

/// One that cannot be made current.
struct UnusableContext : SpareContext {
  bool MakeCurrent() override { return false; }
  void Release() override {}
};

/// A picture in each of many sets of states: meshes with and without a texture, shadows, an outline, and flat paint.
class DrawingAhead : public Drawing {
 protected:
  void SetUp() override {
    Drawing::SetUp();
    Spawn(R"({"rotation": [0, 45, 0], "Light": {}})");
    Spawn(R"({"scale": 2, "MeshRenderer": {"mesh": "Quad", "materials": ["Materials/Background"],
        "receiveShadows": true}})");
    Spawn(R"({"position": [0, 0, -0.6], "scale": 0.4, "MeshRenderer": {"mesh": "Cube",
        "materials": ["Materials/Matte", "OutLine3D/Materials/OutlineMask", "OutLine3D/Materials/OutlineFill"]}})");
    sheets.layers = {{{&texture, nullptr, Rect{{0, 0}, {80, 80}}}, {1, 1, 1, 0.5f}},
                     {{nullptr, Resources::Load<Material>("Materials/Additive").get()}, {0, 1, 0, 0.25f}}};
    camera->AddOverlay({&sheets, sheets.Life()});
  }
  // This body runs before the members are destroyed, so the cache is turned off while the
  // temporary folder that it may point to still exists.
  ~DrawingAhead() override { RasterCache::Start({}); }

  /// Draws a run's first frame with a renderer that keeps its sets in `place`.
  Bitmap FirstFrameOfARun(const std::filesystem::path& place, const SpareContextMaker& makeSpare = {}) {
    // The folder reaches the renderer only through the cache, not as an argument, so the cache has
    // to be started before the renderer is built.
    RasterCache::Start(place);
    renderer.emplace(makeSpare);
    renderer->SetMultisampling(false);
    Draw();
    return picture;
  }

  /// How many sets a run that keeps them in `place` would draw ahead.
  static std::size_t Kept(const std::filesystem::path& place) {
    // Reads the folder afresh, as a new run would, and counts without drawing. The tests end their
    // renderer before they call this.
    GpuCache cache;
    return FirstDraws(cache, place).Pending();
  }

  // Declared before the sheets, which point to it, so that it outlives them.
  Texture texture{Bitmap(3, 3, {200, 100, 50, 255})};
  Sheets sheets;
  TemporaryFolder cache;
};

TEST_F(DrawingAhead, SetsMetAreKeptAndDrawnAheadInALaterRunWhereNothingShows) {
  const Bitmap fresh = FirstFrameOfARun(cache.Path());
  renderer.reset();
  const std::size_t kept = Kept(cache.Path());
  EXPECT_GE(kept, 6u) << "shadows, two meshes, the outline's two steps, two kinds of flat paint";

  // A later frame meets one more set, and a later run draws it ahead a frame after the first.
  EXPECT_EQ(FirstFrameOfARun(cache.Path()), fresh);
  texture.Write(0, 0, Bitmap(1, 1, {200, 100, 50, 255}));  // read without mipmaps from now on
  Draw();
  const Bitmap written = picture;
  renderer.reset();
  EXPECT_EQ(Kept(cache.Path()), kept + 1);

  {
    // Goes through a later run by hand. MakeFirstFrames makes what the first frame met, and the
    // one set that came up in a later frame stays pending for MakeSome.
    GpuCache gpu;
    FirstDraws ahead(gpu, cache.Path());
    ahead.MakeFirstFrames();
    EXPECT_EQ(ahead.Pending(), 1u);
    renderer.emplace();
    renderer->SetMultisampling(false);
    Draw();
    const DrawTarget window{0, {0, 0}, {kSide, kSide}};
    // The second argument is when the frame began. Put back by the whole budget, it leaves no time
    // for any set; a frame that begins now has time for the last one, and the window's pixels must
    // not change by it.
    ahead.MakeSome(window, FirstDraws::Clock::now() - FirstDraws::kBudget);
    EXPECT_EQ(ahead.Pending(), 1u) << "a frame that has spent the budget makes none";
    ahead.MakeSome(window, FirstDraws::Clock::now());
    EXPECT_EQ(ahead.Pending(), 0u);
    EXPECT_EQ(renderer->ReadPixels(), picture);
    renderer.reset();
  }
  EXPECT_EQ(FirstFrameOfARun(cache.Path()), written);
  EXPECT_THAT(Errors::Take(), testing::IsEmpty());
}

TEST_F(DrawingAhead, ADamagedStaleOrUnwritableFileChangesNothingButSpeed) {
  const Bitmap fresh = FirstFrameOfARun({});
  renderer.reset();
  assets.Write("Shaders/Bad.glsl", "void main() { nonsense }");
  assets.Write("Shaders/Bad.shader.json", R"({"source": "Shaders/Bad"})");
  assets.Write("Bad.material.json", R"({"shader": "Bad"})");
  const std::string file(FirstDraws::kFileName);
  const struct {
    const char* what;
    std::string place;
    // Empty where no file is written beforehand. The case that is not text gives its length of 4,
    // because it begins with a zero byte, at which a plain C string would end.
    std::string text;
  } cases[] = {
      {"missing", "new", ""},
      {"cut short", "cut", R"([{"shader": "{\"source\":\"Shaders/Flat\"}", "features": {"textu)"},
      {"not a list", "other", R"({"shader": 12})"},
      {"not text", "binary", std::string("\0\xff\x01[", 4)},
      {"stale", "stale", R"([{"shader": "{\"source\":\"Shaders/Gone\"}", "state": {"layout": 7, "depthTest": 99}},
                             {"shader": "{\"source\":\"Shaders/Bad\"}", "frame": 0}, {"shader": "{}"}])"},
      {"unwritable", "blocked", ""},
  };
  for (const auto& c : cases) {
    const std::filesystem::path place = cache.Path() / c.place;
    if (!c.text.empty()) cache.Write(std::filesystem::path(c.place) / file, c.text);
    // With a file of that name in the way, the folder cannot be made and nothing can be kept. The
    // picture must still be right and no error reported, and the count of kept sets is left out
    // for this case.
    if (std::string_view(c.what) == "unwritable") cache.Write(c.place, "a file where the folder would be");
    EXPECT_EQ(FirstFrameOfARun(place), fresh) << c.what;
    renderer.reset();
    EXPECT_THAT(Errors::Take(), testing::IsEmpty()) << c.what;
    if (std::string_view(c.what) != "unwritable") {
      EXPECT_GE(Kept(place), 6u) << c.what << ": written anew";
    }
  }

  // A shader that the file named, and that did not compile ahead, is still reported where it is drawn.
  FirstFrameOfARun(cache.Path() / "stale");
  Spawn(R"({"MeshRenderer": {"mesh": "Cube", "materials": ["Bad"]}})");
  Draw();
  EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("Bad.glsl")));
}

TEST_F(DrawingAhead, EverySetThatARunMeetsIsNamedByItsPass) {
  std::set<std::tuple<std::string, std::string, std::string>> named;
  // A set is identified by its shader text and by the JSON of its features and state, so that sets
  // read back from a run's file can be compared as plain strings.
  for (const NamedSet& set : SetsOfThePasses()) named.emplace(set.source, ToJson(set.features), ToJson(set.state));
  // Put first, so it lies under the other layers and hides none of them.
  sheets.layers.insert(sheets.layers.begin(), {{&texture}, kWhite});  // opaque, so drawn without blending
  FirstFrameOfARun(cache.Path());
  texture.Write(0, 0, Bitmap(1, 1, {200, 100, 50, 255}));  // read without mipmaps from now on
  Draw();
  renderer.reset();

  struct Met {
    std::string shader;
    ShaderFeatures features;
    DrawState state;
    void Fields(FieldList& fields) { ADD_FIELDS(fields, shader, features, state); }
  };
  std::vector<Met> met;
  ReadValue(met, JsonDocument(ReadWholeFile(cache.Path() / FirstDraws::kFileName)).In());
  ASSERT_GE(met.size(), 8u);
  for (const auto& [definition, features, state] : met) {
    // The file holds each shader's definition as JSON inside a string, which is why it is parsed a
    // second time before its program text can be compared.
    Shader shader;
    ReadValue(shader, JsonDocument(definition).In());
    EXPECT_TRUE(named.contains({ProgramText(shader, features).first, ToJson(features), ToJson(state)}))
        << definition << " " << ToJson(features) << " " << ToJson(state);
  }
}

TEST_F(DrawingAhead, ASecondContextThatDrawsOrFailsChangesNothingButSpeed) {
  const Bitmap fresh = FirstFrameOfARun({});
  renderer.reset();
  // Named, and left out quietly on the side; a real draw still reports it.
  assets.Write("Shaders/Bad.glsl", "void main() { nonsense }");
  assets.Write("Shaders/Bad.shader.json", R"({"source": "Shaders/Bad"})");
  assets.Write("Bad.material.json", R"({"shader": "Bad"})");

  // Where no spare context can be made current, the frame must come out the same without the
  // side's help.
  EXPECT_EQ(FirstFrameOfARun({}, [] { return std::make_unique<UnusableContext>(); }), fresh);
  renderer.reset();
  std::atomic<bool> made = false;
  int spares = 0;
  const auto makeSpare = [&] {
    ++spares;
    return std::make_unique<SpareWindow>(made);
  };
  EXPECT_EQ(FirstFrameOfARun({}, makeSpare), fresh);
  EXPECT_EQ(spares, DrawsAside::SetThreads() + 1) << "and one for the mipmaps";
  // Waits up to a second, in steps of 10 ms, for a side thread to take up its context; how soon
  // that happens is up to the scheduler.
  for (int i = 0; i < 100 && !made; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(made);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // into the middle of its draws
  Draw();
  EXPECT_EQ(picture, fresh);
  EXPECT_THAT(Errors::Take(), testing::IsEmpty());
  Spawn(R"({"MeshRenderer": {"mesh": "Cube", "materials": ["Bad"]}})");
  Draw();
  EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("Bad.glsl")));
  renderer.reset();  // stops it midway

  // A run that remembers sets draws them ahead itself, and leaves the second context alone.
  FirstFrameOfARun(cache.Path());
  renderer.reset();
  ASSERT_GE(Kept(cache.Path()), 6u);
  spares = 0;
  FirstFrameOfARun(cache.Path(), makeSpare);
  EXPECT_EQ(spares, 0);
  renderer.reset();
  // The cube with the broken shader is still in the scene, so the last runs may have reported it
  // again. Those reports are expected and are cleared here.
  Errors::Take();
}

TEST_F(DrawingAhead, TheSideDrawsEachSetThatCompilesWhereNothingShows) {
  const Bitmap fresh = FirstFrameOfARun({});
  // Some of the plain paint's, drawn in both forms, and the first of another interface shader.
  const std::vector<NamedSet> all = SetsOfThePasses();
  // The plain paint's sets come first and are drawn in both forms, so the first set that is not
  // marks another shader. The check for at least 8 before it makes sure that the eight copied
  // below are all of the first kind.
  const auto other = std::ranges::find(all, false, &NamedSet::inBothForms);
  ASSERT_NE(other, all.end());
  ASSERT_GE(other - all.begin(), 8);
  std::vector<NamedSet> sets(all.begin(), all.begin() + 8);
  sets.push_back(*other);
  NamedSet bad = sets.front();
  bad.source = "void main() { nonsense }";
  // A broken set goes second and another last, one in both forms and one in a single form. Of the
  // 11 sets the 9 good ones must be counted as drawn, so a failure neither counts nor stops those
  // after it.
  sets.insert(sets.begin() + 1, bad);
  sets.push_back(bad);
  sets.back().inBothForms = false;

  SDL_Window* window = SDL_GL_GetCurrentWindow();
  SDL_GLContext context = SDL_GL_GetCurrentContext();
  std::atomic<bool> made = false;
  SpareWindow side(made);
  ASSERT_TRUE(side.MakeCurrent());
  SetsInTurn inTurn(sets);
  EXPECT_EQ(DrawsAside::Run(inTurn, DrawTarget{0, {0, 0}, {1, 1}}), sets.size() - 2);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_FALSE(inTurn.Take()) << "all taken";
  std::stop_source stop;
  // Stopped before it starts, so the run has to return at once with no set drawn, although sets
  // are waiting.
  stop.request_stop();
  SetsInTurn again(sets);
  EXPECT_EQ(DrawsAside::Run(again, DrawTarget{0, {0, 0}, {1, 1}}, stop.get_token()), 0u);
  side.Release();
  SDL_GL_MakeCurrent(window, context);

  Draw();
  EXPECT_EQ(picture, fresh);
  EXPECT_THAT(Errors::Take(), testing::IsEmpty());
}

TEST(SetsInTurn, EachIsTakenOnceAndAWaitEndsWhenTheFirstAreDoneOrNoTakerIsLeft) {
  // The 2 is the number of takers, matched by the two calls of Leave at the end.
  SetsInTurn sets({{.source = "a"}, {.source = "b"}, {.source = "c"}}, 2);
  const NamedSet* first = sets.Take();
  const NamedSet* second = sets.Take();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->source + second->source + sets.Take()->source, "abc");
  EXPECT_FALSE(sets.Take());

  // Only the second is done, so a wait for the first two must run out: what counts is that both
  // are finished, not how many were taken.
  sets.Done(*second);
  EXPECT_FALSE(sets.WaitForFirst(2, std::chrono::milliseconds(10)));
  // Finishes the missing set from another thread after 20 ms. The wait is allowed 10 seconds and
  // has to end in under 5, which shows that it is woken by Done and does not sleep out its time.
  std::jthread drawer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    sets.Done(*first);
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(sets.WaitForFirst(2, std::chrono::seconds(10)));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_FALSE(sets.WaitForFirst(3, std::chrono::milliseconds(10)));

  // Once both takers have left, the third will not be drawn: no waiting for it.
  sets.Leave();
  sets.Leave();
  const auto later = std::chrono::steady_clock::now();
  EXPECT_FALSE(sets.WaitForFirst(3, std::chrono::seconds(10)));
  EXPECT_LT(std::chrono::steady_clock::now() - later, std::chrono::seconds(5));
}

TEST(PicturesForMipmaps, ATakeWaitsForAPictureAndEndsOnceClosedAndEmptyOrStopped) {
  PicturesForMipmaps pictures;
  std::stop_source stop;
  std::vector<std::optional<std::pair<std::string, glm::ivec2>>> taken;
  std::jthread taker([&] {
    // The first take waits about 20 ms for the picture, the second is waiting when the stop comes,
    // and the third starts after it. The last two give nothing. The vector belongs to the taker's
    // thread until the join, and is read only after that.
    for (int i = 0; i < 3; ++i) taken.push_back(pictures.Take(stop.get_token()));
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  pictures.Add("<svg/>", {4, 2});
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  stop.request_stop();
  taker.join();
  ASSERT_EQ(taken.size(), 3u);
  EXPECT_EQ(taken[0], std::pair(std::string("<svg/>"), glm::ivec2(4, 2)));
  EXPECT_FALSE(taken[1]);
  EXPECT_FALSE(taken[2]);

  pictures.Add("<svg/>", {8, 8});
  // Closing does not drop what is already there: the next take still gets the picture, and the one
  // after it returns empty without waiting.
  pictures.Close();
  EXPECT_TRUE(pictures.Take());
  EXPECT_FALSE(pictures.Take()) << "closed, it waits no more";
}

TEST_F(Drawing, TheSideMakesTheMipmapsOfPicturesInTheCacheAsTheRendererWouldAndItUploadsThem) {
  // Stripes of two pixels at the picture's size, which only its smaller levels blend, drawn at a sixth of its size and
  // at three quarters.
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="1024"><rect width="1024"
      height="1024" fill="#FF00FF" fill-opacity="0.8"/>)";
  for (int i = 0; i < 64; i += 2)
    svg += fmt::format(R"(<rect x="{}" width="16" height="1024" fill="#00FF00"/>)", 16 * i);
  svg += "</svg>";
  const Asset<Texture> texture = Texture::Decode(svg, "Stripes.svg");
  Tiles tiles;
  tiles.cells = {{texture.get(), Rect{{-0.9f, -0.9f}, {0.25f, 0.25f}}},
                 {texture.get(), Rect{{-0.2f, -0.2f}, {1.2f, 1.2f}}}};
  camera->AddOverlay({&tiles, tiles.Life()});
  const glm::ivec2 size(128, 128);  // at this window's 160 pixels to 1280 units
  const std::size_t levels = 64 * 64 + 32 * 32 + 16 * 16 + 8 * 8 + 4 * 4 + 2 * 2 + 1;
  const auto run = [&](const std::filesystem::path& cache) {
    RasterCache::Start(cache);
    renderer.emplace();
    renderer->SetMultisampling(false);
    Draw();
    return picture;
  };
  const TemporaryFolder byRenderer;
  // The reference: what the renderer itself makes and keeps, with no help from the side. The
  // levels made by the side are later compared with these for equality.
  const Bitmap made = run(byRenderer.Path());
  Draw();  // brings nothing new up, so reads the levels back
  const std::optional<Bitmap> keptByRenderer = texture->KeptMipmaps(GpuTexture::DeviceName(), size, levels);
  ASSERT_TRUE(keptByRenderer);
  renderer.reset();

  // As the warm-up leaves the cache: the picture is there, and its mipmaps are not.
  const TemporaryFolder bySide;
  RasterCache::Start(bySide.Path());
  // Puts the picture in the new cache at the same density, 0.125, without a renderer, so no
  // mipmaps are kept with it.
  texture->Rasterise(kSide / 1280.f);
  PicturesForMipmaps pictures;
  pictures.Add(svg, size);
  pictures.Add(svg, {64, 64});  // a size that the cache does not hold
  // Cannot be parsed as a picture, and has to be passed over without an error or a halt, since one
  // more follows it.
  pictures.Add("<svg", {8, 8});
  pictures.Add(svg, size);  // once they are kept, nothing
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  SDL_GLContext context = SDL_GL_GetCurrentContext();
  std::atomic<bool> isCurrent = false;
  SpareWindow side(isCurrent);
  ASSERT_TRUE(side.MakeCurrent());
  // MakeMipmaps runs on this very thread and takes pictures until the queue is closed and empty.
  // Left open, it would wait for a picture that nobody could add.
  pictures.Close();
  DrawsAside::MakeMipmaps(pictures);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  side.Release();
  SDL_GL_MakeCurrent(window, context);
  EXPECT_FALSE(pictures.Take()) << "all taken";
  EXPECT_EQ(texture->KeptMipmaps(GpuTexture::DeviceName(), size, levels), keptByRenderer);
  EXPECT_FALSE(texture->KeptMipmaps(GpuTexture::DeviceName(), {64, 64}, 32 * 32 + 16 * 16 + 8 * 8 + 4 * 4 + 2 * 2 + 1));

  // The renderer uploads them: kept levels of another colour show in the small copy.
  EXPECT_EQ(run(bySide.Path()), made);
  texture->KeepMipmaps(GpuTexture::DeviceName(), size, Bitmap(static_cast<int>(levels), 1, {255, 0, 0, 255}));
  run(bySide.Path());
  EXPECT_THAT(At(-0.8f, -0.8f), IsAbout(255, 0, 0));
  renderer.reset();
  RasterCache::Start({});
  EXPECT_THAT(Errors::Take(), testing::IsEmpty());
}

TEST_F(DrawingAhead, ASetIsForgottenAfterRunsThatDoNotMeetIt) {
  FirstFrameOfARun(cache.Path());
  renderer.reset();
  const std::size_t kept = Kept(cache.Path());
  sheets.layers.clear();
  // Makes one run fewer than are remembered, none of which meets the flat paint. If 3 were
  // remembered, two such runs would keep its sets and the third, made after the loop, would drop
  // them.
  for (int run = 1; run < FirstDraws::kRunsRemembered; ++run) {
    FirstFrameOfARun(cache.Path());
    renderer.reset();
  }
  EXPECT_EQ(Kept(cache.Path()), kept) << "the meshes are met in every run, the flat paint in none since the first";
  FirstFrameOfARun(cache.Path());
  renderer.reset();
  // The two that go are those of the two flat layers cleared above; the sets of the meshes and the
  // outline were met in every run and stay.
  EXPECT_EQ(Kept(cache.Path()), kept - 2);
}

}  // namespace
}  // namespace shelvora
