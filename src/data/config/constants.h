// The tuning constants, each group read from "Json/Const/<group>" by its Initialize. A constant is zero or empty
// until then, and only read afterwards.
#pragma once

#include "data/config/rows.h"

namespace shelvora {

/// When ads may show. Times are seconds.
namespace ads_const {

inline int BannerUnlockLevel = 0;
inline int InterstitialUnlockLevel = 0;
inline int InterstitialIntervalTime = 0;      ///< Between two interstitials outside a level.
inline int NextInterstitialIntervalTime = 0;  ///< The same, for the one after a victory.
inline int GameInterstitialUnlockLevel = 0;
inline int GameInterstitialIntervalTime = 0;   ///< Of play, before one is due inside a level.
inline int GameInterstitialVariationTime = 0;  ///< Counted as played when a level is restarted.
inline OrderedMap<int, int> PropWatchAdsData;  ///< From a PropID's number to what one video gives.

// Loaded, but used by no feature.
inline int customAdsVideoTimeMax = 0;
inline int unfocusTime = 0;
inline int unfocusTimeCD = 0;
inline bool isOpenCustomAdsVideo = false;
inline int customAdsVideoUnlockLv = 0;

void Initialize();

}  // namespace ads_const

/// Energy, and what unlocks around the levels.
namespace base_const {

inline int EnergyAutoRecoveryUpLimit = 0;  ///< Energy recovers up to this.
inline int MaxEnergy = 0;
inline int UnlimitedEnergyLv = 0;           ///< Levels below this are free; -1 makes all free.
inline int EnergyAutoRecoveryTime = 0;      ///< Seconds for one unit.
inline std::vector<int> EnergyGoldBuyData;  ///< The price in gold and the units bought.
inline int AdFreeUnlockLv = 0;
inline int UnlockRoomDesignTutorialsLevel = 0;
inline std::vector<int> AutoEjectDialogOrder;  ///< EjectFunctionType numbers.
inline int AutoEjectDialogMaxNumber = 0;

// Loaded, but used by no feature.
inline std::vector<int> PigBankRange;
inline int PigGetReward = 0;
inline int PigUnlockLv = 0;
inline int LuckyPrizeUnlockLv = 0;
inline std::string LuckyPrizeStartTime;
inline int LuckyPrizeDuration = 0;
inline int LuckyPrizeCoolingTime = 0;
inline int UnlockMainMenuPanelLevel = 0;
inline std::string CollectBullionOpenDate;
inline int CollectBullionUnlockLevel = 0;
inline int CollectBullionDuration = 0;
inline int CollectBullionCoolingTime = 0;

void Initialize();

}  // namespace base_const

/// The tiers of gift offers. Each text holds an item for each tier, joined by "|"; an empty one turns its rule off.
namespace gift_const {

inline int giftStallsMin = 0;
inline int giftStallsMax = 0;
inline int giftStallsDefault = 0;
inline std::string giftStallsUpCondition;  ///< Purchases that raise the tier.
inline std::string giftStallsDownTime;     ///< Hours after which the tier falls.
inline std::string giftStallsUpDirectly;   ///< Items "dollars,tier": a dearer purchase lifts to that tier.
inline int showGiftButtonNum = 0;

void Initialize();

}  // namespace gift_const

/// Boosters, combos, revives and tips. Times are seconds.
namespace level_const {

inline int UnlockHintPropLevel = 0;
inline int UnlockRefreshPropLevel = 0;
inline int UnlockBackPropLevel = 0;
inline int UnlockAddHealthPropLevel = 0;
inline int AddHealthPropIncreasedHealth = 0;
inline OrderedMap<int, std::vector<int>> PropGoldBuyData;  ///< From a PropID's number to price and amount.
inline std::vector<int> RotateGuide;                       ///< The levels that show how to turn the pile.
inline int ComboMaxTime = 0;
inline int ComboMinTime = 0;
inline int ComboReduceTime = 0;
inline int AdReviveAddHealth = 0;
inline int GoldReviveAddHealth = 0;
inline int ReviveNeedGold = 0;
inline int HighlightTipIntervalTime = 0;
inline int HighlightTipMinLevel = 0;
inline int HighlightTipMaxLevel = 0;
inline int HintPropTipIntervalTime = 0;

// Loaded, but used by no feature.
inline int LevelTimeMin = 0;
inline int OpenDifficultyLevel = 0;
inline int AddModelGroupUnlockLevel = 0;
inline int LevelFailReduceDifficulty = 0;
inline int LevelTimeoutFailedReduceDifficulty = 0;
inline IntGrid LevelVictoryIncreaseDifficultyByTime;
inline IntGrid LevelVictoryReduceDifficultyByLevel;
inline std::vector<int> LevelDifficultyRange;
inline std::vector<int> LevelRepeatDifficultyRange;
inline std::vector<int> BuyNoAdsAddModelsRange;
inline int PayingUsersAddModelsAfterLevel = 0;
inline IntGrid PayingUsersAddModelsRule;
inline IntGrid ElementGuide;
inline int FailureAdResurgenceNumber = 0;
inline float ReviveKeepTime = 0;
inline OrderedMap<int, std::vector<int>> BalloonScale;

void Initialize();

}  // namespace level_const

}  // namespace shelvora
