/*
 * Answers the game's native calls by class and method name, as the phone's SDKs would. Little
 * comes back as a return value: the outcome of ads and of the user query is posted as messages to
 * named receivers, mostly with JSON text. An ad runs from its call through readiness and the
 * subclass's playing to a closing message.
 */
#include "host/phone/sdk_bridge.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/core/fields/json.h"
#include "engine/device/device.h"

namespace shelvora::host {
namespace {

constexpr std::string_view kAdsClass = "com.zelnora.sdk.ads.common.AdvertisingProxy";
constexpr std::string_view kSocialClass = "com.zelnora.sdk.facebook.FacebookSDK";
constexpr std::string_view kHelperClass = "com.native_platform.bridge.HelperAndroidBridge";

// How the names of each format's messages begin.
constexpr std::string_view kRewarded = "OnRewardAd";
constexpr std::string_view kInterstitial = "OnInterstitialAd";
constexpr std::string_view kBanner = "OnBanner";

// Joins prefix and event into the message's name: "OnRewardAd" and "Close" give "OnRewardAdClose".
void PostAdMessage(std::string_view prefix, std::string_view event, std::string text) {
  Device::PostMessage("AdvertisingProxy", fmt::format("{}{}", prefix, event), std::move(text));
}

// Nobody is ever logged in.
NativeValue CallSocial(const NativeCall& call) {
  if (call.method == "getUserID") return std::string();
  if (call.method == "getUserInfo")
    Device::PostMessage("FacebookSDK", "OnGetUserInfo", R"({"Name":"","Status":"fail"})");
  return {};
}

}  // namespace

NativeValue SdkBridge::Call(const NativeCall& call) {
  // Comes before the dispatch, so calls that no branch knows are recorded too; they get an empty
  // value.
  Record(call);
  if (call.className == kAdsClass) return CallAds(call);
  if (call.className == kSocialClass) return CallSocial(call);
  if (call.className == kHelperClass) {
    if (call.method == "GetCountryCode") return countryCode;
    if (call.method == "Quit") Application::RequestQuit();
  }
  return {};
}

NativeValue SdkBridge::CallAds(const NativeCall& call) {
  if (call.method == "isReadyRewardAd" || call.method == "isReadyInterstitial") return IsAdReady();
  if (call.method == "initialize") {
    // Kept for the impression and close messages, which name it; before this call it is empty.
    _mediation = call.Text(1);
    for (const std::string_view format : {kRewarded, kInterstitial, kBanner}) PostLoaded(format);
  } else if (call.method == "showRewardAds") {
    ShowAd(AdKind::Rewarded, call.Text(0));
  } else if (call.method == "showInterstitialAds") {
    ShowAd(AdKind::Interstitial, call.Text(0));
  } else if (call.method == "showBanner" || call.method == "hideBanner") {
    SetBannerShown(call.method == "showBanner");
  }
  return {};
}

void SdkBridge::ShowAd(AdKind kind, const std::string& placement) {
  const std::string_view format = kind == AdKind::Rewarded ? kRewarded : kInterstitial;
  // An ad that is not ready gets a failed close at once, without a show or impression, so the game
  // is not left waiting for an answer.
  if (!IsAdReady()) {
    PostClose(format, placement, false);
    return;
  }
  PostAdMessage(format, "Show", placement);
  PostImpression(format, kind == AdKind::Rewarded ? "rewarded_video" : "interstitial", placement);
  // PlayAd may call back before it returns, so the show and impression are posted ahead of it. It
  // may also call back much later: the placement is captured as a copy, and the format views a
  // constant that outlives the call.
  PlayAd(kind, Bind(this, [this, format, placement](bool watched) {
           PostClose(format, placement, watched);
           // Announces the next ad of this format after the close of the last, whether or not that
           // one was watched.
           PostLoaded(format);
         }));
}

void SdkBridge::SetBannerShown(bool shown) {
  // Showing a shown banner or hiding a hidden one does nothing, so an impression is posted once
  // per appearance.
  if (std::exchange(_bannerShown, shown) == shown) return;
  if (shown) PostImpression(kBanner, "banner", "");
  OnBannerChanged();
}

void SdkBridge::PostLoaded(std::string_view messagePrefix) {
  // One count serves all formats: initialising uses 1 to 3, and the first ad closed after that
  // announces number 4.
  PostAdMessage(messagePrefix, "Loaded", fmt::format("stand-in-{}", ++_loadedAds));
}

void SdkBridge::PostImpression(std::string_view messagePrefix, std::string_view adsType,
                               const std::string& placement) const {
  const Json impression = {{"AdsType", adsType},     {"Mediation", _mediation}, {"AdUnit", "stand-in"}, {"Value", 0.0},
                           {"Precision", "precise"}, {"Placement", placement},  {"CurrencyCode", "USD"}};
  PostAdMessage(messagePrefix, "Impression", impression.dump());
}

void SdkBridge::PostClose(std::string_view messagePrefix, const std::string& placement, bool watched) const {
  // The status tells the game whether the ad was watched to its end: "succ" if so, otherwise
  // "fail", which also covers an ad that never started.
  const Json response = {{"Placement", placement}, {"Status", watched ? "succ" : "fail"}, {"Mediation", _mediation}};
  PostAdMessage(messagePrefix, "Close", response.dump());
}

}  // namespace shelvora::host
