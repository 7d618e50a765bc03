/*
 * Checks which analytics calls each event causes and with what values. The tests drive LogEvent,
 * LogEventItem and LogEventLogin against a scripted device and read its recorded calls by method
 * name: track, sendEvent, logEvent and logAppEvent belong to four separate back ends. Many values
 * come from the DB records and not from the caller, so tests set those first. Calls pile up over a
 * test, and ForgetCalls clears them where one start must be told from the next.
 */
#include "framework/events/event_mgr.h"
#include "services/analytics/log_event.h"
#include "services/analytics/log_event_item.h"
#include "services/analytics/log_event_login.h"
#include "services/analytics/sdk_apps_flyer_delegate.h"
#include "services/notifications/notification_message_manager.h"
#include "support/game/game_test.h"

namespace shelvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Analytics = GameTest;

TEST_F(Analytics, EventsReachTheBackEndsThatTheyAskFor) {
  DB::User().SetMaxLv(9);
  // An event that asks for no other back end goes to track alone. CommonAttr runs last and
  // replaces the 1 given for Level_ID with the player's level 9, so a caller's own value does not
  // survive it.
  LogEvent::I().Track("Quiet").Add("Level_ID", 1).Add("Other", 2).CommonAttr().Send();
  LogEvent::I().Level_Revive("Gold");
  LogEvent::I().Level_Start(false, {.lv = 9});

  EXPECT_THAT(EventNames("track"), ElementsAre("Quiet", "Level_Revive", "Level_Start"));
  EXPECT_THAT(EventNames("sendEvent"), ElementsAre("Level_Revive", "Level_Start"));
  EXPECT_THAT(EventNames("logEvent"), ElementsAre("Level_Revive"));
  // Starting a level starts a timer for each of its three possible ends.
  EXPECT_THAT(EventNames("timeEvent"), ElementsAre("Level_Quit", "Level_Victory", "Level_Fail"));
  EXPECT_THAT(Tracked("Quiet"), ElementsAre(R"({"Level_ID": 9, "Other": 2, "IsNew": false})"_values));
  EXPECT_THAT(Tracked("Level_Revive"), ElementsAre(R"({"ReviveType": "Gold", "Level_ID": 9, "IsNew": false})"_values));
}

TEST_F(Analytics, AVictoryTellsHowTheLevelBeganAndWhatItTook) {
  DB::User().SetWinStreak(4);
  DB::User().SetSumStarLevel(31);
  const LevelFacts level{.lv = 1, .modelNum = 12, .gameLife = 2};
  // Level_Victory is not told whether the level was continued; it reports "Continue" because
  // Level_Start kept that from its first argument. Props missing from the map are reported as 0.
  LogEvent::I().Level_Start(true, level);
  LogEvent::I().Level_Victory(level, {{PropID::Back, 3}, {PropID::AddHealth, 1}});

  EXPECT_THAT(Tracked("Level_Victory"), ElementsAre(R"({"LevelDataID": 1, "LevelType": "Continue", "GameLife": 2,
      "ModelNum": 12, "DifficultyLevel": 0, "WinStreak": 4, "StarNum": 31, "ItemHint": 0, "ItemAddLife": 1,
      "ItemBack": 3, "ItemRefresh": 0, "Level_ID": 1, "IsNew": false})"_values));
}

TEST_F(Analytics, OnlyListedValuesAndProductsAreMilestones) {
  // Level 21 sends the plain event, while 25 is a listed value and adds one with the number in its
  // name. A product id holds two store ids around a bar; the first is joined with the price, and
  // an unlisted product sends nothing.
  LogEvent::I().AF_Level(21);
  LogEvent::I().AF_Level(25);
  LogEvent::I().AF_Purchase({.id = "other|other", .usd = 1});
  LogEvent::I().AF_Purchase({.id = "com.shelvora3d.cn.google.noads|com.shelvora3d.cn.apple.noads", .usd = 4.99f});

  EXPECT_THAT(EventNames("sendEvent"),
              ElementsAre("af_Level", "af_Level", "af_Level_25", "af_com.shelvora3d.cn.google.noads_4.99"));
  EXPECT_EQ(EventNames("logEvent"), EventNames("sendEvent"));
  EXPECT_THAT(EventNames("logAppEvent"), ElementsAre("fb_Level", "fb_Level", "fb_Level_25"));
  EXPECT_THAT(EventNames("track"), IsEmpty());
}

