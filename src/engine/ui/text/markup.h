// The characters of a UTF-8 text, and the styles that its tags give them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace shelvora {

/// Bytes that are not UTF-8 become replacement characters.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

struct TextStyle {
  std::optional<Color> color;
  bool bold = false;
  bool italic = false;

  bool operator==(const TextStyle&) const = default;
};

struct StyledText {
  std::u32string characters;
  std::vector<TextStyle> styles;  ///< One for each character.
};

/// Reads <b>, <i> and <color=#RRGGBB> or <color=red>, with their closing tags. Anything else stays text.
StyledText ParseMarkup(std::string_view text);
StyledText PlainText(std::string_view text);

}  // namespace shelvora
