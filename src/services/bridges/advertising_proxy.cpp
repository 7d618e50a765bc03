/*
 * Passes ad requests to a native class and spreads its answers to the game. Initialize creates the
 * host component that receives the native messages and then starts the native side. The handlers
 * pass loads, closes and impressions to the AdListeners of their format, one each for rewarded
 * videos, interstitials and banners. A load or an impression goes to all the listeners registered
 * for it, a close only to the callback that the latest show request left.
 */
#include "services/bridges/advertising_proxy.h"

#include "services/bridges/native_invoke.h"
#include "services/bridges/sdk_settings.h"

namespace shelvora {

REGISTER_COMPONENT(AdvertisingProxy);

namespace {

using TextCallback = AdvertisingProxy::TextCallback;
using ImpressionCallback = AdvertisingProxy::ImpressionCallback;

constexpr NativeClass kNative("com.zelnora.sdk.ads.common.AdvertisingProxy");

/// Those who wait for news of one format of ad.
class AdListeners {
 public:
  // The first name is the AdsType that the native side sends, the second the one that listeners
  // get to see. Both are kept as views, so pass text that outlives the object, such as literals.
  AdListeners(std::string_view sdkName, std::string_view reportedName)
      : _sdkName(sdkName), _reportedName(reportedName) {}

  // Empty callbacks are dropped here, so CallEach needs no check. Nothing removes a listener or
  // looks for duplicates: one that is registered twice is called twice.
  void Register(TextCallback onLoaded, ImpressionCallback onImpression) {
    if (onLoaded) _onLoaded.push_back(std::move(onLoaded));
    if (onImpression) _onImpression.push_back(std::move(onImpression));
  }

  // There is a single slot, so a second request before the close replaces the first callback,
  // which is then not called.
  void AwaitClose(TextCallback onClose) { _onClose = std::move(onClose); }

  void Loaded(const std::string& responseId) const { CallEach(_onLoaded, responseId); }

  // The callback leaves its slot before it runs, as it may well ask for the next ad.
  void Closed(const std::string& text) {
    // The text is parsed before the slot is emptied, and only the Status of the answer reaches the
    // callback.
    const auto response = FromJson<AdResponseConfig>(text, "ad response");
    std::exchange(_onClose, {})(response.Status);
  }

  // An impression that can't be parsed is logged and dropped. The catch also covers the listeners:
  // if one throws, those after it miss this impression.
  void Impression(const std::string& text) const {
    try {
      auto data = FromJson<AdImpressionData>(text, "ad impression");
      // For example, "rewarded_video" becomes "Rewarded" for the listeners, while an unexpected
      // type passes through unchanged.
      if (data.AdsType == _sdkName) data.AdsType = _reportedName;
      CallEach(_onImpression, data);
    } catch (const std::exception& error) {
      Log::Write(LogLevel::Error, error.what());
    }
  }

 private:
  // Takes a copy, so that a listener may register another.
  static void CallEach(auto listeners, const auto& argument) {
    // Registering during the loop could reallocate the member vector and break the iteration. With
    // the copy, a new listener hears from the next message on.
    for (const auto& listener : listeners) listener(argument);
  }

