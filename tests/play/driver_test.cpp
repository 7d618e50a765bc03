// The driver itself, on a small scene in place of the game's.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/commands.h"
#include "engine/assets/resources.h"
#include "engine/core/game_time.h"
#include "engine/render/sprite/bitmap.h"
#include "framework/views/ui_mgr.h"
#include "support/play/play_test.h"
#include "support/process/process.h"

namespace shelvora {
namespace {

using testing::HasSubstr;

// Keeps all it hears as one text in the preference "Notes", appended in order. One comparison then
// shows which calls came, how often and in what order, and a later run can still read it.
class Tally : public Component {
 public:
  void Fields(FieldList& fields) override {
    // Handlers are found by name: the templates name Note in "call", and the message command names
    // either of the two.
    ADD_HANDLER(fields, Note);
    ADD_HANDLER(fields, OnRewardAdClose);
  }
  void Note(const std::string& text) { Prefs::SetString("Notes", Prefs::GetString("Notes").value_or("") + text); }
  // Text that is not JSON throws here, which a test below uses to bring about an error inside the
  // game.
  void OnRewardAdClose(const std::string& text) { Note(Json::parse(text)["Status"]); }

 private:
  // Leaves a dot when the game quits, so a run that quit can be told from one that was killed.
  void OnAppQuit() override { Note("."); }
};
REGISTER_COMPONENT(Tally);

// Adds nothing to UIBase; it is there so that the node Ask is listed among the dialogs.
class PlainView : public UIBase {};
REGISTER_COMPONENT(PlainView);

class DriverTest : public PlayTest {
 protected:
  DriverTest() {
    // The common button that the scene includes under several names, each time with its own
    // changes. Its sound is off, so the small scene needs no clip.
    assets.Write("Key.template.json", R"({"size": [200, 100], "Image": {}, "MButton": {"bPlaySound": false}})");
    // Each node is a case for the driver: two buttons named ok, one of them in a dialog above the
    // other, one button under a cover, and others that are disabled, inactive, transparent or off
    // the screen.
    assets.Write("FirstScene.template.json", R"({"children": [
      {"name": "Eye", "Camera": {"orthographic": true}},
      {"name": "AdvertisingProxy", "Tally": {}, "size": [720, 1280], "Canvas": {"camera": "Eye"}, "CanvasScaler": {},
       "children": [
        {"name": "ok", "include": "Key", "MButton": {"onClick": {"call": "Note", "argument": "low"}}},
        {"name": "covered", "include": "Key", "position": [0, -400],
         "MButton": {"onClick": {"call": "Note", "argument": "covered"}}},
        {"name": "Cover", "position": [0, -400], "size": [300, 300], "Image": {}},
        {"name": "Ask", "anchor": "stretch", "PlainView": {}, "children": [
          {"name": "ok", "include": "Key", "position": [0, 400], "Text": {"text": "<b>Yes</b>"},
           "MButton": {"onClick": {"call": "Note", "argument": "top"}}},
          {"name": "book", "include": "Key", "position": [0, 200], "MButton": {"mInteractable": false}}]},
        {"name": "inactive", "include": "Key", "active": false},
        {"name": "faded", "include": "Key", "position": [240, 0], "CanvasGroup": {"alpha": 0}},
        {"name": "away", "include": "Key", "position": [900, 0]}]}]})");
  }

  Json Run(std::string_view line) { return Json::parse(drive::RunCommand(Game(), line)); }
};

TEST_F(DriverTest, UiListsOnlyWhatIsShownInPixelsFromTheTop) {
  Start();
  // The canvas of 720x1280 is shown at 540x960, a factor of 0.75, so a key of 200x100 measures
  // 150x75. Positions count up from the middle and pixels down from the top: the ok at 400 lies at
  // 480 - 300 = 180. The button under the cover is still listed, while the inactive, transparent
  // and distant ones are not.
  EXPECT_EQ(Run("ui"), Json::parse(R"({"scene": "", "dialogs": ["Ask"], "buttons": [
      {"path": "AdvertisingProxy/ok", "x": 270, "y": 480, "w": 150, "h": 75, "enabled": true},
      {"path": "AdvertisingProxy/covered", "x": 270, "y": 780, "w": 150, "h": 75, "enabled": true},
      {"path": "AdvertisingProxy/Ask/ok", "x": 270, "y": 180, "w": 150, "h": 75, "enabled": true},
      {"path": "AdvertisingProxy/Ask/book", "x": 270, "y": 330, "w": 150, "h": 75, "enabled": false}],
      "texts": [{"path": "AdvertisingProxy/Ask/ok", "text": "Yes"}]})"));
}

TEST_F(DriverTest, AClickIsARealTapOnTheTopmostOfThatName) {
  Start();
  // The first click goes to the dialog's ok and notes "top". The second lands on the cover and
  // notes nothing. The touch at the middle of the screen meets the lower ok, which notes "low".
  for (const char* line : {"click ok", "click covered", "touch 0 down 270 480", "touch 0 up 270 480", "step 2"}) {
    EXPECT_EQ(Run(line), Json::object()) << line;
    StepSeconds(1);
  }
  EXPECT_EQ(Prefs::GetString("Notes"), "toplow");
}

