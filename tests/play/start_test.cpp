// From a cold start, through the loading view, to the main scene.
#include <nlohmann/json.hpp>

#include "engine/core/fields/json.h"
#include "engine/core/log.h"
#include "support/play/play_test.h"

namespace shelvora {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class GameStart : public PlayTest {
 protected:
  // Waits for the event and not for the scene's name, so the calls that tests look up afterwards
  // are already recorded.
  void StartAndArrive() {
    Start();
    StepUntil("the main scene to take over", [&] { return !Calls("track", "Start_Begin_Game").empty(); });
  }

  /// Each as "Class.method", followed by the name of its event or of its first user property.
  std::vector<std::string> CallNames() {
    std::vector<std::string> names;
    for (const NativeCall& call : Phone().sdks.calls) {
      // Cuts the package from the class name; a name without a dot stays whole, as npos + 1 is 0.
      std::string name = call.className.substr(call.className.rfind('.') + 1) + "." + call.method;
      if (call.method == "track" || call.method.ends_with("Event")) name += " " + call.Text(0);
      // The prefix takes in userSetOnce as well. The parsed value is a temporary that lives to the
      // end of this statement, so its key has to be copied here.
      if (call.method.starts_with("userSet")) name += " " + Json::parse(call.Text(0)).begin().key();
      names.push_back(name);
    }
    return names;
  }

  // Takes the first event of that name and throws if there is none. Callers that compare dump()
  // also check the order of the keys and the form of numbers: 2.0 and 2 are equal as JSON values
  // but differ as text.
  Json ValuesOf(std::string_view event) { return Json::parse(Calls("track", event).at(0).Text(1)); }
};

TEST_F(GameStart, TheBarMovesEveryFrameAndGivesWayToTheMainScene) {
  Start();
  StepUntil("the loading to begin", [] { return TextOf("textProgress") == "0%"; });
  std::vector<std::string> shown;
  // The scene is checked before each step and the text after it, so the bar is seen on five frames
  // running. The figures fit sevenths rounded down: 1, 3, 4, 5 and 6 of 7. The step that shows 85%
  // is also the one after which MainScene is current, so 100% does not appear.
  for (int frame = 1; frame <= 5; ++frame) {
    EXPECT_EQ(SceneName(), "LoadingScene");
    Step();
    shown.push_back(TextOf("textProgress"));
  }
  EXPECT_THAT(shown, ElementsAre("14%", "42%", "57%", "71%", "85%"));
  EXPECT_EQ(SceneName(), "MainScene");

  StepSeconds(4);  // past the end of the wait for the version check, which must not load again
  EXPECT_EQ(TextOf("textProgress"), "");
  EXPECT_THAT(Calls("track", "Start_Begin_Game"), SizeIs(1));
}

TEST_F(GameStart, EachSdkIsStartedBeforeItHearsAnything) {
  StartAndArrive();
  std::vector<std::string> calls = CallNames();
  const auto loaded = std::ranges::find(calls, "FacebookSDK.logAppEvent fb_First_Login");
  // The list is cut at this call so that whatever the game reports later does not matter. Without
  // the call there would be nothing to cut at, hence the assertion.
  ASSERT_NE(loaded, calls.end());
  calls.erase(loaded, calls.end());

  // The order is the point: each SDK's initialize comes before the first event sent to it. The
  // customer id is the one call made ahead of its SDK's initialize, and a change in the start
  // sequence must keep it there.
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "ThinkingAnalyticsSDK.initialize",
                       "ThinkingAnalyticsSDK.identify",
                       "ThinkingAnalyticsSDK.enableAutoTrack",
                       "ThinkingAnalyticsSDK.enableAutoTrack",
                       "ThinkingAnalyticsSDK.userSet LoginType",
                       "AppsflyerSDK.setCustomerUserId",
                       "AppsflyerSDK.initialize",
                       "AdvertisingProxy.initialize",
                       "FirebaseSDK.initialize",
                       "FacebookSDK.initialize",
                       "ThinkingAnalyticsSDK.track LoginDaily_FirstDay",
                       "AppsflyerSDK.sendEvent LoginDaily_FirstDay",
                       "FirebaseSDK.logEvent LoginDaily_FirstDay",
                       "ThinkingAnalyticsSDK.track Start_Login",
                       "AppsflyerSDK.sendEvent Start_Login",
                       "FirebaseSDK.logEvent Start_Login",
                       "ThinkingAnalyticsSDK.userSet LoginType",
                       "ThinkingAnalyticsSDK.userSetOnce LoginTime",
                       "AppsflyerSDK.sendEvent af_First_Login",
                       "FirebaseSDK.logEvent af_First_Login",
                   }));
  EXPECT_EQ(ValuesOf("Start_Begin_Game").dump(), R"({"IsNew":true})");
}

