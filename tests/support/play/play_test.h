// The fixture of whole-game scenarios, which play through the driver as a player would.
#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "drive/scripted/temporary_folder.h"
#include "engine/storage/prefs.h"

namespace shelvora {

/// Resources are looked up in `assets`, then in tests/assets, then among the shipped ones. A test fails if an error
/// escapes while it runs, and at once if what it waits for or clicks does not come. Read preferences through Prefs.
class PlayTest : public testing::Test {
 protected:
  enum class Ending { Quit, Killed };

  PlayTest();
  ~PlayTest() override;

  /// Before Start. Without it no gift is offered, so that none pops up in the way of another scenario.
  void AllowGiftOffers();
  /// Starts the game, with these preferences over what the data folder holds, and runs its first frame.
  void Start(const Prefs::Values& prefs = {});
  /// Plays a run of the game, from its own Start on, in another process on the same data folder. Call it before
  /// this process's Start, and move `options.now` to let time pass. The run can change no variable of the test.
  void EarlierRun(const std::function<void()>& run, Ending ending = Ending::Quit);

  /// Made from `options` when it is first needed.
  drive::Driver& Game();
  /// May be scripted before Start.
  drive::ScriptedDevice& Phone() { return Game().Device(); }

  void Step(int frames = 1) { Game().Step(frames); }
  void StepSeconds(float seconds);
  /// `what` names the condition in the failure.
  void StepUntil(std::string_view what, const std::function<bool()>& condition, float limitSeconds = 30);
  void WaitForScene(std::string_view name);
  void WaitForDialog(std::string_view name);
  void WaitForNoDialog(std::string_view name);
  /// Waits until a tap would reach the button whose path ends in `name`, and taps it.
  void Click(std::string_view name);
  /// Behind the video button of this name: a video that is closed early, and then none at all. Videos succeed after.
  void TryVideosInVain(std::string_view button);

  static std::string SceneName() { return drive::ReadShownUi().scene; }
  static std::vector<std::string> Dialogs() { return drive::ReadShownUi().dialogs; }
  static bool HasDialog(std::string_view name);
  static bool HasButton(std::string_view name) { return drive::ReadShownUi().FindButton(name) != nullptr; }
  static std::vector<std::string> Texts();
  /// The topmost shown text whose path ends in `name`; empty when there is none.
  static std::string TextOf(std::string_view name);
  /// The native calls so far to a method and, if given, with this first argument: `Calls("track", "Level_Win")`.
  std::vector<NativeCall> Calls(std::string_view method, std::optional<std::string_view> firstArgument = {});
  /// That value of each analytics event of this name so far.
  std::vector<Json> Tracked(std::string_view event, const std::string& key);

  TemporaryFolder assets;
  TemporaryFolder data;
  drive::DriverOptions options;

 private:
  void Finish(Ending ending);

  std::optional<drive::Driver> _driver;
};

}  // namespace shelvora
