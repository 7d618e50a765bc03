/*
 * Plays one level until its pile has settled, then in each round takes two pictures of the same
 * frame: the full screen, and the screen without the cameras that draw above the pile. CutOf
 * projects a good's mesh to find its rectangle, the side it shows and how much of it a finger
 * reaches. Where the two pictures differ inside that rectangle, the good is dropped; otherwise the
 * crop is saved and gets a line in the list. The pictures, projections and touch tests have to
 * agree, so nothing may step the driver between them.
 */
#include "crops/pile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "data/config/config_manager.h"
#include "drive/level_player.h"
#include "drive/scripted/temporary_folder.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "puzzle/game.h"
#include "puzzle/game_mgr.h"
#include "puzzle/touch/finger_touch_mgr.h"

namespace shelvora::crops {
namespace {

// Counted in driver steps, which move the clock by 1/60 second: 3600 are one minute.
constexpr int kPatienceFrames = 3600;
// Five seconds, waited out in full, since nothing here detects that the goods have come to rest.
constexpr int kSettlingFrames = 300;
/// Around the good's drawn bounds, in pixels.
constexpr int kMargin = 6;

/// The side that faces the camera, by the model's own axes. A good is modelled upright with its front towards +z, and
/// read into the scene's left-handed space, where that front lies towards -z. A mirrored twin swaps left and right.
constexpr const char* kSides[] = {"right", "left", "top", "bottom", "back", "front"};

// The condition is tested before a step, so one that already holds costs no frame. It gets a last
// test after the 3600th step before this throws.
void StepUntil(drive::Driver& driver, std::string_view what, const std::function<bool()>& condition) {
  for (int frame = 0; !condition(); ++frame) {
    if (frame == kPatienceFrames) throw std::runtime_error(fmt::format("waited in vain for {}", what));
    driver.Step();
  }
}

// Empty when no shown button matches, and also when the button has no pixel to reach it by, so
// waiting on this waits for a button that can be tapped.
std::optional<Vec2> WhereToTap(std::string_view name) {
  const drive::ShownUi ui = drive::ReadShownUi();
  const drive::ShownButton* button = ui.FindButton(name);
  return button ? drive::ReachingPixel(*button) : std::nullopt;
}

struct Cut {
  Rect pixels;  ///< From the top left of the screen.
  const char* side;
  float visible;  ///< The share of its surface towards the camera that a finger would reach.
};

/// None for a good partly off the screen.
std::optional<Cut> CutOf(const Element& element, const Camera& camera) {
  const Ref<Node> model = element.Self()->Find(Element::kModelName);
  const Ref<MeshRenderer> renderer = model ? model->GetComponent<MeshRenderer>() : nullptr;
  if (!renderer || !renderer->SharedMesh()) return std::nullopt;
  const Mesh& mesh = *renderer->SharedMesh();
  const Mat4& world = model->WorldMatrix();
  const Vec3 eye = camera.Object()->Position();
  const Vec2 screen = Screen::Size();

  // The box starts inside out, so that vertices can only widen it from nothing. A mesh without
  // vertices leaves facing at 0 and is turned away below.
  Vec2 least(screen), most(0);
  int facing = 0, reached = 0;
  for (std::size_t i = 0; i < mesh.Positions().size(); ++i) {
    const Vec3 point = Vec3(world * Vec4(mesh.Positions()[i], 1));
    const Vec2 pixel = Vec2(camera.WorldToScreen(point));
    least = glm::min(least, pixel);
    most = glm::max(most, pixel);
    const Vec3 normal = glm::normalize(glm::mat3(world) * mesh.Normals()[i]);
    // Vertices on the far side count in neither number, so a good's own back does not lower its
    // share.
    if (glm::dot(normal, eye - point) <= 0) continue;
    ++facing;
    // The test names the good, not the point: a vertex behind another part of the same good still
    // counts as reached. With 200 facing and 150 reached, the share is 0.75.
    if (FingerTouchMgr::Instance()->ElementAt(glm::round(pixel)) == &element) ++reached;
  }
  // Tested before the margin is added, so a good close to the edge is kept with a narrower margin.
  // The test of facing also keeps the division below from dividing by zero.
  if (least.x < 0 || least.y < 0 || most.x > screen.x || most.y > screen.y || facing == 0) return std::nullopt;

  // The inverse brings the direction to the eye into the model's own axes, where the largest
  // component picks the side. For (0.1, 0.3, -0.9) that is axis 2, and its negative sign gives
  // kSides[5], "front".
  const Vec3 towardsEye = glm::normalize(glm::inverse(glm::mat3(world)) * (eye - model->Position()));
  const int axis = towardsEye.x * towardsEye.x > towardsEye.y * towardsEye.y
                       ? (towardsEye.x * towardsEye.x > towardsEye.z * towardsEye.z ? 0 : 2)
                       : (towardsEye.y * towardsEye.y > towardsEye.z * towardsEye.z ? 1 : 2);
  // Projected y grows upwards and the picture's y downwards, so the highest point gives the top
  // edge. On a screen 960 high, y from 600 to 700 becomes rows 254 to 366 with the margin.
  const Vec2 corner = glm::max(glm::floor(Vec2(least.x, screen.y - most.y)) - float(kMargin), Vec2(0));
  const Vec2 far = glm::min(glm::ceil(Vec2(most.x, screen.y - least.y)) + float(kMargin), screen);
  return Cut{.pixels = {.min = corner, .size = far - corner},
             .side = kSides[2 * axis + (towardsEye[axis] < 0)],
             .visible = static_cast<float>(reached) / static_cast<float>(facing)};
}

// The rectangle must lie within the shot and have whole numbers, since the conversion to integers
// drops fractions. CutOf sees to both by rounding outwards and clamping to the screen.
Bitmap Crop(const Bitmap& shot, const Rect& pixels) {
  const glm::ivec2 corner(pixels.min), size(pixels.size);
  Bitmap crop(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) crop.At(x, y) = shot.At(corner.x + x, corner.y + y);
  }
  return crop;
}

// The picture passes through a file that is removed again, so the same name can serve for the next
// shot.
Bitmap TakeShot(drive::Driver& driver, const std::filesystem::path& file) {
  driver.Shot(file);
  std::ifstream stream(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
  std::filesystem::remove(file);
  return DecodePicture(bytes, file);
}

/// The screen as drawn without the cameras that draw over the pile: its bars, hints and dialogs.
Bitmap TakeBareShot(drive::Driver& driver, const std::filesystem::path& file, const Camera& pileCamera) {
  std::vector<Ref<Camera>> over;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->Depth() > pileCamera.Depth()) over.push_back(camera);
  }
  for (const Ref<Camera>& camera : over) camera->SetEnabled(false);
  // No frame runs between the full shot and this one, so the pile has not moved and a difference
  // comes from the cameras switched off.
  const Bitmap bare = TakeShot(driver, file);
  for (const Ref<Camera>& camera : over) camera->SetEnabled(true);
  return bare;
}