TEST_F(DriverTest, AdsAreAnsweredAFrameLaterAsScripted) {
  constexpr NativeClass kAds("com.zelnora.sdk.ads.common.AdvertisingProxy");
  Start();
  for (const std::string script : {"succ", "fail", "unready"}) {
    Run("ads " + script);
    // Removes the answer of the round before, so that the check right after the call can show that
    // nothing has come yet.
    Prefs::DeleteKey("Notes");
    EXPECT_EQ(kAds.Call<bool>("isReadyRewardAd"), script != "unready");
    kAds.Call("showRewardAds", NativeJson{R"({"a":1})"});
    EXPECT_FALSE(Prefs::HasKey("Notes"));
    Step();
    // An ad that is not ready is answered with "fail" too, so whoever asked is not left waiting.
    EXPECT_EQ(Prefs::GetString("Notes"), script == "succ" ? "succ" : "fail");
    // The call at index 0 is the question whether an ad is ready; the request to show one follows
    // it.
    EXPECT_EQ(Run("calls")["calls"].at(1)["args"], Json::parse(R"([{"a": 1}])"));
  }
}

TEST_F(DriverTest, SetsPreferencesMovesTheClockAndDeliversMessages) {
  // The value of set is read as JSON, so 3 and 0.1 stay numbers, while an object is stored as
  // compact text. The message's argument is the rest of the line, spaces included.
  for (const char* line : {"set a 3", "set b 0.1", R"(set c {"x": 1})", "step 60", "clock -3601",
                           "message AdvertisingProxy Note two words"}) {
    EXPECT_EQ(Run(line), Json::object()) << line;
  }
  EXPECT_EQ(Run("prefs")["values"], Json::parse(R"({"Notes": "two words", "a": 3, "b": 0.1, "c": "{\"x\":1}"})"));
  // The 60 frames add one second and the clock command takes 3601 away, which leaves it exactly
  // one hour before the start.
  EXPECT_EQ(Time::Wall(), drive::ParseLocalTime("2026-01-05T09:00:00"));

  // The handler throws on this text. That must end up as one entry among the errors, with the
  // driver still answering the next command.
  Run("message AdvertisingProxy OnRewardAdClose not JSON");
  const Json stats = Run("stats");
  EXPECT_EQ(stats["errors"].size(), 1u);
  EXPECT_EQ(stats["frame_ms"].size(), 60u);
}

TEST_F(DriverTest, AnswersWhatItCannotDoWithAnError) {
  Start();
  // Covers empty and unknown commands, missing, surplus and malformed arguments, a number that is
  // not finite, and names that lead to nothing that can be tapped or addressed.
  for (const char* line : {"", "dance", "step", "step x", "step -1", "touch 0 tap 1 1", "touch 0 down 1", "ads maybe",
                           "click away", "set a {", "clock nan", "message Nobody Note x", "shot x.png", "ui now"}) {
    EXPECT_TRUE(Run(line).contains("error")) << line;
  }
}

TEST_F(DriverTest, ALaterRunFindsWhatEarlierOnesSaved) {
  // Both runs tap the dialog's ok and add "top", but only the one that quits adds a dot. The order
  // matters: a dot between the two would mean that the killed run had quit in an orderly way.
  for (const Ending ending : {Ending::Killed, Ending::Quit}) {
    EarlierRun(
        [&] {
          Start();
          Click("ok");
        },
        ending);
  }
  Start();
  EXPECT_EQ(Prefs::GetString("Notes"), "toptop.");
}

TEST(DriverProgram, AnswersEachLineAndShootsWithoutADisplay) {
  const TemporaryFolder folder;
  folder.Write("FirstScene.template.json", R"({"children": [{"name": "Eye", "Camera": {"clearColor": "#FF0000"}}]})");
  // The space in the name checks that shot takes the rest of the line as its path.
  const std::filesystem::path shot = folder.Path() / "a shot.png";
  Process program(fmt::format("env -u DISPLAY {} --assets '{}' --size 90x160 --draw", BuiltProgram("shelvora-drive"),
                              folder.Path().string()),
                  fmt::format("step 2\nshot {}\n", shot.string()));
  ASSERT_EQ(program.Wait(), 0) << program.Output();
  // One empty object for each of the two commands, in the order they were given.
  EXPECT_THAT(program.Output(), HasSubstr("{}\n{}\n"));

  const Bitmap picture = DecodePicture(ReadWholeFile(shot), shot);
  EXPECT_EQ(glm::ivec2(picture.width, picture.height), glm::ivec2(90, 160));
  // Nothing but the camera is in the scene, so the middle of the picture shows its clear colour,
  // opaque red.
  EXPECT_EQ(picture.At(45, 80), (Pixel{255, 0, 0, 255}));
}

TEST(CropsProgram, RefusesAnOptionInPlaceOfItsFolder) {
  const TemporaryFolder folder;
  for (const char* arguments : {"--help", "--seeds 2"}) {
    Process program(
        fmt::format("env -C '{}' -u DISPLAY {} {}", folder.Path().string(), BuiltProgram("shelvora-crops"), arguments));
    EXPECT_NE(program.Wait(), 0) << arguments;
    EXPECT_THAT(program.Output(), HasSubstr("usage: shelvora-crops OUT")) << arguments;
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
}  // namespace shelvora
