/*
 * Splits UTF-8 text into characters and gives each the style of the tags open around it.
 * ParseMarkup walks the text once: OpenTags either accepts a tag and changes its state, or the '<'
 * is taken as an ordinary character. Characters and styles are added together, so the two lists
 * keep the same length.
 */
#include "engine/ui/text/markup.h"

#include <utf8proc.h>

#include "engine/core/fields/fields.h"

namespace shelvora {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr std::string_view kColorTag = "color=";
constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000000"},  {"blue", "#0000FF"}, {"green", "#008000"}, {"grey", "#808080"},
    {"orange", "#FFA500"}, {"red", "#FF0000"},  {"white", "#FFFFFF"}, {"yellow", "#FFFF00"}};

char32_t TakeCharacter(std::string_view& text) {
  utf8proc_int32_t character = 0;
  const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &character);
  // A bad byte is skipped alone, so the loops over a text get on and the next good character is
  // kept. The text must not be empty here.
  text.remove_prefix(length > 0 ? length : 1);
  return length > 0 ? character : kReplacementCharacter;
}

std::optional<Color> TagColor(std::string_view value) {
  for (const auto& [name, code] : kColorNames) {
    if (value == name) return ParseColor(code);
  }
  return ParseColor(value);
}

/// The tags that are open at a place in the text.
class OpenTags {
 public:
  /// False for what is no tag, or closes none.
  bool Apply(std::string_view tag) {
    // Depths are counted: after two opening b tags and one closing one, the text is still bold.
    // Bold and italic may overlap and close in either order.
    if (tag == "b" || tag == "i") {
      ++Depth(tag.back());
    } else if ((tag == "/b" || tag == "/i") && Depth(tag.back()) > 0) {
      --Depth(tag.back());
    } else if (tag == "/color" && !_colors.empty()) {
      // Brings back the colour of the enclosing tag, or none.
      _colors.pop_back();
    } else if (const auto color = tag.starts_with(kColorTag) ? TagColor(tag.substr(kColorTag.size())) : std::nullopt) {
      _colors.push_back(*color);
    } else {
      return false;
    }
    return true;
  }

  TextStyle Style() const {
    return {_colors.empty() ? std::nullopt : std::optional(_colors.back()), _bold > 0, _italic > 0};
  }

 private:
  int& Depth(char letter) { return letter == 'b' ? _bold : _italic; }

  std::vector<Color> _colors;
  int _bold = 0;
  int _italic = 0;
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) {
    // No code point takes more than four bytes in UTF-8.
    utf8proc_uint8_t encoded[4];
    bytes.append(encoded, encoded + utf8proc_encode_char(character, encoded));
  }
  return bytes;
}

StyledText ParseMarkup(std::string_view text) {
  StyledText styled;
  OpenTags tags;
  while (!text.empty()) {
    const std::size_t tagEnd = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    if (tagEnd != std::string_view::npos && tags.Apply(text.substr(1, tagEnd - 1))) {
      text.remove_prefix(tagEnd + 1);
    } else {
      // Takes just one character before looking again, so a real tag further on still counts. In
      // "<3>" the tag "3" is refused, and all three characters come out as text.
      styled.characters += TakeCharacter(text);
      styled.styles.push_back(tags.Style());
    }
  }
  return styled;
}

StyledText PlainText(std::string_view text) {
  StyledText styled{DecodeUtf8(text)};
  styled.styles.resize(styled.characters.size());
  return styled;
}

}  // namespace shelvora
