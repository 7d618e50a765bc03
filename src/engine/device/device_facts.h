// What the device says about itself.
#pragma once

#include <string>

#include "engine/core/fields/enum_names.h"

namespace shelvora {

// clang-format off
/// EnumName gives a language's English name.
enum class SystemLanguage {
  Unknown, Arabic, Chinese, ChineseSimplified, ChineseTraditional, Dutch, English, French, German, Indonesian,
  Italian, Japanese, Korean, Polish, Portuguese, Russian, Spanish, Thai, Turkish, Vietnamese
};
// clang-format on
ENUM_NAMES(SystemLanguage, Unknown, Arabic, Chinese, ChineseSimplified, ChineseTraditional, Dutch, English, French,
           German, Indonesian, Italian, Japanese, Korean, Polish, Portuguese, Russian, Spanish, Thai, Turkish,
           Vietnamese)

struct DeviceFacts {
  /// The same in every run on this device.
  std::string uniqueId;
  std::string model;
  /// The operating system's name and version.
  std::string system;
  SystemLanguage language = SystemLanguage::English;
};

}  // namespace shelvora
