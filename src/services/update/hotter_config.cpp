#include "services/update/hotter_config.h"

#include "engine/assets/resources.h"

namespace shelvora::HotterConfig {
namespace {

/// Always from the packaged asset: a downloaded copy must not decide where downloads come from.
std::string Setting(std::string_view name) {
  constexpr const char* kPath = "HotterSetting";
  const Asset<TextAsset> settings = Resources::Load<TextAsset>(kPath);
  if (!settings) throw ResourceError(kPath, "is missing");
  return JsonDocument(settings->text, kPath).In().Member(name).Text();
}

}  // namespace

std::string ServerUrl() { return Setting("ServerUrl"); }

std::string ContentUrl() { return Setting("ContentUrl"); }

std::string ConfigUrl() { return Setting("ConfigUrl"); }

}  // namespace shelvora::HotterConfig