TEST_F(Analytics, BagChangesWithASourceAreReportedByKind) {
  LogEventItem::Init();
  // Reports must still come after the event manager is cleared, so they may not hang on a listener
  // there.
  EventMgr::Clear();
  Bag& bag = DB::Bag();
  // A change without a source and a change of zero are not reported, but the 5 coins do arrive: 5
  // + 100 - 30 gives the 75 below. The total of coins gained stays at 100, as it counts reported
  // changes.
  bag.Modify(PropID::Money, 5, "");
  bag.Modify(PropID::Hint, 0, "Game");
  EXPECT_THAT(device.sdks.calls, IsEmpty());

  bag.Modify(PropID::Money, 100, "LevelReward");
  bag.Modify(PropID::Money, -30, "BuyProp");
  bag.Modify(PropID::DesignCoin, 3, "LevelChest");
  bag.Modify(PropID::DesignCoin, -1, "RoomDesign");
  bag.Modify(PropID::Energy, 2, "Ads");
  bag.Modify(PropID::Energy, -1, "FailRestart");
  bag.Modify(PropID::Hint, 10, "BuyProp");
  bag.Modify(PropID::Hint, -10, "Game");

  // Eight changes give seven events, because gained energy has none. A use is reported as a
  // positive number, so -30 appears as 30.
  EXPECT_THAT(EventNames("track"), ElementsAre("Coins_Get", "Coins_Use", "Clover_Get", "Clover_Use", "Deduct_Energy",
                                               "Item_Get", "Item_Use"));
  EXPECT_THAT(EventNames("sendEvent"), ElementsAre("Item_Use", "af_hint", "af_hint_10"));
  EXPECT_EQ(Tracked("Coins_Use").at(0),
            R"({"Current_Money": 75, "CoinNum": 30, "Type": "BuyProp", "Level_ID": 1, "IsNew": false})"_values);
  EXPECT_EQ(Tracked("Clover_Use").at(0), R"({"CloverNum": 1, "Place": "RoomDesign", "IsNew": false})"_values);
  EXPECT_EQ(UserProperties(),
            R"({"Money": 75, "DesignCoin": 2, "PearlNum": 2, "Energy": 6, "Hint": 3, "UseHintNum": 10})"_values);
  EXPECT_EQ(DB::Track().TotalGetGoldNum(), 100);
  EXPECT_EQ(DB::Track().TotalUseGoldNum(), 30);
}

TEST_F(Analytics, EveryStartCountsButADayOnlyOnceInUniversalTime) {
  // In POSIX notation the sign is reversed: EAST-2 lies two hours ahead of universal time. tzset
  // makes the C library take up the new value.
  setenv("TZ", "EAST-2", 1);
  tzset();
  int newDays = 0;
  const Action onNewDay = Unowned([&] { ++newDays; });
  SetLocalTime({2024, 3, 7, 14, 5, 9});
  LogEventLogin::Init(onNewDay);
  EXPECT_EQ(UserProperties("userSetOnce")["LoginTime"], "03/07/2024 14:05:09");
  EXPECT_THAT(Tracked("Start_Login"), ElementsAre(R"({"LoginType": "app", "FirstBegin": true, "IsNew": true})"_values));

  ForgetCalls();
  // One in the morning here is 23:00 on 7 March in universal time, so no new day is counted,
  // although dtCurDay already holds the local date. At three, 01:00 universal time, the second day
  // begins.
  SetLocalTime({2024, 3, 8, 1, 0, 0});
  LogEventLogin::Init(onNewDay);
  EXPECT_EQ(newDays, 1);
  EXPECT_EQ(DB::Track().dtCurDay, DateTime(2024, 3, 8));
  EXPECT_THAT(UserProperties("userSetOnce"), IsEmpty());

  ForgetCalls();
  SetLocalTime({2024, 3, 8, 3, 0, 0});
  NotificationMessageManager::sEnterType = "push";
  NotificationMessageManager::nNotificationId = 2;
  LogEventLogin::Init(onNewDay);
  EXPECT_EQ(newDays, 2);
  // All three starts count, though they fall on two days.
  EXPECT_EQ(UserProperties()["OpenNum"], 3);
  EXPECT_THAT(Tracked("LoginDaily_FirstDay"), ElementsAre(R"({"day": 2})"_values));
  EXPECT_THAT(Tracked("Start_Login"),
              ElementsAre(R"({"LoginType": "push", "FirstBegin": false, "IsNew": false, "PushID": 2.0})"_values));
}

TEST_F(Analytics, OnlyAFirstLaunchSetsTheSource) {
  AppsflyerSDK::Initialize(std::make_unique<SDKAppsFlyerDelegate>());
  // The last of these seven texts alone sets the source. The others are empty, null, cut short,
  // without a source, with "true" as a string, or not from a first launch; each must be passed
  // over without stopping those after it.
  for (const char* data :
       {"", "null", "{", R"({"is_first_launch": true})", R"({"is_first_launch": "true", "media_source": "text"})",
        R"({"is_first_launch": false, "media_source": "later"})",
        R"({"is_first_launch": true, "media_source": "poster"})"}) {
    Device::PostMessage("AppsflyerSDK", "OnConversionDataSuccess", data);
  }
  // 200,000 nested arrays would exhaust the stack of a parser that recurses per level. The text
  // claims a first launch, yet it must neither crash the game nor replace "poster".
  const std::string deeperThanTheStack = std::string(200'000, '[') + std::string(200'000, ']');
  Device::PostMessage("AppsflyerSDK", "OnConversionDataSuccess",
                      R"({"is_first_launch": true, "media_source": )" + deeperThanTheStack + "}");
  Step();
  EXPECT_THAT(device.sdks.CallsTo("userSet"), SizeIs(1));
  EXPECT_EQ(UserProperties(), R"({"Source": "poster"})"_values);
}

}  // namespace
}  // namespace shelvora
