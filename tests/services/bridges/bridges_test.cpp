#include <nlohmann/json.hpp>

#include "services/bridges/advertising_proxy.h"
#include "services/bridges/appsflyer_sdk.h"
#include "services/bridges/facebook_sdk.h"
#include "services/bridges/native_invoke.h"
#include "services/bridges/native_platform.h"
#include "services/bridges/thinking_analytics_sdk.h"
#include "services/bridges/vx_utils.h"
#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

enum class Fruit { Pear = 7 };
ENUM_NAMES(Fruit, Pear)

class Bridges : public EngineTest {
 protected:
  /// The calls since last asked, each as "Class.method(arguments)".
  std::vector<std::string> TakeCalls() {
    std::vector<std::string> calls;
    for (const NativeCall& call : device.sdks.TakeCalls()) {
      const std::string arguments = Json::parse(call.ToJson())["args"].dump();
      calls.push_back(call.className.substr(call.className.rfind('.') + 1) + "." + call.method + arguments);
    }
    return calls;
  }

  void Deliver(const std::string& host, const std::string& name, const std::string& text) {
    Device::PostMessage(host, name, text);
    Step();
  }

  Callback<void(const std::string&)> Listener(const std::string& name) {
    return Unowned([this, name](const std::string& text) { heard.push_back(name + ":" + text); });
  }

  std::vector<std::string> heard;
};

TEST_F(Bridges, StartWithTheirSettingsAndTheDeviceId) {
  assets.Write("ThinkingAnalyticsSetting.json", R"({"AppKey": "events", "ServerUrl": "https://a.invalid"})");
  assets.Write("AppsflyerSetting.json", R"({"AppKey": "flyer", "AppleID": "apple"})");
  ThinkingAnalyticsSDK::Initialize();
  AppsflyerSDK::Initialize(nullptr);

  EXPECT_THAT(
      TakeCalls(),
      ElementsAre(R"(ThinkingAnalyticsSDK.initialize["events","https://a.invalid"])",
                  R"(ThinkingAnalyticsSDK.identify["scripted-device"])", R"(ThinkingAnalyticsSDK.enableAutoTrack[])",
                  R"(AppsflyerSDK.setCustomerUserId["scripted-device"])", R"(AppsflyerSDK.initialize["flyer"])"));
  Deliver("AppsflyerSDK", "OnConversionDataFail", "nobody listens");
}

TEST_F(Bridges, AnAdAppearingLeavesItsRequestWaitingForTheClose) {
  device.sdks.ads = drive::AdAnswer::Hold;
  AdvertisingProxy::Initialize(AdsNative::Admob);
  AdvertisingProxy::ShowRewardAds(Listener("video"), "AdHint");
  AdvertisingProxy::ShowInterstitialAds(Listener("interstitial"), "AdInterstitial");
  Deliver("AdvertisingProxy", "OnRewardAdShow", "1");
  Deliver("AdvertisingProxy", "OnInterstitialAdShow", "2");
  EXPECT_THAT(heard, IsEmpty());

  Deliver("AdvertisingProxy", "OnInterstitialAdClose", R"({"Status": "succ"})");
  Deliver("AdvertisingProxy", "OnRewardAdClose", R"({"Status": "fail"})");
  EXPECT_THAT(heard, ElementsAre("interstitial:succ", "video:fail"));
}

TEST_F(Bridges, EachMediationGetsItsOwnParameters) {
  assets.Write("AdmobAdSetting.json", R"({"iOS": {"AppID": "x"},
      "android": {"BannerID": "b", "AppID": "a", "RewardUnitID": "r", "InterstitialID": "i"}})");
  assets.Write("IronsourceSetting.json", R"({"android": {"AppID": "iron", "AdmobAppID": "x"}})");
  const std::pair<const char*, const char*> cases[] = {
      {"Admob", R"({"AppID":"a","RewardUnitID":"r","InterstitialID":"i","BannerID":"b"})"},
      {"Ironsource", R"({"AppID":"iron"})"},
      {"Other", "{}"}};
  for (const auto& [mediation, parameters] : cases) {
    AdvertisingProxy::Initialize(mediation);
    EXPECT_THAT(device.sdks.TakeCalls().at(0).arguments, ElementsAre(NativeValue(parameters), NativeValue(mediation)));
  }
}

