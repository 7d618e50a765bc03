/*
 * Reads the running level out of the game's objects and finds for each loose good a pixel where a
 * touch would pick it. The result is a snapshot: once the pile moves, a pixel may belong to
 * another good. Outside a level LevelStatus answers None, while ReadShownLevel throws.
 */
#include "drive/shown_level.h"

#include "data/records/db.h"
#include "drive/shown_ui.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/input/pointer.h"
#include "puzzle/content/level_data.h"
#include "puzzle/game.h"
#include "puzzle/game_mgr.h"
#include "puzzle/touch/finger_touch_mgr.h"
#include "services/analytics/log_event.h"
#include "toolkit/widgets/m_button.h"

namespace shelvora::drive {
namespace {

constexpr int kSamples = 24;
/// How far from its middle a good is looked for, in world units.
constexpr float kSearchRadius = 1;
// In radians, about 137.5 degrees. Successive samples turned by it do not line up in spokes.
constexpr float kGoldenAngle = 2.39996f;

/// Tries whole pixels on a spiral that starts in the good's middle.
std::optional<Vec2> PickingPixel(Ref<Element> element) {
  const Camera& camera = *GameMgr::I()->ElementCamera();
  const Rect screen{.size = Screen::Size()};
  for (int i = 0; i < kSamples; ++i) {
    const float angle = kGoldenAngle * static_cast<float>(i);
    // The square root spreads the samples evenly over the disc: sample 0 is the middle, sample 6
    // of 24 lies at half the radius, and the last just inside it.
    const float radius = kSearchRadius * std::sqrt(static_cast<float>(i) / kSamples);
    const Vec3 offset = radius * Vec3(std::cos(angle), 0, std::sin(angle));
    const Vec2 point = glm::round(Vec2(camera.WorldToScreen(element->Self()->Position() + offset)));
    // The hit tests take the engine's coordinates; only the returned point is flipped. Rounding
    // comes first, so the point tested is the very pixel handed out.
    if (!screen.Contains(point) || FingerTouchMgr::Instance()->ElementAt(point) != element) continue;
    const Ref<Node> above = Pointer::ClickTarget(point);
    // Interface above the good bars it only if the click target itself carries an MButton.
    if (!above || !above->GetComponent<MButton>()) return FlipY(point);
  }
  return std::nullopt;
}

}  // namespace

GameStatus LevelStatus() { return GameMgr::I() ? GameMgr::I()->Game()->Status() : GameStatus::None; }

ShownLevel ReadShownLevel() {
  const Ref<GameMgr> root = GameMgr::I();
  // A manager that has no data yet counts as no level, since the number is read through Data().
  if (!root || !root->Data()) throw std::runtime_error("no level is running");
  ShownLevel level{.number = root->Data()->Lv(),
                   .status = LevelStatus(),
                   .hearts = root->Facts().gameLife,
                   .stars = DB::User().SumStarLevel()};
  for (const auto& [node, element] : root->Game()->ElementsData().DisplayedElementsTf()) {
    // A locked good skips the search, which can cost 24 hit tests.
    level.goods.push_back({.element = element,
                           .model = element->Config().Id,
                           .locked = element->IsLocked(),
                           .pixel = element->IsLocked() ? std::nullopt : PickingPixel(element)});
  }
  return level;
}

}  // namespace shelvora::drive
