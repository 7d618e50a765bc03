#include "toolkit/text/color_extend.h"

#include <cctype>

#include "engine/core/fields/fields.h"

namespace shelvora::ColorExtend {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "#00FFFF"},    {"black", "#000000"},  {"blue", "#0000FF"},   {"brown", "#A52A2A"}, {"cyan", "#00FFFF"},
    {"fuchsia", "#FF00FF"}, {"gray", "#808080"},   {"green", "#008000"},  {"grey", "#808080"},  {"lime", "#00FF00"},
    {"magenta", "#FF00FF"}, {"maroon", "#800000"}, {"navy", "#000080"},   {"olive", "#808000"}, {"orange", "#FFA500"},
    {"purple", "#800080"},  {"red", "#FF0000"},    {"silver", "#C0C0C0"}, {"teal", "#008080"},  {"white", "#FFFFFF"},
    {"yellow", "#FFFF00"}};

/// The text with two digits for each channel.
std::string LongForm(std::string_view text) {
  for (const auto& [name, digits] : kNamedColors) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    if (std::ranges::equal(text, name, {}, lower)) return std::string(digits);
  }
  const bool isShort = text.starts_with('#') && text.size() <= std::string_view("#RGBA").size();
  if (!isShort) return std::string(text);
  std::string doubled = "#";
  for (const char digit : text.substr(1)) doubled.append(2, digit);
  return doubled;
}

}  // namespace

Color ToColor(std::string_view str) { return ParseColor(LongForm(str)).value_or(kWhite); }

}  // namespace shelvora::ColorExtend
