/*
 * Builds one event at a time in a shared key and value map, then sends it to the analytics SDKs.
 * Track starts an event, Add and the helpers that return the object fill it, and a Send or User
 * call passes it on. Sending clears nothing, so a chain has to begin with Track and finish before
 * the next one starts. Lifetime ad counts live in DB::Track() and are raised before they are
 * reported, and certain values of them produce extra milestone events.
 */
#include "services/analytics/log_event.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/config/rows.h"
#include "data/records/db.h"
#include "framework/views/scene_mgr.h"
#include "services/bridges/advertising_proxy.h"
#include "services/bridges/appsflyer_sdk.h"
#include "services/bridges/facebook_sdk.h"
#include "services/bridges/firebase_sdk.h"
#include "services/bridges/thinking_analytics_sdk.h"
#include "services/purchases/iap_manager.h"
#include "toolkit/math/saturating.h"

namespace shelvora {
namespace {

// Events named here still go to ThinkingAnalytics and AppsFlyer; SendAF keeps them from Firebase
// alone.
constexpr std::string_view kFirebaseAnalyticsExclusions[] = {"Level_Start"};

// Milestones are matched exactly, not as thresholds: level 25 counts, 26 does not, and a value
// that is jumped over is not made up for later.
constexpr int kLevelMilestones[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,   12,   13,   14,   15,
                                    16,  17,  18,  19,  20,  25,  30,  35,  40,  45,  50,   60,   70,   80,   90,
                                    100, 130, 150, 180, 200, 250, 300, 400, 500, 800, 1000, 1200, 1500, 1800, 2100};
constexpr int kRewardAdMilestones[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                       13, 14, 15, 16, 17, 18, 19, 20, 25, 40, 80};
constexpr int kInterstitialMilestones[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,  14,
                                           15, 16, 17, 18, 19, 20, 25, 30, 35, 40, 50, 80, 100, 150};
constexpr int kHintMilestones[] = {10, 15, 20, 25};
constexpr int kRevivalMilestones[] = {10, 15, 20, 25};
// Each entry is compared with cfg.id as a whole, so both store ids, their order and the bar
// between them must match the configured id.
constexpr std::string_view kMilestoneProducts[] = {
    "com.shelvora3d.cn.google.big_bundle|com.shelvora3d.cn.apple.big_bundle",
    "com.shelvora3d.cn.google.noads|com.shelvora3d.cn.apple.noads",
    "com.shelvora3d.cn.google.gold_pig|com.shelvora3d.cn.apple.gold_pig"};

bool Contains(const auto& list, const auto& value) { return std::ranges::find(list, value) != std::ranges::end(list); }

}  // namespace

LogEvent& LogEvent::I() {
  static LogEvent instance;
  return instance;
}

void LogEvent::Init() {
  ThinkingAnalyticsSDK::Initialize();
  ThinkingAnalyticsSDK::EnableAutoTrack();
}

LogEvent& LogEvent::Track(std::string key) {
  // Without this, values of the previous event would be sent along with the new one.
  _keyValuePairs.clear();
  _keySend = std::move(key);
  return *this;
}

LogEvent& LogEvent::Add(const std::string& key, EventValue value) {
  // A key added twice keeps the later value.
  _keyValuePairs.insert_or_assign(key, std::move(value));
  return *this;
}

// Level_ID is the player's MaxLv. The lv of the level being played travels separately as
// LevelDataID.
LogEvent& LogEvent::CommonAttr() { return Add("Level_ID", DB::User().MaxLv()).IsNew(); }

// True while PlayDays is exactly 1; a 0 gives false, just as a 2 does.
LogEvent& LogEvent::IsNew() { return Add("IsNew", DB::Track().PlayDays() == 1); }

// Reads the flag that Level_Start stored, so Level_Start must have run for the same level first.
LogEvent& LogEvent::IsRepeatLevel() { return Add("LevelType", _bRepeatLevel ? "Continue" : "New"); }

LogEvent& LogEvent::Ads_CommonAttr(AdRewardPlace placement) {
  return Add("AdsType", placement).Add("OpenUI", SceneMgr::GetCurSceneName()).CommonAttr();
}

void LogEvent::Send(bool appsFlyerAnalytics) {
  // The map is passed on and kept, which lets SendAF send the same values again.
  ThinkingAnalyticsSDK::Track(_keySend, _keyValuePairs);
  if (appsFlyerAnalytics) SendAF();
}

void LogEvent::SendAF() {
  AppsflyerSDK::SendEvent(_keySend, _keyValuePairs);
  if (!Contains(kFirebaseAnalyticsExclusions, _keySend)) FirebaseSDK::LogEvent(_keySend, _keyValuePairs);
}

// This and the next two pass only the map, without the event key, so their chains can start with a
// bare Track(). UserSet overwrites a stored property, UserSetOnce keeps the first value and
// UserAdd adds to a number.
void LogEvent::UserSet() { ThinkingAnalyticsSDK::UserSet(_keyValuePairs); }

void LogEvent::UserSetOnce() { ThinkingAnalyticsSDK::UserSetOnce(_keyValuePairs); }

void LogEvent::UserAdd() { ThinkingAnalyticsSDK::UserAdd(_keyValuePairs); }

// Starts a timer in the SDK; the next event of this name then carries the time that has passed.
void LogEvent::TimeEvent(const std::string& key) { ThinkingAnalyticsSDK::TimeEvent(key); }

void LogEvent::SetSuperProperties(const EventValues& properties) {
  ThinkingAnalyticsSDK::SetSuperProperties(properties);
}

void LogEvent::SetUserProperty(const std::string& name, const std::string& property) {
  FirebaseSDK::SetUserProperty(name, property);
}

// Sends a plain event each time and a numbered one at a milestone. For the key "hint", a value of
// 25 sends af_hint, fb_hint, af_hint_25 and fb_hint_25, while 26 sends only the first two. The af_
// events go through SendAF and the fb_ ones to Facebook.
void LogEvent::TrackArrayAF(const std::string& key, int value, std::span<const int> milestones,
                            const Callback<bool(const std::string&)>& withholds) {
  Track("af_" + key).Add(key, value).SendAF();
  FacebookSDK::LogAppEvent("fb_" + key);
  if (!Contains(milestones, value)) return;

  const std::string numbered = fmt::format("{}_{}", key, value);
  Track("af_" + numbered).Add(key, value).SendAF();
  // withholds is asked about the numbered Facebook event alone; it cannot hold back the plain one
  // or the af_ events.
  if (!withholds("fb_" + numbered)) FacebookSDK::LogAppEvent("fb_" + numbered);
}

void LogEvent::AF_Level(int value) { TrackArrayAF("Level", value, kLevelMilestones); }

void LogEvent::AF_AdRewardAD() {
  // Counted before it is reported, so the first ad arrives as 1 and meets the first milestone. At
  // the top of its range the count stays put instead of wrapping round.
  DB::Track().SetAfAdRewardAD(SaturatingAdd(DB::Track().AfAdRewardAD(), 1));
  TrackArrayAF("AdRewardAD", DB::Track().AfAdRewardAD(), kRewardAdMilestones);
}

void LogEvent::AF_InsertionADs() {
  DB::Track().SetAfInsertionADs(SaturatingAdd(DB::Track().AfInsertionADs(), 1));
  TrackArrayAF("InsertionADs", DB::Track().AfInsertionADs(), kInterstitialMilestones);
}

// The total is only read here, so a use must already be booked in the bag to be included.
void LogEvent::AF_PropHintUse() { TrackArrayAF("hint", DB::Bag().GetTotalUseNum(PropID::Hint), kHintMilestones); }

void LogEvent::AF_Revival(int value) { TrackArrayAF("revival", value, kRevivalMilestones); }

void LogEvent::AF_Purchase(const cfgStores& cfg) {
  // Purchases of products outside the list send nothing from here.
  if (!Contains(kMilestoneProducts, cfg.id)) return;
  const std::string productId = IAPManager::ProductId(cfg.id);
  // The price is part of the event name, so a changed price starts a new event.
  Track(fmt::format("af_{}_{}", productId, cfg.usd)).Add(productId, cfg.usd).SendAF();
}

void LogEvent::AF_FirstLogin() {
  Track("af_First_Login").Add("First_Login", "").SendAF();
  FacebookSDK::LogAppEvent("fb_First_Login");
}

void LogEvent::Ads_RewardVideoClick(AdRewardPlace placement) {
  _adRewardPlace = placement;
  Track("Ads_Click").Ads_CommonAttr(placement).Send();
}

// The two "Ads_Suc" events spell "OpenUi" unlike the others; the back ends know the key that way.
void LogEvent::Ads_RewardVideoSuc(AdRewardPlace placement) {
  const int count = SaturatingAdd(DB::Track().TotalRewardVideoSucNum(), 1);
  DB::Track().SetTotalRewardVideoSucNum(count);
  // Written out rather than built with Ads_CommonAttr, which would add the scene under the key
  // "OpenUI".
  Track("Ads_Suc").Add("AdsType", placement).Add("OpenUi", SceneMgr::GetCurSceneName()).CommonAttr().Send(true);
  // Sends the whole total instead of an increment, so a lost update is made good by the next one.
  Track().Add("Ad_excitation", count).UserSet();
}

void LogEvent::Ads_RewardVideoSuc(const AdImpressionData& data) {
  Track("Ads_Suc_Value").AddImpression(data).Add("OpenUi", SceneMgr::GetCurSceneName()).CommonAttr().Send(true);
  // Has to come last: it calls Track, which wipes the map of the event above.
  AF_AdRewardAD();
}

void LogEvent::Ads_RewardVideoReturn(AdRewardPlace placement, const std::string& advName) {
  Track("Ads_Return").Add("AdsContent", advName).Ads_CommonAttr(placement).Send();
  Track().Add("AdsNum", 1).UserAdd();
}

void LogEvent::Ads_Interstitial(InterPlace placement) {
  const int count = SaturatingAdd(DB::Track().TotalInterstitialSucNum(), 1);
  DB::Track().SetTotalInterstitialSucNum(count);
  // Times already includes this ad, since the count was raised first.
  Track("Ads_Interstitial").Add("AdsType", placement).Add("Times", count).CommonAttr().Send(true);
  Track().Add("AdsInterstitialNum", 1).UserSet();
}

void LogEvent::Ads_Interstitial(const AdImpressionData& data) {
  // Reads the total without raising it. The overload that takes a placement does the counting, so
  // one ad is not counted twice.
  Track("Ads_Interstitial_Value")
      .AddImpression(data)
      .Add("Times", DB::Track().TotalInterstitialSucNum())
      .CommonAttr()
      .Send(true);
  AF_InsertionADs();
}

void LogEvent::Ads_Impression_FireBase(const AdImpressionData& data) {
  namespace Param = FBInAppConstant::Param;
  // Assigning the whole map does the work of Track here. The key is left as it was, because the
  // event goes straight to Firebase under a name of its own. Called in the middle of another
  // chain, this would replace that chain's values.
  _keyValuePairs = {{Param::AD_PLATFORM, AdPlatformName}, {Param::AD_SOURCE, data.Mediation},
                    {Param::AD_UNIT_NAME, data.AdUnit},   {Param::AD_FORMAT, data.AdsType},
                    {Param::VALUE, data.Value},           {Param::CURRENCY, CurrencyName},
                    {"precision", data.Precision}};
  FirebaseSDK::LogEvent(FBInAppConstant::Event::AD_IMPRESSION_REVENUE, _keyValuePairs);
}

LogEvent& LogEvent::AddImpression(const AdImpressionData& data) {
  // AdsType carries the placement here, while the Firebase impression event above sends
  // data.AdsType as the format.
  return Add("AdsType", data.Placement)
      .Add("AdNetwork", data.Mediation)
      .Add("Precision", data.Precision)
      .Add("Value", data.Value)
      .Add("Currency", data.CurrencyCode);
}

void LogEvent::Ads_NoAdsOpen(const std::string& sign) { Track("NoAds_Open").Add("Type", sign).CommonAttr().Send(); }

void LogEvent::Ads_Gift_Click(const std::string& productId, const std::string& sign) {
  Track("Gift_Click").Add("Commodity_ID", productId).Add("Type", sign).CommonAttr().Send();
}

void LogEvent::Ads_Gift_Buy(const std::string& productId) {
  Track("Gift_Buy").Add("Commodity_ID", productId).CommonAttr().Send();
}

void LogEvent::HomeButtonClick(const std::string& type) {
  Track("Home_Button_Click").Add("Type", type).CommonAttr().Send();
}

void LogEvent::HomeIconClick(const std::string& type) {
  Track("Home_Icon_Click").Add("Type", type).CommonAttr().Send();
}

void LogEvent::HomeFrameOpen(const std::string& name, const std::string& openType) {
  Track("Home_Frame_Open").Add("Name", name).Add("OpenType", openType).CommonAttr().Send();
}

void LogEvent::Level_Start(bool isRepeat, const LevelFacts& level) {
  // Kept for the end of the level, where IsRepeatLevel turns it into "Continue" or "New".
  _bRepeatLevel = isRepeat;
  Track("Level_Start").Add("LevelDataID", level.lv).CommonAttr().Send(true);
  // It is not yet known how the level will end, so a timer is started for each of the three
  // outcomes, and the one that comes carries its duration.
  for (const char* end : {"Level_Quit", "Level_Victory", "Level_Fail"}) TimeEvent(end);
}

void LogEvent::Level_Quit(const LevelFacts& level, int remainingNumber) {
  Track("Level_Quit")
      .Add("LevelDataID", level.lv)
      .Add("ModelNum", level.modelNum)
      .Add("GameLife", level.gameLife)
      .Add("ModelResidual", remainingNumber)
      .CommonAttr()
      .Send();
}

// Difficulty, win streak and star total are read from the user record at the time of the call.
// Whether this win is included in them depends on the caller having updated the record first.
void LogEvent::Level_Victory(const LevelFacts& level, const PropUseCounts& propUsedCount) {
  Track("Level_Victory")
      .Add("LevelDataID", level.lv)
      .IsRepeatLevel()
      .Add("GameLife", level.gameLife)
      .Add("ModelNum", level.modelNum)
      .Add("DifficultyLevel", DB::User().LevelDifficulty())
      .Add("WinStreak", DB::User().WinStreak())
      .Add("StarNum", DB::User().SumStarLevel())
      .AddPropUses(propUsedCount)
      .CommonAttr()
      .Send();
}

void LogEvent::Level_Fail(const LevelFacts& level, int remainingNumber, const PropUseCounts& propUsedCount) {
  Track("Level_Fail")
      .IsRepeatLevel()
      .Add("LevelDataID", level.lv)
      .Add("ModelNum", level.modelNum)
      .Add("ModelResidual", remainingNumber)
      .AddPropUses(propUsedCount)
      .CommonAttr()
      .Send();
}

LogEvent& LogEvent::AddPropUses(const PropUseCounts& propUsedCount) {
  // Looks before it reads, because at() throws for a missing key. Boosters that were not used are
  // sent as 0 instead of being left out: a map with only Hint at 2 gives 2, 0, 0 and 0.
  const auto uses = [&](PropID id) { return propUsedCount.contains(id) ? propUsedCount.at(id) : 0; };
  return Add("ItemHint", uses(PropID::Hint))
      .Add("ItemAddLife", uses(PropID::AddHealth))
      .Add("ItemBack", uses(PropID::Back))
      .Add("ItemRefresh", uses(PropID::Refresh));
}

void LogEvent::Level_Revive(const std::string& reviveType) {
  // The true passes the revive on to AppsFlyer and Firebase as well.
  Track("Level_Revive").Add("ReviveType", reviveType).CommonAttr().Send(true);
}

void LogEvent::Level_GamePause() { Track("Game_Pause").CommonAttr().Send(); }

void LogEvent::Level_GamePauseClose(const std::string& type) {
  Track("Game_Pause_Close").Add("Type", type).CommonAttr().Send();
}

void LogEvent::LevelBox_Reward(const std::string& rewardType, int boxLevel, const std::string& item) {
  Track("LevelBox_Reward")
      .Add("RewardType", rewardType)
      .Add("BoxLevel", boxLevel)
      .Add("TaskItem", item)
      .CommonAttr()
      .Send();
}

}  // namespace shelvora