/// Whether something drawn over the pile shows within the crop.
bool IsCovered(const Bitmap& shot, const Bitmap& bare, const Rect& pixels) {
  // One differing pixel is enough, and the margin counts too, so an overlay that merely touches
  // the crop's border rules it out.
  const glm::ivec2 corner(pixels.min), size(pixels.size);
  for (int y = corner.y; y < corner.y + size.y; ++y) {
    for (int x = corner.x; x < corner.x + size.x; ++x) {
      if (!(shot.At(x, y) == bare.At(x, y))) return true;
    }
  }
  return false;
}

}  // namespace

void CutPile(int level, std::uint64_t seed, int rounds, const std::filesystem::path& folder) {
  // Declared before the driver so that the folders outlive it: locals are destroyed in reverse
  // order.
  TemporaryFolder data, tables;
  tables.Write("Json/cfgGiftStalls.json", "[]");  // no offers to pop up over the pile
  drive::Driver driver({.dataFolder = data.Path(),
                        .assetFolders = {tables.Path()},
                        .seed = seed,
                        .size = {540, 960},
                        .drawing = drive::Drawing::ForShots});
  // Has to come before the first step, because that is when the driver loads the scene.
  Prefs::SetInt("User.maxLv", level);
  StepUntil(driver, "the home panel", [] { return WhereToTap("ClickGoLevel").has_value(); });
  driver.Click("ClickGoLevel");
  StepUntil(driver, "the level", GameMgr::IsPlaying);

  std::ofstream list(folder / fmt::format("crops-{}-{}.jsonl", level, seed));
  for (int round = 0; round < rounds; ++round) {
    if (round > 0) drive::TurnPile(driver, round);
    driver.Step(kSettlingFrames);
    const std::string pile = fmt::format("{}-{}-{}", level, seed, round);
    const Camera& camera = *GameMgr::I()->ElementCamera();
    const Bitmap shot = TakeShot(driver, folder / (pile + ".png"));
    const Bitmap bare = TakeBareShot(driver, folder / (pile + ".png"), camera);
    int index = 0;
    for (const drive::ShownGood& good : drive::ReadShownLevel().goods) {
      if (good.locked || good.element->IsPlaced()) continue;
      const std::optional<Cut> cut = CutOf(*good.element, camera);
      if (!cut || IsCovered(shot, bare, cut->pixels)) continue;
      // The index grows only for goods that are kept, so the names have no gaps: level 12, seed 7,
      // round 0 gives 12-7-0-0.png, then 12-7-0-1.png.
      const std::string file = fmt::format("{}-{}.png", pile, index++);
      WritePng(Crop(shot, cut->pixels), folder / file);
      list << nlohmann::json{{"file", file},
                             {"good", good.element->Config().Prefab},
                             {"rest", cut->side},
                             {"visible", cut->visible},
                             {"pile", pile}}
                  .dump()
           << '\n';
    }
  }
  // Every pile writes the same list; each puts its own in place whole.
  const std::filesystem::path names = folder / fmt::format("goods-{}-{}.txt", level, seed);
  {
    // The inner block closes the stream, so the names are written out before the file is renamed.
    std::ofstream stream(names);
    for (const auto& [id, model] : ConfigManager::cfgModel) stream << model.Prefab << '\n';
  }
  std::filesystem::rename(names, folder / "goods.txt");
}

}  // namespace shelvora::crops