TEST_F(GameStart, AReturnByAReminderCountsOnFromTheStoredDays) {
  // Killed right after arrival, so the first day must already be stored by then; otherwise the
  // next start would count day 1 again and set the set-once properties anew.
  EarlierRun([&] { StartAndArrive(); }, Ending::Killed);
  options.now += 24h;
  Phone().notifications.lastResponded = Notification{.id = 2};
  StartAndArrive();

  EXPECT_EQ(ValuesOf("LoginDaily_FirstDay")["day"], 2);
  EXPECT_EQ(ValuesOf("Start_Login").dump(), R"({"LoginType":"push","FirstBegin":false,"IsNew":false,"PushID":2.0})");
  EXPECT_THAT(Calls("userSetOnce"), IsEmpty());
}

TEST_F(GameStart, RemindersAndTheTrackingAnswerOutliveTheLoadingView) {
  StartAndArrive();
  StepSeconds(1);
  // The answer arrives when LoadingScene has already given way, so its listener must not belong to
  // that view. The message is looked for after one more step.
  Device::PostMessage("VxUtils", "TrackATT", "authorized");
  Step();
  EXPECT_THAT(Calls("userSet", R"({"AttActive":"authorized"})"), SizeIs(1));

  // Reminders are pending just while the game is in the background: pausing schedules them, and
  // two frames after resuming they are gone.
  Game().Pause();
  EXPECT_THAT(Phone().notifications.pending, Not(IsEmpty()));
  Game().Resume();
  Step(2);
  EXPECT_THAT(Phone().notifications.pending, IsEmpty());
}

TEST_F(GameStart, ABrokenTableStopsItAndNamesTheFileAndThePlace) {
  const char* const notJson = "[\n\n  {oops";
  const struct {
    std::string table;
    const char* text;
    const char* place;
  } cases[] = {
      {"Json/cfgStores", notJson, "line 3"},       {"Json/cfgStores", R"([{"usd": 1}, {"usd": "dear"}])", "[1].usd"},
      {"Json/Const/ads_const", notJson, "line 3"}, {"Json/Other/Languages/English", notJson, "line 3"},
      {"Json/Other/cfgAudio", notJson, "line 3"},  {"Json/Other/cfgNotificationMessage", notJson, "line 3"}};
  for (const auto& broken : cases) {
    SCOPED_TRACE(broken.table);
    assets.Write(broken.table + ".json", broken.text);
    EarlierRun([&] {
      Start();
      // Four seconds outlast the wait for the version check, which must not carry the game past
      // the broken table.
      StepSeconds(4);
      const auto namesFileAndPlace = AllOf(HasSubstr(broken.table), HasSubstr(broken.place));
      EXPECT_EQ(SceneName(), "LoadingScene");
      EXPECT_THAT(TextOf("textError"), namesFileAndPlace);
      EXPECT_THAT(Errors::Take(), Contains(namesFileAndPlace));
      EXPECT_THAT(Calls("track", "Start_Login"), IsEmpty());
    });
    // Removed again so that the next case meets its own broken table and no other.
    std::filesystem::remove(assets.Path() / (broken.table + ".json"));
  }
}

}  // namespace
}  // namespace shelvora
