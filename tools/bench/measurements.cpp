/*
 * Plays the game through a driver and prints how long frames take and how much memory it holds.
 * Each measurement builds one Run, a game with its own save and tables, and steers it by the names
 * of buttons and dialogs read from the shown interface. Waiting for a state goes through
 * StepUntil, which steps frames until a condition holds or throws. TakeStats marks the start and
 * end of a measured stretch, so a call to it before the frames of interest matters, and an error
 * that escaped in the game ends the measurement.
 */
#include "bench/measurements.h"

#include <fmt/format.h>

#include <algorithm>
#include <thread>

#include "bench/process.h"
#include "drive/level_player.h"
#include "drive/scripted/temporary_folder.h"
#include "engine/storage/prefs.h"
#include "host/phone/phone_screen.h"
#include "puzzle/game_mgr.h"

namespace shelvora::bench {
namespace {

using namespace std::chrono;
using drive::Drawing;
using drive::Driver;

/// No guide runs on this level, and all boosters are unlocked.
constexpr int kPlainLevel = 12;
constexpr int kMeasuredFrames = 600;
constexpr int kRestarts = 9;
constexpr int kSettlingFrames = 180;
constexpr int kPatienceFrames = 3600;
constexpr int kLevelsPerReport = 20;

// Takes a copy so the caller's order stays, and needs at least one value. Rounds the rank down: of
// 600 values, a share of 0.99 gives 593.01 and thus index 593, and a share of 0.5 gives index 299.
float Quantile(std::vector<float> values, float share) {
  std::ranges::sort(values);
  return values.at(static_cast<std::size_t>(share * static_cast<float>(values.size() - 1)));
}

// Reads the interface afresh at each call. Empty when no such button is shown, or when it has no
// pixel at which a tap would reach it.
std::optional<Vec2> WhereToTap(std::string_view name) {
  const drive::ShownUi ui = drive::ReadShownUi();
  const drive::ShownButton* button = ui.FindButton(name);
  return button ? drive::ReachingPixel(*button) : std::nullopt;
}

// Compares only the beginning, so "Gift" stands for GiftPop and GiftPropDialog alike.
bool HasDialog(std::string_view name) {
  return std::ranges::any_of(drive::ReadShownUi().dialogs,
                             [&](const std::string& shown) { return shown.starts_with(name); });
}

/// As the game finds it.
std::filesystem::path CacheFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  // An empty variable counts as unset. The comparison of first and later runs sets it, so the
  // child's cache lands in the folder that both share.
  if (cache && *cache) return std::filesystem::path(cache) / "shelvora";
  return home ? std::filesystem::path(home) / ".cache/shelvora" : std::filesystem::path();
}

struct RunOptions {
  glm::ivec2 size = host::kDefaultScreenSize;
  /// Without them no gift offer pops up in the way.
  bool giftOffers = false;
  std::vector<std::pair<std::string, int>> prefs;
};

/// The game on a save of its own.
class Run {
 public:
  /// With `pairs`, the first level has that many, of as many models as there are.
  explicit Run(Drawing drawing, std::optional<int> pairs = {}, const RunOptions& options = {})
      : driver({.dataFolder = _data.Path(),
                .cacheFolder = CacheFolder(),
                .assetFolders = {_tables.Path()},
                .size = options.size,
                .drawing = drawing}) {
    Prefs::SetInt("User.maxLv", kPlainLevel);
    for (const auto& [key, value] : options.prefs) Prefs::SetInt(key, value);
    if (!options.giftOffers) _tables.Write("Json/cfgGiftStalls.json", "[]");
    if (!pairs) return;
    // Level 12 is pointed at the entry with Id 1 written below. Doubled braces are the format's
    // escape for single ones, and {0} fills both ends of the range, so 15 pairs give [15, 15].
    _tables.Write("Json/cfgLevelFixed.json", fmt::format(R"({{"{}": {{"LevelId": 1}}}})", kPlainLevel));
    _tables.Write("Json/cfgLevelData.json", fmt::format(R"([{{
        "Id": 1, "RandomModelGroups": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10], "RandomModelGroupNumberRange": [10, 10],
        "RandomModelNumberRange": [{0}, {0}], "ModelNoRepetitionKRange": 1}}])",
                                                        *pairs));
  }

  void StepUntil(std::string_view what, const std::function<bool()>& condition) {
    // The condition is tested before each step, so none is taken when it already holds. It may
    // also act, as GoOn and LoseLevel do, and then runs once per round.
    for (int frame = 0; !condition(); ++frame) {
      if (frame == kPatienceFrames) throw std::runtime_error(fmt::format("waited in vain for {}", what));
      driver.Step();
    }
  }

  void Click(std::string_view button) {
    StepUntil(button, [&] { return WhereToTap(button).has_value(); });
    driver.Click(button);
  }

  /// Returns in the frame in which the goods drop.
  void EnterLevel() {
    Click("ClickGoLevel");
    StepUntil("the level", GameMgr::IsPlaying);
  }

  void WinAndGoOn() {
    if (!drive::PlayLevel(driver).won) throw std::runtime_error("a level was not won");
    GoOn();
  }

  /// From a victory to the next level.
  void GoOn() {
    // Which dialogs follow a victory may vary, so each round taps whichever of the buttons can be
    // reached. The interface is read again for each name, as a tap may have changed it.
    StepUntil("the next level", [&] {
      for (const char* button : {"Receive", "nextButton", "nextLineButton"}) {
        if (const std::optional<Vec2> pixel = WhereToTap(button)) driver.Tap(*pixel);
      }
      return GameMgr::IsPlaying();
    });
  }

  /// Picks goods of two kinds until the hearts are gone, and returns when the failure shows.
  void LoseLevel() {
    StepUntil("the failure", [&] {
      if (HasDialog("FailureDialog")) return true;
      const std::vector<drive::ShownGood> goods = drive::ReadShownLevel().goods;
      // A pick waits until fewer than two goods are locked, and takes a model other than the one
      // locked already, so it never completes a pair.
      const auto placed = std::ranges::find(goods, true, &drive::ShownGood::locked);
      const auto other = std::ranges::find_if(goods, [&](const drive::ShownGood& good) {
        return good.pixel && (placed == goods.end() || good.model != placed->model);
      });
      if (GameMgr::IsPlaying() && !drive::IsCoveredByDialog() && other != goods.end() &&
          std::ranges::count(goods, true, &drive::ShownGood::locked) < 2) {
        drive::Pick(driver, *other);
      } else {
        driver.Step();
      }
      return false;
    });
  }

  /// Figures from a game that has gone wrong are worth nothing, so this throws after an escaped error.
  drive::Stats TakeStats() {
    drive::Stats stats = driver.TakeStats();
    if (!stats.errors.empty()) throw std::runtime_error(stats.errors.front());
    return stats;
  }

  std::string TimeFrames() {
    // Drops what was recorded before, so that the figures cover exactly the frames stepped here.
    TakeStats();
    const double processorBefore = ProcessorMilliseconds();
    driver.Step(kMeasuredFrames);
    const double processor = (ProcessorMilliseconds() - processorBefore) / kMeasuredFrames;
    const std::vector<float> frames = TakeStats().frameMilliseconds;
    return fmt::format("median {:5.2f} ms, p99 {:5.2f} ms, processor {:5.2f} ms", Quantile(frames, 0.5f),
                       Quantile(frames, 0.99f), processor);
  }

 private:
  // Both folders are declared before the driver: they must exist when its constructor takes their
  // paths, and they outlive it.
  TemporaryFolder _data;
  TemporaryFolder _tables;

 public:
  Driver driver;
};

