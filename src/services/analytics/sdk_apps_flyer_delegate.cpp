#include "services/analytics/sdk_apps_flyer_delegate.h"

#include <nlohmann/json.hpp>

#include "services/analytics/log_event.h"

namespace shelvora {

void SDKAppsFlyerDelegate::OnConversionDataSuccess(const std::string& conversionData) {
  const Json data = Json::parse(conversionData, nullptr, /*allow_exceptions=*/false);
  if (!data.contains("is_first_launch") || !data.contains("media_source")) return;
  if (data["is_first_launch"] != true) return;
  LogEvent::I().Track().Add("Source", NativeJson{data["media_source"].dump()}).UserSet();
}

}  // namespace shelvora
