#include "drive/level_player.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/device/screen.h"
#include "framework/views/ui_mgr.h"
#include "puzzle/game_mgr.h"

namespace shelvora::drive {
namespace {

constexpr std::uint64_t kPatienceFrames = 3600;
constexpr int kLandingFrames = 30;
constexpr int kFallingFrames = 60;
constexpr int kDragFrames = 15;
// Shares of the screen.
const Vec2 kPileMiddle{0.5f, 0.62f};
const Vec2 kDragReach{0.3f, 0.15f};
constexpr float kDragAngleStep = 2.4f;

/// A booster's guide bars the pile until the booster is used or, if it is of no use yet, the guide is closed. Tells
/// whether there was one.
bool FollowBoosterGuide(Driver& driver) {
  bool followed = false;
  for (const ShownButton& button : ReadShownUi().buttons) {
    if (button.path.find("/PropGuide/") == std::string::npos || !button.node->IsActiveInScene()) continue;
    driver.Tap(button.center);
    driver.Step(kFallingFrames);
    followed = true;
  }
  return followed;
}

bool IsOver(GameStatus status) { return status == GameStatus::Victory || status == GameStatus::Failure; }

}  // namespace

const ShownGood* ChooseGood(const std::vector<ShownGood>& goods) {
  const auto placed = std::ranges::find(goods, true, &ShownGood::locked);
  const auto isWorthPicking = [&](const ShownGood& good) {
    if (!good.pixel) return false;
    if (placed != goods.end()) return good.model == placed->model;
    const auto isOpenTwin = [&](const ShownGood& other) { return other.pixel && other.model == good.model; };
    return good.element->IsGuided() || std::ranges::count_if(goods, isOpenTwin) >= 2;
  };
  const auto chosen = std::ranges::find_if(goods, isWorthPicking);
  return chosen == goods.end() ? nullptr : &*chosen;
}

// The input lock stays on the stack after it has ended, deactivated.
bool IsCoveredByDialog() {
  const auto isActive = [](const UIInfo& entry) { return entry.UIBase && entry.UIBase->Object()->IsActive(); };
  return std::ranges::any_of(UIMgr::Entries(), isActive);
}

bool Pick(Driver& driver, const ShownGood& good) {
  driver.Touch(0, TouchPhase::Began, good.pixel.value());
  driver.Step();
  // In a pile that still moves, the finger may have come down on another good.
  driver.Touch(0, good.element->IsSelected() ? TouchPhase::Ended : TouchPhase::Canceled, *good.pixel);
  driver.Step(2);
  for (int frame = 0; frame < kLandingFrames && LevelStatus() == GameStatus::Waiting; ++frame) driver.Step();
  return good.element->IsLocked();
}

void TurnPile(Driver& driver, int turn) {
  const float angle = kDragAngleStep * static_cast<float>(turn);
  const Vec2 reach = kDragReach * Vec2(std::cos(angle), std::sin(angle));
  driver.Drag((kPileMiddle - reach) * Screen::Size(), (kPileMiddle + reach) * Screen::Size(), kDragFrames);
  driver.Step(kFallingFrames);
}

PlayResult PlayLevel(Driver& driver) {
  if (!GameMgr::I()) throw std::runtime_error("no level is running");
  const std::uint64_t firstFrame = Time::Frame();
  std::uint64_t lastFuseFrame = firstFrame;
  std::size_t goodsLeft = 0;
  int turns = 0;

  while (!IsOver(LevelStatus()) && Time::Frame() - lastFuseFrame < kPatienceFrames) {
    if (LevelStatus() != GameStatus::Playing || IsCoveredByDialog()) {
      driver.Step();
      continue;
    }
    const std::vector<ShownGood> goods = ReadShownLevel().goods;
    if (std::exchange(goodsLeft, goods.size()) != goods.size()) lastFuseFrame = Time::Frame();

    if (std::ranges::count(goods, true, &ShownGood::locked) > 1) {
      driver.Step();  // a mismatch is on its way back
    } else if (const ShownGood* good = ChooseGood(goods)) {
      Pick(driver, *good);
    } else if (!FollowBoosterGuide(driver)) {
      TurnPile(driver, turns++);
    }
  }
  return {.won = LevelStatus() == GameStatus::Victory, .frames = static_cast<int>(Time::Frame() - firstFrame)};
}

}  // namespace shelvora::drive