/// From the order to restart to the end of the first frame with the new pile.
float TimeRestart(Run& run) {
  const steady_clock::time_point start = steady_clock::now();
  GameMgr::I()->Reset();
  // StepUntil may return without a step, so this one makes sure that the time holds at least one
  // frame.
  run.driver.Step();
  run.StepUntil("the new pile", GameMgr::IsPlaying);
  return duration<float, std::milli>(steady_clock::now() - start).count();
}

}  // namespace

void MeasureStart() {
  Run run(Drawing::InWindow);
  // The loading counts frames and fades, so the frames are held to the game's rate.
  const auto period = duration_cast<steady_clock::duration>(duration<float>(Driver::kFrameSeconds));
  steady_clock::time_point due = steady_clock::now();
  run.StepUntil("the home panel", [&] {
    if (WhereToTap("ClickGoLevel")) return true;
    std::this_thread::sleep_until(due);
    // Counted from now rather than from the last due time, so a slow frame is not followed by a
    // rush to catch up.
    due = steady_clock::now() + period;
    return false;
  });
  fmt::print("start to home: {:.2f} s\n", ProcessAgeSeconds());
  fmt::print("home, drawn: {}\n", run.TimeFrames());
}

void MeasureLevel(int pairs, Drawing drawing) {
  Run run(drawing, pairs);
  run.EnterLevel();
  const std::string frames = run.TimeFrames();
  const std::size_t goods = drive::ReadShownLevel().goods.size();

  std::vector<float> restarts;
  for (int i = 0; i < kRestarts; ++i) restarts.push_back(TimeRestart(run));
  // Its figures are not used; the call throws if a restart left an error behind.
  run.TakeStats();
  fmt::print("{:3} goods, {:8} {}; restart {:3.0f} ms (worst {:3.0f}); peak {:3.0f} MB\n", goods,
             drawing == Drawing::Never ? "undrawn:" : "drawn:", frames, Quantile(restarts, 0.5f), Quantile(restarts, 1),
             PeakMegabytes());
}

