// The addresses that updates come from, as the settings asset "HotterSetting" gives them.
#pragma once

#include <optional>
#include <string>

namespace shelvora::HotterConfig {

/// The base address of the game's services.
std::string ServerUrl();
/// The host of downloadable bundles.
std::string ContentUrl();
/// The host of downloadable configuration files.
std::string ConfigUrl();

inline std::optional<std::string> ResourceUrl;

}  // namespace shelvora::HotterConfig
