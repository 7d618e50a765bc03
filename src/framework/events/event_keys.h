// The keys of the event bus that cross features, each with the arguments that are sent under it. A key that
// only one feature uses is declared there.
#pragma once

#include <string_view>

namespace shelvora::events {

using Key = std::string_view;

// Dialogs and buttons.
inline constexpr Key DialogOpen = "DialogEvent_Open_Self";
inline constexpr Key DialogClose = "DialogEvent_Close_Self";
inline constexpr Key TutorialsTouchButton = "TutorialsTouchButton";  ///< Ref<MButton>

// The player's data.
inline constexpr Key TrackUpdateItem = "TrackUpdateItem";    ///< PropID, int old, int new, std::string source
inline constexpr Key InitLocalDataAll = "InitLocalDataAll";  ///< Scoped to DataManager.

// The running level.
inline constexpr Key GameStatusChange = "GameStatus_Change";                        ///< GameStatus
inline constexpr Key GameTimeChange = "GameTime_Change";                            ///< int seconds
inline constexpr Key GamePause = "GamePause";                                       ///< bool, std::string reason
inline constexpr Key GameFail = "GameScene_Game_Fail";                              ///< bool isTimeout
inline constexpr Key SelectedValidElement = "Finger_Touch_Selected_Valid_Element";  ///< Ref<Element>
inline constexpr Key RandomHintSuccess = "Use_Random_Hint_Function_Success";        ///< std::vector<Ref<Element>>
inline constexpr Key PlatformFail = "GameScene_Platform_Fail";
inline constexpr Key FuseStart = "GameScene_Platform_Fuse_Start";
inline constexpr Key HaveRecord = "GameScene_Platform_Have_Record";         ///< bool
inline constexpr Key NoRecord = "GameScene_Platform_No_Record";             ///< bool
inline constexpr Key DeductHealth = "GameScene_Platform_DeductHealth";      ///< int hearts, bool showEffect
inline constexpr Key AddHealth = "GameScene_Platform_AddHealth";            ///< int hearts, bool showEffect
inline constexpr Key ReduceFailures = "GameScene_Platform_ReduceFailures";  ///< bool isAd

// Ads and purchases.
inline constexpr Key InterstitialStart = "InGame_Interstitial_Start";
inline constexpr Key InterstitialEnd = "InGame_Interstitial_End";
inline constexpr Key GetDoubleRewardByAd = "GetDoubleRewardByAd";
inline constexpr Key IAPInitFinished = "IAPInitFinishedCallback";
inline constexpr Key BuySuccess = "BuySuccessCallBack";  ///< cfgStores
inline constexpr Key BuyFail = "BuyFailCallBack";        ///< cfgStores

}  // namespace shelvora::events