void MeasureHitches(const HitchOptions& options) {
  // No count of pairs is given, so the level comes from the game's own tables. The gift offers
  // stay on because the first stages open and close them.
  Run run(Drawing::InWindow, {},
          {.size = options.size,
           .giftOffers = true,
           .prefs = {{"Bag.energy", 3}, {"Bag.hint", 0}, {"Tutorials.RoomDesignTutorials", 1}}});
  if (!options.shots.empty()) std::filesystem::create_directories(options.shots);
  const auto time = [&](std::string_view what, const std::function<void()>& act, int settling = kSettlingFrames) {
    act();
    // The settling frames count too, so work that an action sets off a little later is still
    // caught.
    run.driver.Step(settling);
    const std::vector<float> frames = run.TakeStats().frameMilliseconds;
    // The longest and the next, as a start may take one long frame.
    std::vector<float> sorted = frames;
    std::ranges::sort(sorted, std::greater{});
    const float next = sorted.size() > 1 ? sorted[1] : 0;
    fmt::print("{}\t{:.1f}\t{:.1f}\t{:.2f}\n", what, Quantile(frames, 1), next, Quantile(frames, 0.5f));
    std::fflush(stdout);
    if (!options.shots.empty()) run.driver.Shot(options.shots / fmt::format("{}.png", what));
  };
  const auto close = [&](std::string_view button, std::string_view dialog) {
    run.Click(button);
    run.StepUntil(fmt::format("{} to close", dialog), [&] { return !HasDialog(dialog); });
  };
  // At this level an offer greets the player at the start, and its button on the home panel opens it again.
  time("starting",
       [&] { run.StepUntil("the home panel", [] { return WhereToTap("ClickGoLevel") || WhereToTap("btnClose"); }); });
  // Each stage starts on the screen that the one before left open, so it first closes that, and
  // its time includes the closing. Stages cannot be reordered or dropped alone.
  time("a gift offer", [&] {
    close("btnClose", "GiftPop");
    run.Click("Gift/openBtn");
  });
  time("the settings", [&] {
    close(HasDialog("GiftPropDialog") ? "ClickClose" : "btnClose", "Gift");
    run.Click("Setting/clickButton");
  });
  time("the room view", [&] {
    close("closeBtn", "SettingDialog");
    run.Click("ClickGoRoomDesign");
  });
  time("its colour panel", [&] { run.Click("TouchLayer/Button2"); });
  time("the collection", [&] {
    run.Click("BtnNo");
    run.Click("CollectButton");
  });
  time("the store", [&] {
    close("OnTouchCloseBtn", "Collect");
    run.Click("StoreButton");
  });
  time("the energy dialog", [&] {
    close("closeButton", "StoreDialog");
    run.Click("Energy/addButton");
  });
  time("entering a level", [&] {
    close("closeButton", "EnergyNotEnoughDialog");
    run.EnterLevel();
  });
  time("the buy dialog", [&] { run.Click("hintView/addButton"); });
  time("pausing", [&] {
    close("closeButton", "GamePropNotEnoughDialog");
    run.Click("pauseButton");
  });
  time(
      "playing",
      [&] {
        run.Click("continueButton");
        if (!drive::PlayLevel(run.driver).won) throw std::runtime_error("a level was not won");
      },
      0);
  // The chest's reward follows the victory before it has settled.
  time(
      "the victory", [&] { run.StepUntil("the victory", [] { return HasDialog("VictoryDialog"); }); }, 0);
  time("the chest's reward", [&] { run.StepUntil("the chest", [] { return HasDialog("RewardUnifyDialog"); }); });
  time("the next level", [&] {
    close("btnSmallReceive", "RewardUnifyDialog");
    run.GoOn();
  });
  time("the failure", [&] { run.LoseLevel(); });
  time("going home", [&] { run.Click("closeButton"); });
  fmt::print("peak\t{:.0f}\n", PeakMegabytes());
}

void MeasureLongRun(int levels) {
  Run run(Drawing::ForShots);
  run.EnterLevel();
  // Round 0 measures before any level is won. With 50 levels, lines appear after 0, 20, 40 and 50.
  for (int played = 0; played <= levels; ++played) {
    if (played > 0) run.WinAndGoOn();
    run.driver.Step(kSettlingFrames);
    run.driver.Draw();  // so that the graphics device's copies are counted too
    run.driver.Device().sdks.TakeCalls();
    // Taken after every level, not just the reported ones, so an escaped error stops the run at
    // the level where it arose.
    const drive::Stats stats = run.TakeStats();
    if (played % kLevelsPerReport != 0 && played != levels) continue;
    fmt::print("after {:3} levels: {:3.0f} MB, {:4} objects with {:3} goods, {} tweens, {} listeners\n", played,
               ResidentMegabytes(), stats.objects, drive::ReadShownLevel().goods.size(), stats.tweens, stats.listeners);
    std::fflush(stdout);
  }
}

}  // namespace shelvora::bench