TEST_F(Bridges, ValuesTravelAsOneJsonObjectOrAsNull) {
  Log::SetEnabled(false);
  ThinkingAnalyticsSDK::Track("all", EventValues{{"text", "a"},
                                                 {"flag", true},
                                                 {"long", std::int64_t{1} << 40},
                                                 {"float", 4.99f},
                                                 {"name", Fruit::Pear},
                                                 {"none", std::optional<double>()},
                                                 {"raw", NativeJson{"[1]"}}});
  ThinkingAnalyticsSDK::Track("empty", EventValues());
  ThinkingAnalyticsSDK::Track("absent");
  ThinkingAnalyticsSDK::Track("broken", EventValues{{"raw", NativeJson{"["}}});

  const std::vector<NativeCall> calls = device.sdks.TakeCalls();
  ASSERT_THAT(calls, SizeIs(4));
  EXPECT_EQ(calls[0].Text(1),
            R"({"text":"a","flag":true,"long":1099511627776,"float":4.99,"name":"Pear","none":null,"raw":[1]})");
  EXPECT_EQ(calls[1].arguments[1], NativeValue(NativeJson{"{}"}));
  EXPECT_EQ(calls[2].arguments[1], NativeValue());
  EXPECT_EQ(calls[3].arguments[1], NativeValue());
}

TEST_F(Bridges, OnlyTheLatestAdRequestIsAnsweredAndOnlyOnce) {
  device.sdks.ads = drive::AdAnswer::Hold;
  AdvertisingProxy::Initialize(AdsNative::Admob);
  AdvertisingProxy::ShowRewardAds(Listener("first"), "AdRevive");
  AdvertisingProxy::ShowRewardAds(Listener("second"), "AdRevive");

  Deliver("AdvertisingProxy", "OnInterstitialAdClose", R"({"Status": "succ"})");
  Deliver("AdvertisingProxy", "OnRewardAdClose", "unreadable");
  EXPECT_THAT(Errors::Take(), SizeIs(1));
  EXPECT_THAT(heard, IsEmpty());

  Deliver("AdvertisingProxy", "OnRewardAdClose", R"({"status": "odd"})");
  Deliver("AdvertisingProxy", "OnRewardAdClose", R"({"Status": "succ"})");
  EXPECT_THAT(heard, ElementsAre("second:odd"));
}

TEST_F(Bridges, AnAdRequestedFromACloseCallbackIsAnswered) {
  AdvertisingProxy::Initialize(AdsNative::Admob);
  AdvertisingProxy::ShowRewardAds(Unowned([&] { AdvertisingProxy::ShowRewardAds(Listener("next"), "AdHint"); }),
                                  "AdHint");
  Step(6);
  EXPECT_THAT(heard, ElementsAre("next:succ"));
}

TEST_F(Bridges, ImpressionsAreRenamedAndABadOneIsIgnored) {
  AdvertisingProxy::Initialize(AdsNative::Admob);
  Step();
  AdvertisingProxy::Instance()->RegisterBannerListener(
      Listener("loaded"), Unowned([&](const AdImpressionData& data) { heard.push_back(data.AdsType); }));

  Deliver("AdvertisingProxy", "OnBannerLoaded", "7");
  for (const char* text : {R"({"AdsType": "banner"})", "{", R"({"adstype": "interstitial"})"}) {
    Deliver("AdvertisingProxy", "OnBannerImpression", text);
  }
  EXPECT_THAT(heard, ElementsAre("loaded:7", "Banner", "interstitial"));
}

TEST_F(Bridges, HostsOutliveASceneAndHandOnTheirMessages) {
  VxUtils::Delegate.OnATTTrackDelegate = Listener("tracking");
  VxUtils::Initialize();
  FacebookSDK::Initialize();
  NativePlatformMgr::Init();
  NativePlatformMgr::Init();
  FacebookSDK::Login(Listener("login"));
  FacebookSDK::getUserInfo(Unowned([&](const FBUserInfo& info) { heard.push_back(info.Status); }));
  assets.Write("Empty.template.json", "{}");
  Scene::Load("Empty");

  Deliver("VxUtils", "TrackATT", "3");
  Deliver("FacebookSDK", "OnComplateLogin", "app");
  Deliver("PlatformHelper", "CallBack", "");
  EXPECT_THAT(heard, ElementsAre("fail", "tracking:3", "login:app"));
  EXPECT_THAT(Scene::TopLevel(), SizeIs(3));

  TakeCalls();
  Helper::Quit();
  EXPECT_THAT(TakeCalls(), ElementsAre("HelperAndroidBridge.Quit[]"));
}

}  // namespace
}  // namespace shelvora
