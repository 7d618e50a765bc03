/*
 * Reads the four groups of tuning constants from their JSON files into global variables. Each
 * Initialize opens the file of its group as a ConstantFile and lists its constants once through
 * ADD_FIELDS, which gives AddEach both their names and the variables. ReflectionSetValue then
 * converts each value by the variable's type. Since a member that is absent changes nothing,
 * loading again does not reset a constant to zero.
 */
#include "data/config/constants.h"

#include <cmath>

#include "data/config/config_manager.h"

namespace shelvora {
namespace {

/// Fills constants from the members of exactly their names; the others keep their values.
class ConstantFile {
 public:
  explicit ConstantFile(std::string_view group)
      : _document(ConfigManager::LoadDocument("Json/Const/" + std::string(group))) {}

  // `names` is the list of names as one text, in the order of `constants`. TakeName cuts the first
  // name off at each step, and the comma fold runs from left to right, which keeps each name with
  // its own variable.
  template <class... T>
  void AddEach(std::string_view names, T&... constants) const {
    // Without a file the whole group keeps its values; LoadDocument has already logged the
    // warning.
    if (!_document) return;
    const JsonIn root = _document->In();
    (ReflectionSetValue(constants, root.Member(TakeName(names))), ...);
  }

 private:
  template <class T>
  static void ReflectionSetValue(T& constant, const JsonIn& in) {
    // Takes every type but a plain int. Integers inside a vector, a map or a grid come this way
    // too, so the rounding below does not apply to them.
    ReadValue(constant, in);
  }

  /// A fraction is rounded, halves to the even neighbour.
  static void ReflectionSetValue(int& constant, const JsonIn& in) {
    // An absent or null member leaves the constant alone.
    if (in.IsNull()) return;
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(in.Number());
    // This must come before the cast, which is undefined for a number that no int can hold. The
    // test is symmetric, so -2147483648 is refused as well, although an int could hold it.
    if (std::abs(rounded) > std::numeric_limits<int>::max()) in.Fail("the number is out of range");
    constant = static_cast<int>(rounded);
  }

  std::optional<JsonDocument> _document;
};

}  // namespace

void ads_const::Initialize() {
  const ConstantFile file("ads_const");
  ADD_FIELDS(file, BannerUnlockLevel, InterstitialUnlockLevel, InterstitialIntervalTime, NextInterstitialIntervalTime,
             GameInterstitialUnlockLevel, GameInterstitialIntervalTime, GameInterstitialVariationTime, PropWatchAdsData,
             customAdsVideoTimeMax, unfocusTime, unfocusTimeCD, isOpenCustomAdsVideo, customAdsVideoUnlockLv);
}

void base_const::Initialize() {
  const ConstantFile file("base_const");
  ADD_FIELDS(file, EnergyAutoRecoveryUpLimit, MaxEnergy, UnlimitedEnergyLv, EnergyAutoRecoveryTime, EnergyGoldBuyData,
             AdFreeUnlockLv, UnlockRoomDesignTutorialsLevel, AutoEjectDialogOrder, AutoEjectDialogMaxNumber,
             PigBankRange, PigGetReward, PigUnlockLv, LuckyPrizeUnlockLv, LuckyPrizeStartTime, LuckyPrizeDuration,
             LuckyPrizeCoolingTime, UnlockMainMenuPanelLevel, CollectBullionOpenDate, CollectBullionUnlockLevel,
             CollectBullionDuration, CollectBullionCoolingTime);
}

// The tier rules are stored as plain texts. Their items are not parsed here, so a malformed one
// passes the loading unnoticed.
void gift_const::Initialize() {
  const ConstantFile file("gift_const");
  ADD_FIELDS(file, giftStallsMin, giftStallsMax, giftStallsDefault, giftStallsUpCondition, giftStallsDownTime,
             giftStallsUpDirectly, showGiftButtonNum);
}

// ReviveKeepTime is a float and keeps its fraction, unlike the int times of this group, which are
// rounded to whole seconds.
void level_const::Initialize() {
  const ConstantFile file("level_const");
  ADD_FIELDS(file, UnlockHintPropLevel, UnlockRefreshPropLevel, UnlockBackPropLevel, UnlockAddHealthPropLevel,
             AddHealthPropIncreasedHealth, PropGoldBuyData, RotateGuide, ComboMaxTime, ComboMinTime, ComboReduceTime,
             AdReviveAddHealth, GoldReviveAddHealth, ReviveNeedGold, HighlightTipIntervalTime, HighlightTipMinLevel,
             HighlightTipMaxLevel, HintPropTipIntervalTime, LevelTimeMin, OpenDifficultyLevel, AddModelGroupUnlockLevel,
             LevelFailReduceDifficulty, LevelTimeoutFailedReduceDifficulty, LevelVictoryIncreaseDifficultyByTime,
             LevelVictoryReduceDifficultyByLevel, LevelDifficultyRange, LevelRepeatDifficultyRange,
             BuyNoAdsAddModelsRange, PayingUsersAddModelsAfterLevel, PayingUsersAddModelsRule, ElementGuide,
             FailureAdResurgenceNumber, ReviveKeepTime, BalloonScale);
}

}  // namespace shelvora
