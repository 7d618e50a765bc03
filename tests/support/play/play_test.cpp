/*
 * Drives the whole game through a driver that is created on first use, and turns each wait into
 * stepped frames with a limit. The driver works on the fixture's temporary folders, which lets an
 * earlier run in a forked process leave its data for this one. Quitting destroys the driver before
 * the leftover errors are checked, so shutdown is covered too.
 */
#include "support/play/play_test.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace shelvora {
namespace {

constexpr const char* kGiftTiers = "Json/cfgGiftStalls.json";

int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / drive::Driver::kFrameSeconds)); }

}  // namespace

PlayTest::PlayTest() {
  // An empty table in the folder searched first hides the other gift tables. AllowGiftOffers
  // deletes it to uncover them.
  assets.Write(kGiftTiers, "[]");
  options.dataFolder = data.Path();
  options.assetFolders = {assets.Path(), ProgramFolder() / "test-assets"};
}

PlayTest::~PlayTest() { Finish(Ending::Quit); }

void PlayTest::Finish(Ending ending) {
  // A killed run keeps its driver, and the child process then leaves through _exit, so no shutdown
  // code of the game gets to run.
  if (ending == Ending::Quit) _driver.reset();
  EXPECT_THAT(Errors::Take(), testing::IsEmpty());
}

void PlayTest::AllowGiftOffers() { std::filesystem::remove(assets.Path() / kGiftTiers); }

void PlayTest::Start(const Prefs::Values& prefs) {
  // The driver must exist before the preferences are set, and the first frame comes after them so
  // that it already sees them.
  Game();
  for (const auto& [key, value] : prefs) {
    if (const auto* number = std::get_if<int>(&value)) Prefs::SetInt(key, *number);
    if (const auto* number = std::get_if<float>(&value)) Prefs::SetFloat(key, *number);
    if (const auto* text = std::get_if<std::string>(&value)) Prefs::SetString(key, *text);
  }
  Step();
}

void PlayTest::EarlierRun(const std::function<void()>& run, Ending ending) {
  // Phone and Game both create the driver, so scripting the device beforehand also ends up here.
  // The fork would copy a running game, but only its calling thread.
  if (_driver) throw std::logic_error("an earlier run must come before this process's own");
  // Output still buffered would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // An exception must not escape here, or the child would carry on as a second test runner.
    EXPECT_NO_THROW(run());
    Finish(ending);
    std::fflush(nullptr);
    // This skips destructors, among them those of the temporary folders, which the parent still
    // needs. HasFailure also covers the expectations that failed in Finish.
    _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  }
  int status = 0;
  // The status is also nonzero when a signal ended the child, so a crash counts as a failed run.
  if (child < 0 || waitpid(child, &status, 0) != child || status != 0)
    throw std::runtime_error("the earlier run failed");
}

drive::Driver& PlayTest::Game() { return _driver ? *_driver : _driver.emplace(options); }

void PlayTest::StepSeconds(float seconds) { Step(FramesIn(seconds)); }

void PlayTest::StepUntil(std::string_view what, const std::function<bool()>& condition, float limitSeconds) {
  // A condition that already holds costs no frame. With a limit of N frames it is tested N + 1
  // times, the last time just before the throw.
  for (int frame = 0; !condition(); ++frame) {
    if (frame == FramesIn(limitSeconds)) {
      throw std::runtime_error(
          fmt::format("waited {} s in vain for {}\n{}", limitSeconds, what, drive::ReadShownUi().Describe()));
    }
    Step();
  }
}

void PlayTest::WaitForScene(std::string_view name) {
  StepUntil(name, [&] { return SceneName() == name; });
}

void PlayTest::WaitForDialog(std::string_view name) {
  StepUntil(name, [&] { return HasDialog(name); });
}

void PlayTest::WaitForNoDialog(std::string_view name) {
  StepUntil(fmt::format("the end of {}", name), [&] { return !HasDialog(name); });
}

void PlayTest::Click(std::string_view name) {
  StepUntil(fmt::format("{} to be within reach", name), [&] {
    // The button found below points into this snapshot, so the snapshot needs a name that keeps it
    // alive.
    const drive::ShownUi ui = drive::ReadShownUi();
    const drive::ShownButton* button = ui.FindButton(name);
    return button && drive::ReachingPixel(*button);
  });
  Game().Click(name);
}

void PlayTest::TryVideosInVain(std::string_view button) {
  Phone().sdks.ads = drive::AdAnswer::Fail;
  Click(button);
  // The failed video gets a few frames to report back before the next answer is scripted.
  Step(5);
  Phone().sdks.ads = drive::AdAnswer::Unready;
  Click(button);
  // With no video ready, a tip dialog comes up and has to be confirmed before the test can go on.
  Click("oneYesBtn");
  WaitForNoDialog("TipDialog");
  Phone().sdks.ads = drive::AdAnswer::Succeed;
}

bool PlayTest::HasDialog(std::string_view name) { return std::ranges::count(Dialogs(), name) > 0; }

std::vector<std::string> PlayTest::Texts() {
  std::vector<std::string> texts;
  for (const drive::ShownText& text : drive::ReadShownUi().texts) texts.push_back(text.text);
  return texts;
}

std::string PlayTest::TextOf(std::string_view name) {
  const drive::ShownUi ui = drive::ReadShownUi();
  const drive::ShownText* text = ui.FindText(name);
  return text ? text->text : "";
}

std::vector<NativeCall> PlayTest::Calls(std::string_view method, std::optional<std::string_view> firstArgument) {
  std::vector<NativeCall> calls = Phone().sdks.CallsTo(method);
  // Without a first argument nothing is removed, and Text(0) is not even read, so methods that
  // take no arguments work as well.
  std::erase_if(calls, [&](const NativeCall& call) { return firstArgument && call.Text(0) != *firstArgument; });
  return calls;
}

std::vector<Json> PlayTest::Tracked(std::string_view event, const std::string& key) {
  std::vector<Json> values;
  // An event that lacks the key makes at() throw, so the test fails instead of getting a shorter
  // list.
  for (const NativeCall& call : Calls("track", event)) values.push_back(Json::parse(call.Text(1)).at(key));
  return values;
}

}  // namespace shelvora
