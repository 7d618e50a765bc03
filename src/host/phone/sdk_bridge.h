// The far side of the native-call bridge: how a phone's SDKs answer the game. What the player sees of it is
// left to a subclass, so the desktop's stand-ins and the driver's scripts speak the same protocol.
#pragma once

#include "engine/core/callback.h"
#include "engine/device/native_bridge.h"

namespace shelvora::host {

enum class AdKind { Rewarded, Interstitial };

class SdkBridge : public NativeBridge, public Owner {
 public:
  NativeValue Call(const NativeCall& call) final;

  bool IsBannerShown() const { return _bannerShown; }

  /// Two capital letters, or empty.
  std::string countryCode = "US";

 protected:
  /// Sees every call before it is answered.
  virtual void Record(const NativeCall& call) = 0;
  virtual bool IsAdReady() const = 0;
  /// Shows an ad and says, then or later, whether it was watched to its end.
  virtual void PlayAd(AdKind kind, Callback<void(bool watched)> closed) = 0;
  virtual void OnBannerChanged() {}

 private:
  NativeValue CallAds(const NativeCall& call);
  void ShowAd(AdKind kind, const std::string& placement);
  void SetBannerShown(bool shown);
  void PostLoaded(std::string_view messagePrefix);
  void PostImpression(std::string_view messagePrefix, std::string_view adsType, const std::string& placement) const;
  void PostClose(std::string_view messagePrefix, const std::string& placement, bool watched) const;

  std::string _mediation;
  int _loadedAds = 0;
  bool _bannerShown = false;
};

}  // namespace shelvora::host