  std::string_view _sdkName;
  std::string_view _reportedName;
  std::vector<TextCallback> _onLoaded;
  std::vector<ImpressionCallback> _onImpression;
  TextCallback _onClose;
};

Ref<AdvertisingProxy> instance;
// These lists belong to the file and not to the component, so registrations don't depend on which
// instance they were made through.
AdListeners rewarded("rewarded_video", "Rewarded");
AdListeners interstitial("interstitial", "Interstitial");
// Banners only load and make impressions here, so the close slot of this one stays empty.
AdListeners banner("banner", "Banner");

// Admob gets its whole Android settings object, Ironsource only its AppID, and another name an
// empty set of parameters.
std::string GetInitParams(const std::string& adsNative) {
  if (adsNative == AdsNative::Admob)
    return ToJson(NativeInvoke::LoadSettings<AdmobAdSetting>("AdmobAdSetting").android);

  OrderedMap<std::string, std::string> parameters;
  if (adsNative == AdsNative::Ironsource) {
    parameters["AppID"] = NativeInvoke::LoadSettings<IronsourceSetting>("IronsourceSetting").android.AppID;
  }
  return ToJson(parameters);
}

}  // namespace

void AdvertisingProxy::Initialize(const std::string& adsNative) {
  // The receiver is created before the native call, so that messages sent during the start already
  // find it.
  instance = NativeInvoke::CreateHost("AdvertisingProxy")->AddComponent<AdvertisingProxy>();
  kNative.Call("initialize", GetInitParams(adsNative), adsNative);
}

Ref<AdvertisingProxy> AdvertisingProxy::Instance() { return instance; }

void AdvertisingProxy::ShowRewardAds(TextCallback callfunc, const std::string& placement) {
  // The callback is in its slot before the native side is asked, so even an immediate close
  // reaches it.
  rewarded.AwaitClose(std::move(callfunc));
  kNative.Call("showRewardAds", placement);
}

void AdvertisingProxy::ShowInterstitialAds(TextCallback callfunc, const std::string& placement) {
  interstitial.AwaitClose(std::move(callfunc));
  kNative.Call("showInterstitialAds", placement);
}

bool AdvertisingProxy::IsReadyRewardAd() { return kNative.Call<bool>("isReadyRewardAd"); }

bool AdvertisingProxy::IsReadyInterstitial() { return kNative.Call<bool>("isReadyInterstitial"); }

void AdvertisingProxy::ShowBanner() { kNative.Call("showBanner"); }

void AdvertisingProxy::HideBanner() { kNative.Call("hideBanner"); }

void AdvertisingProxy::RegisterRewardListener(TextCallback onLoaded, ImpressionCallback onImpression) {
  rewarded.Register(std::move(onLoaded), std::move(onImpression));
}

void AdvertisingProxy::RegisterInterstitialListener(TextCallback onLoaded, ImpressionCallback onImpression) {
  interstitial.Register(std::move(onLoaded), std::move(onImpression));
}

void AdvertisingProxy::RegisterBannerListener(TextCallback onLoaded, ImpressionCallback onImpression) {
  banner.Register(std::move(onLoaded), std::move(onImpression));
}

void AdvertisingProxy::Fields(FieldList& fields) {
  // Registers the private handlers for the native side's messages. A new message needs both a
  // method and an entry here.
  Component::Fields(fields);
  ADD_HANDLER(fields, OnRewardAdLoaded);
  ADD_HANDLER(fields, OnRewardAdShow);
  ADD_HANDLER(fields, OnRewardAdClose);
  ADD_HANDLER(fields, OnRewardAdImpression);
  ADD_HANDLER(fields, OnInterstitialAdLoaded);
  ADD_HANDLER(fields, OnInterstitialAdShow);
  ADD_HANDLER(fields, OnInterstitialAdClose);
  ADD_HANDLER(fields, OnInterstitialAdImpression);
  ADD_HANDLER(fields, OnBannerLoaded);
  ADD_HANDLER(fields, OnBannerImpression);
}

void AdvertisingProxy::OnRewardAdLoaded(const std::string& responseId) { rewarded.Loaded(responseId); }

// The game waits for the close alone, so that an ad has appeared changes nothing.
void AdvertisingProxy::OnRewardAdShow(const std::string& /*text*/) {}

void AdvertisingProxy::OnRewardAdClose(const std::string& response) { rewarded.Closed(response); }

void AdvertisingProxy::OnRewardAdImpression(const std::string& impression) { rewarded.Impression(impression); }

void AdvertisingProxy::OnInterstitialAdLoaded(const std::string& responseId) { interstitial.Loaded(responseId); }

void AdvertisingProxy::OnInterstitialAdShow(const std::string& /*text*/) {}

void AdvertisingProxy::OnInterstitialAdClose(const std::string& response) { interstitial.Closed(response); }

void AdvertisingProxy::OnInterstitialAdImpression(const std::string& impression) {
  interstitial.Impression(impression);
}

void AdvertisingProxy::OnBannerLoaded(const std::string& responseId) { banner.Loaded(responseId); }

void AdvertisingProxy::OnBannerImpression(const std::string& impression) { banner.Impression(impression); }

}  // namespace shelvora
