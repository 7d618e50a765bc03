/*
 * Reads the attribution service's conversion data and, at a first launch that names a media
 * source, sends that source as a user property.
 */
#include "services/analytics/sdk_apps_flyer_delegate.h"

#include <nlohmann/json.hpp>

#include "services/analytics/log_event.h"

namespace shelvora {
namespace {

// Unreadable text becomes a JSON null, which contains no key, so the caller leaves at its first
// check.
Json ParseOrNull(std::string_view text) {
  try {
    return JsonDocument(text).In().Raw();
  } catch (const JsonError&) {
    return nullptr;
  }
}

}  // namespace

void SDKAppsFlyerDelegate::OnConversionDataSuccess(const std::string& conversionData) {
  const Json data = ParseOrNull(conversionData);
  if (!data.contains("is_first_launch") || !data.contains("media_source")) return;
  if (data["is_first_launch"] != true) return;
  LogEvent::I().Track().Add("Source", NativeJson{data["media_source"].dump()}).UserSet();
}

}  // namespace shelvora
