// What a Linux desktop says about itself.
#pragma once

#include "engine/device/device_facts.h"

namespace shelvora::host {

/// The two parts of a locale such as "zh_TW". Either may be empty.
struct Locale {
  std::string language;
  std::string country;
};

/// The locale that the environment asks messages to be in.
Locale PreferredLocale();
/// The language of a locale as a phone would name it: Chinese by its script where the country tells it.
SystemLanguage LanguageOf(const Locale& locale);

DeviceFacts ReadDesktopFacts();
/// Whether any network interface but the loopback is up.
bool HasNetwork();

}  // namespace shelvora::host
