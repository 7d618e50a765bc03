/*
 * Brings the game from whatever state it is in to a won level, or throws. ReachAndWinLevel makes
 * ads and purchases succeed, lets ReachLevel tap its way through menus and dialogs, and then has
 * the level played. FindWayOn picks those taps, and serves the monkey's own way to a level too.
 */
#include "monkey/recovery.h"

#include <fmt/format.h>

#include "drive/level_player.h"
#include "engine/core/game_time.h"

namespace shelvora::drive {
namespace {

/// Enough to outlast the wait for a store that never answers.
constexpr int kMostLooks = 200;
// With 200 looks, ReachLevel gives up after some 4000 frames.
constexpr int kFramesBetweenLooks = 20;
constexpr int kMostAttempts = 3;

/// Endings of the names of buttons that lead towards a level, the best first.
constexpr std::string_view kWaysOn[] = {"ClickGoLevel",  "continueButton", "nextButton", "nextLineButton",
                                        "restartButton", "adsButton",      "Receive",    "noBtn",
                                        "yesBtn",        "ClickClose",     "CloseBtn",   "btnClose",
                                        "closeBtn",      "closeButton",    "BtnNo"};

bool ReachLevel(Driver& driver) {
  RandomStream random;
  for (int look = 0; look < kMostLooks; ++look) {
    driver.Step(kFramesBetweenLooks);
    const GameStatus status = LevelStatus();
    // A level under a dialog counts as not reached, so the dialog is tapped away first. One that
    // is uncovered but not yet playing is left alone until a later look.
    const bool isInLevel = status != GameStatus::None && !IsCoveredByDialog();
    if (isInLevel && status == GameStatus::Playing) return true;
    if (const std::optional<Vec2> pixel = isInLevel ? std::nullopt : FindWayOn(random)) driver.Tap(*pixel);
  }
  return false;
}

}  // namespace

std::optional<Vec2> FindWayOn(RandomStream& random) {
  std::multimap<float, ShownButton> ranked;
  for (const ShownButton& button : ReadShownUi().buttons) {
    const auto isNamed = [&](std::string_view way) { return button.node->Name().ends_with(way); };
    // A name that matches no ending ranks 15, behind the listed ones, and is a last resort. The
    // fraction added below only shuffles buttons of equal rank: a "nextButton" at 2.9 still
    // precedes a "closeBtn" at 12.1.
    const auto rank = static_cast<float>(std::ranges::find_if(kWaysOn, isNamed) - kWaysOn);
    ranked.emplace(rank + random.Range(0.f, 1.f), button);
  }
  for (const auto& [rank, button] : ranked) {
    if (Reaches(button.center, button)) return button.center;
  }
  return std::nullopt;
}

void ReachAndWinLevel(Driver& driver) {
  driver.Device().sdks.ads = AdAnswer::Succeed;
  driver.Device().store.answer = StoreAnswer::Succeed;
  // A mismatch that is already under way may lose the first level.
  for (int attempt = 0; attempt < kMostAttempts && ReachLevel(driver); ++attempt) {
    if (PlayLevel(driver).won) return;
    // Only a failed level or a covering dialog earns another attempt; other endings go straight to
    // the throw.
    if (LevelStatus() != GameStatus::Failure && !IsCoveredByDialog()) break;
  }
  throw std::runtime_error(fmt::format("frame {}: no level can be won; the status is {}\n{}", Time::Frame(),
                                       EnumName(LevelStatus()), ReadShownUi().Describe()));
}

}  // namespace shelvora::drive
