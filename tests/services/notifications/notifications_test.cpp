#include "data/center/storage/prefs_operator.h"
#include "data/language/language_manager.h"
#include "engine/assets/resources.h"
#include "services/notifications/ios_schedule_image_notification.h"
#include "services/notifications/notification_message_manager.h"
#include "support/engine/loopback_server.h"
#include "support/game/game_test.h"

namespace shelvora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class Notifications : public GameTest {
 protected:
  Ref<NotificationMessageManager> Start() {
    const auto manager = Scene::Create("Notifications")->AddComponent<NotificationMessageManager>();
    Step(2);
    return manager;
  }

  std::vector<PendingNotification>& pending = device.notifications.pending;
};

TEST_F(Notifications, AreDueByDateByDelayOrByTheLocalTimeOfDay) {
  setenv("TZ", "EAST-2", 1);
  tzset();
  assets.Write("Json/Other/cfgNotification.json", R"([
      {"id": 1, "groupId": 1, "delayMin": 120, "date": null},
      {"id": 2, "groupId": 2, "startDayMin": 1200},
      {"id": 3, "groupId": 1, "startDayMin": 600, "isRepeat": true, "repeatHour": 24},
      {"id": 4, "groupId": 1, "date": "2026-01-05T21:01:00", "delayMin": 30},
      {"id": 5, "groupId": 1, "date": "2026-01-05T20:59:00", "delayMin": 30},
      {"id": 6, "groupId": 9, "delayMin": 30},
      {"id": 7, "groupId": 1, "startDayMin": 1260}])");
  assets.Write("Json/Other/cfgNotificationMessage.json", R"([
      {"groupId": 1, "titleLang": "German=Eins|English=One", "messageLang": "English=First"},
      {"groupId": 2, "titleLang": "English=Two", "messageLang": "English=Second", "bg": "gift"}])");
  Start();
  SetLocalTime({2026, 1, 5, 21, 0, 0});
  engine->SetPaused(true);

  std::vector<std::pair<int, int>> minutesAhead;
  for (const PendingNotification& scheduled : pending) {
    const auto wait = std::chrono::round<std::chrono::minutes>(*scheduled.notification.deliveryTime - clock.WallTime());
    minutesAhead.emplace_back(*scheduled.notification.id, wait.count());
  }
  ASSERT_THAT(minutesAhead,
              ElementsAre(Pair(1, 120), Pair(2, 23 * 60), Pair(3, 13 * 60), Pair(4, 1), Pair(7, 24 * 60)));
  EXPECT_EQ(pending[0].notification.title, "One");
  EXPECT_EQ(pending[0].notification.largeIcon, "_no");
  EXPECT_EQ(pending[0].notification.repeatInterval, std::nullopt);
  EXPECT_EQ(pending[1].notification.body, "Second");
  EXPECT_EQ(pending[1].notification.largeIcon, "gift");
  EXPECT_EQ(pending[2].notification.repeatInterval, 24h);
}

TEST_F(Notifications, TheShippedOnesAreScheduledOnceAndCancelledAFrameAfterTheReturn) {
  Start();
  const auto rows = ConfigManager::LoadTableJson<std::vector<NotificationCfg>>("Json/Other/cfgNotification");
  ASSERT_FALSE(rows.empty());
  engine->SetPaused(true);
  engine->SetPaused(false);
  engine->SetPaused(true);
  engine->SetPaused(false);
  EXPECT_THAT(pending, SizeIs(rows.size()));

  Step();
  EXPECT_THAT(pending, IsEmpty());
  engine->SetPaused(true);
  EXPECT_THAT(pending, SizeIs(rows.size()));
}

TEST_F(Notifications, SpeakThePlayersLanguageOrElseEnglish) {
  assets.Write("Json/Other/Languages/LanguageConfig.json",
               R"([{"index": 0, "name": "English"}, {"index": 1, "name": "German"}, {"index": 2, "name": "French"}])");
  assets.Write("Json/Other/cfgNotification.json",
               R"([{"id": 1, "groupId": 1, "delayMin": 5}, {"id": 2, "groupId": 2, "delayMin": 5}])");
  assets.Write("Json/Other/cfgNotificationMessage.json", R"([
      {"groupId": 1, "titleLang": "English=Full|German=Voll", "messageLang": "English=Rested|French=Reposé|German=Ruhig"},
      {"groupId": 2, "titleLang": "English=Break", "messageLang": "German=Pause|English=Lunch"}])");
  const auto texts = [&] {
    std::vector<std::string> shown;
    for (const PendingNotification& scheduled : pending) {
      shown.push_back(scheduled.notification.title + " " + scheduled.notification.body);
    }
    return shown;
  };
  PrefsOperator::SetString(LanguageManager::LanguageIdentify, "German");
  LanguageManager::Instance().Clear();  // as the game starts
  Start();
  engine->SetPaused(true);
  EXPECT_THAT(texts(), ElementsAre("Voll Ruhig", "Break Pause"));

  engine->SetPaused(false);
  Step();
  LanguageManager::Instance().SetLanguage("French");  // as the settings choose
  engine->SetPaused(true);
  EXPECT_THAT(texts(), ElementsAre("Full Reposé", "Break Lunch"));
}

TEST_F(Notifications, OpeningTheGameFromOneIsReported) {
  Start();
  EXPECT_EQ(UserProperties()["LoginType"], "app");
  engine->SetPaused(true);
  device.notifications.lastResponded = Notification{.id = 2};
  engine->SetPaused(false);
  EXPECT_EQ(UserProperties()["LoginType"], "push");
  EXPECT_EQ(NotificationMessageManager::nNotificationId, 2);
}

TEST_F(Notifications, APictureIsDownloadedOnceAndAnErrorPageNever) {
  LoopbackServer server;
  server.Serve("/art/gift.png", "pixels");
  for (const char* path : {"/art/gift.png", "/art/gift.png", "/art/gone.png"}) {
    Routine routine = IosScheduleImageNotification::PrepareImage(server.Url(path));
    PumpUntil([&] { return routine.IsDone(); },
              [&] {
                Step();
                routine.Step();
              });
  }
  EXPECT_EQ(ReadWholeFile(data.Path() / "gift.png"), "pixels");
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "gone.png"));
  EXPECT_THAT(server.Requests(), SizeIs(2));
}

}  // namespace
}  // namespace shelvora
