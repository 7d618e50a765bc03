// The bridge to the native ad mediation. It holds no policy: the game shows ads through AdManager.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

/// The names of the mediations.
namespace AdsNative {

inline constexpr char Admob[] = "Admob";
inline constexpr char Ironsource[] = "Ironsource";

}  // namespace AdsNative

/// How a shown ad ended.
struct AdResponseConfig {
  std::string Placement;
  std::string Status;
  std::string Mediation;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, Placement, Status, Mediation); }
};

/// A paid impression.
struct AdImpressionData {
  std::string AdsType;
  std::string Mediation;  ///< The network that served the ad.
  std::string AdUnit;
  float Value = 0;  ///< The revenue.
  std::string Precision;
  std::string Placement;
  std::string CurrencyCode;

  void Fields(FieldList& fields) {
    ADD_FIELDS(fields, AdsType, Mediation, AdUnit, Value, Precision, Placement, CurrencyCode);
  }
};

/// The component receives the native side's messages.
class AdvertisingProxy : public Component {
 public:
  using TextCallback = Callback<void(const std::string&)>;
  using ImpressionCallback = Callback<void(const AdImpressionData&)>;

  static void Initialize(const std::string& adsNative);
  /// Null before Initialize.
  static Ref<AdvertisingProxy> Instance();

  /// `callfunc` hears the ad's status once, when it closes, unless another ad of its format is requested first.
  static void ShowRewardAds(TextCallback callfunc, const std::string& placement);
  static void ShowInterstitialAds(TextCallback callfunc, const std::string& placement);
  static bool IsReadyRewardAd();
  static bool IsReadyInterstitial();
  static void ShowBanner();
  static void HideBanner();

  /// Listeners add up and are called in the order of their registration. Either may be empty.
  void RegisterRewardListener(TextCallback onLoaded, ImpressionCallback onImpression);
  void RegisterInterstitialListener(TextCallback onLoaded, ImpressionCallback onImpression);
  void RegisterBannerListener(TextCallback onLoaded, ImpressionCallback onImpression);

  void Fields(FieldList& fields) override;

 private:
  void OnRewardAdLoaded(const std::string& responseId);
  void OnRewardAdShow(const std::string& text);
  void OnRewardAdClose(const std::string& response);
  void OnRewardAdImpression(const std::string& impression);
  void OnInterstitialAdLoaded(const std::string& responseId);
  void OnInterstitialAdShow(const std::string& text);
  void OnInterstitialAdClose(const std::string& response);
  void OnInterstitialAdImpression(const std::string& impression);
  void OnBannerLoaded(const std::string& responseId);
  void OnBannerImpression(const std::string& impression);
};

}  // namespace shelvora
