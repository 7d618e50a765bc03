// Turns the attribution service's answers into user properties.
#pragma once

#include "services/bridges/appsflyer_sdk.h"

namespace shelvora {

class SDKAppsFlyerDelegate : public AppsflyerConversionDelegate {
 public:
  /// At the first launch, sets the user property "Source" to where the player came from.
  void OnConversionDataSuccess(const std::string& conversionData) override;
  void OnConversionDataFail(const std::string&) override {}
  void OnAppOpenAttribution(const std::string&) override {}
  void OnAppOpenAttributionFailure(const std::string&) override {}
};

}  // namespace shelvora
