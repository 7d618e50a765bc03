// The builder of analytics events, and one method for each event that the game reports.
//
//     LogEvent::I().Track("Room_Open").Add("RoomID", id).CommonAttr().Send();
//     LogEvent::I().Track().Add("MaxLevel", level).UserSet();
#pragma once

#include <span>

#include "data/records/prop_id.h"
#include "services/ads/ad_places.h"
#include "services/bridges/event_values.h"

namespace shelvora {

struct AdImpressionData;
struct cfgStores;

/// What the events of a level tell about it.
struct LevelFacts {
  int lv = 0;
  /// The number of the level's model entries, one for each pair.
  int modelNum = 0;
  /// The hearts left.
  int gameLife = 0;
};

/// How often each booster was used in the level.
using PropUseCounts = OrderedMap<PropID, int>;

/// Nothing comes back from a send, not even a failure. There is one pending event, so finish one before
/// starting the next.
class LogEvent {
 public:
  static constexpr std::string_view AdPlatformName = "AdMob";
  static constexpr std::string_view CurrencyName = "USD";

  static LogEvent& I();
  /// Starts the event-analytics back end.
  void Init();

  // Building.

  /// Starts an event and drops the pending values. User properties need no name.
  LogEvent& Track(std::string key = {});
  /// A key that is added again keeps its place and takes the new value.
  LogEvent& Add(const std::string& key, EventValue value);
  /// Adds "Level_ID" and "IsNew".
  LogEvent& CommonAttr();
  LogEvent& IsNew();
  LogEvent& IsRepeatLevel();
  LogEvent& Ads_CommonAttr(AdRewardPlace placement);

  // Sending.

  /// To event analytics and, with the flag, also where SendAF sends.
  void Send(bool appsFlyerAnalytics = false);
  /// To attribution and Firebase.
  void SendAF();
  void UserSet();
  void UserSetOnce();
  void UserAdd();
  /// Starts the timer whose reading the back end adds to the next event of this name.
  void TimeEvent(const std::string& key);
  void SetSuperProperties(const EventValues& properties);
  void SetUserProperty(const std::string& name, const std::string& property);

  // Milestones.

  /// Reports a counter, and once more under a numbered name when it stands at one of the milestones. `withholds`
  /// is asked with that name of the social event, which is not sent if it answers true.
  void TrackArrayAF(const std::string& key, int value, std::span<const int> milestones,
                    const Callback<bool(const std::string&)>& withholds = {});
  void AF_Level(int value);
  void AF_AdRewardAD();
  void AF_InsertionADs();
  void AF_PropHintUse();
  void AF_Revival(int value);
  void AF_Purchase(const cfgStores& cfg);
  void AF_FirstLogin();

  // Ads.

  void Ads_RewardVideoClick(AdRewardPlace placement);
  void Ads_RewardVideoSuc(AdRewardPlace placement);
  void Ads_RewardVideoSuc(const AdImpressionData& data);
  void Ads_RewardVideoReturn(AdRewardPlace placement, const std::string& advName);
  /// Sends nothing: it only remembers the place.
  void Ads_Interstitial_Click(InterPlace placement) { _interPlace = placement; }
  void Ads_Interstitial(InterPlace placement);
  void Ads_Interstitial(const AdImpressionData& data);
  void Ads_Impression_FireBase(const AdImpressionData& data);
  /// Where a video was last asked for, and where an interstitial was last shown.
  AdRewardPlace LastRewardPlace() const { return _adRewardPlace; }
  InterPlace LastInterPlace() const { return _interPlace; }

  // Offers and the home screen.

  void Ads_NoAdsOpen(const std::string& sign);
  void Ads_Gift_Click(const std::string& productId, const std::string& sign);
  void Ads_Gift_Buy(const std::string& productId);
  void HomeButtonClick(const std::string& type);
  void HomeIconClick(const std::string& type);
  void HomeFrameOpen(const std::string& name, const std::string& openType);

  // Levels.

  void Level_Start(bool isRepeat, const LevelFacts& level);
  void Level_Quit(const LevelFacts& level, int remainingNumber);
  void Level_Victory(const LevelFacts& level, const PropUseCounts& propUsedCount);
  void Level_Fail(const LevelFacts& level, int remainingNumber, const PropUseCounts& propUsedCount);
  void Level_Revive(const std::string& reviveType);
  void Level_GamePause();
  void Level_GamePauseClose(const std::string& type);
  void LevelBox_Reward(const std::string& rewardType, int boxLevel, const std::string& item);

 private:
  LogEvent() = default;

  LogEvent& AddImpression(const AdImpressionData& data);
  LogEvent& AddPropUses(const PropUseCounts& propUsedCount);

  std::string _keySend;
  EventValues _keyValuePairs;
  AdRewardPlace _adRewardPlace = AdRewardPlace::None;
  InterPlace _interPlace = InterPlace::AdInterstitial;
  bool _bRepeatLevel = false;
};

}  // namespace shelvora
