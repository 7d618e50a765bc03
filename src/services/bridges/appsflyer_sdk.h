// The bridge to the attribution SDK, which tells where players come from.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "services/bridges/event_values.h"

namespace shelvora {

// Names that have a fixed meaning to the service.

namespace AFInAppEventType {
inline constexpr char PURCHASE[] = "af_purchase";
}  // namespace AFInAppEventType

namespace AFInAppEventParameterName {
inline constexpr char CURRENCY[] = "af_currency";
inline constexpr char REVENUE[] = "af_revenue";
inline constexpr char QUANTITY[] = "af_quantity";
inline constexpr char CONTENT_TYPE[] = "af_content_type";
inline constexpr char CONTENT_ID[] = "af_content_id";
}  // namespace AFInAppEventParameterName

class AppsflyerConversionDelegate {
 public:
  virtual ~AppsflyerConversionDelegate() = default;

  virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void OnConversionDataFail(const std::string& error) = 0;
  virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

/// The component receives the native side's messages and hands them to the delegate.
class AppsflyerSDK : public Component {
 public:
  /// The delegate may be null.
  static void Initialize(std::unique_ptr<AppsflyerConversionDelegate> conversionDelegate);
  static void SetCustomerUserId(const std::string& id);
  static void SendEvent(const std::string& eventName, const std::optional<EventValues>& eventValues);
  /// Does nothing: on this platform a purchase is reported with SendEvent.
  static void ValidateAndSendInAppPurchase(const std::string& /*productIdentifier*/, const std::string& /*price*/,
                                           const std::string& /*currency*/, const std::string& /*transactionId*/) {}

  void Fields(FieldList& fields) override;

 private:
  void OnConversionDataSuccess(const std::string& conversionData);
  void OnConversionDataFail(const std::string& error);
  void OnAppOpenAttribution(const std::string& attributionData);
  void OnAppOpenAttributionFailure(const std::string& error);

  std::unique_ptr<AppsflyerConversionDelegate> _conversionDelegate;
};

}  // namespace shelvora
