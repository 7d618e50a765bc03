/*
 * Gives typed access to the JSON fields of a part and turns mistakes into messages that quote the
 * field and its value. The readers fetch their value through Field, which throws if it is missing
 * and otherwise notes the name as read. RejectUnreadFields compares those notes with the fields
 * that exist, so it is useful only after the last reader has run. Fallbacks stand in for missing
 * fields, not for malformed ones.
 */
#include "bake/model/part.h"

#include <fmt/format.h>
#include <glm/gtc/color_space.hpp>

#include <stdexcept>

namespace shelvora::bake {
namespace {

// Never returns, so the callers can go on as if the value were valid. A typical message is
// "sides": 2 is not a count of 3 or more.
[[noreturn]] void Reject(const std::string& key, const Json& value, const std::string& expected) {
  throw std::runtime_error(fmt::format("\"{}\": {} is not {}", key, value.dump(), expected));
}

// At most four numbers fit into the result, so most must not exceed 4.
glm::vec4 ParseNumbers(const std::string& key, const Json& list, size_t least, size_t most) {
  const bool numbers = list.is_array() && std::all_of(list.begin(), list.end(), std::mem_fn(&Json::is_number));
  if (!numbers || list.size() < least || list.size() > most) {
    Reject(key, list, least == most ? fmt::format("{} numbers", least) : fmt::format("{} to {} numbers", least, most));
  }
  glm::vec4 result(0);
  for (size_t i = 0; i < list.size(); ++i) result[i] = list[i].get<float>();
  return result;
}

}  // namespace

Part::Part(const Json& fields, const Json& palette) : _fields(fields), _palette(palette) {}

float Part::Number(const std::string& key, std::optional<float> fallback) {
  if (fallback && !Has(key)) return *fallback;
  const Json& value = Field(key);
  if (!value.is_number()) Reject(key, value, "a number");
  return value.get<float>();
}

int Part::Count(const std::string& key, int fallback, int least) {
  if (!Has(key)) return fallback;
  const Json& value = Field(key);
  // A number with a decimal point, such as 3.0, is not an integer to the JSON library and is
  // rejected. The fallback is not held against the least count.
  if (!value.is_number_integer() || value < least) Reject(key, value, fmt::format("a count of {} or more", least));
  return value.get<int>();
}

std::string Part::Text(const std::string& key, const std::string& fallback) {
  if (!Has(key)) return fallback;
  const Json& value = Field(key);
  if (!value.is_string()) Reject(key, value, "a text");
  return value.get<std::string>();
}

glm::vec4 Part::Numbers(const std::string& key, size_t least, size_t most) {
  return ParseNumbers(key, Field(key), least, most);
}

glm::vec3 Part::Vector(const std::string& key, std::optional<glm::vec3> fallback) {
  if (fallback && !Has(key)) return *fallback;
  // A single number such as 2 gives (2, 2, 2).
  return Field(key).is_number() ? glm::vec3(Number(key)) : glm::vec3(Numbers(key, 3, 3));
}

std::vector<Knot> Part::Knots(const std::string& key, size_t least) {
  const Json& list = Field(key);
  if (!list.is_array() || list.size() < least) Reject(key, list, fmt::format("{} or more points", least));
  std::vector<Knot> knots;
  // Works on a copy, because the colour is taken off the end before the numbers are parsed. [1, 2,
  // "#FF0000"] gives the value (1, 2, 0, 0) and red.
  for (Json point : list) {
    std::optional<Color> color;
    if (point.is_array() && !point.empty() && point.back().is_string()) {
      color = ParseColor(key, point.back());
      point.erase(point.size() - 1);
    }
    knots.push_back({ParseNumbers(key, point, 2, 4), color});
  }
  return knots;
}

// The result holds at least one colour, so callers may take the first unchecked. An empty list
// goes to ParseColor as a single value instead of yielding an empty result.
std::vector<Color> Part::Colors(const std::string& key) {
  const Json& value = Field(key);
  if (!value.is_array() || value.empty()) return {ParseColor(key, value)};
  std::vector<Color> colors;
  for (const Json& entry : value) colors.push_back(ParseColor(key, entry));
  return colors;
}

std::vector<Part> Part::Children(const std::string& key) {
  const Json& list = Field(key);
  if (!list.is_array() || list.empty()) Reject(key, list, "a list of parts");
  std::vector<Part> children;
  // A child refers to its entry in the parent's JSON and keeps its own record of fields read, so
  // it has to be checked for unread fields separately.
  for (const Json& child : list) children.emplace_back(child, _palette);
  return children;
}

void Part::RejectUnreadFields() const {
  for (const auto& field : _fields.items()) {
    if (!_read.contains(field.key())) throw std::runtime_error(fmt::format("\"{}\" means nothing here", field.key()));
  }
}

const Json& Part::Field(const std::string& key) {
  if (!Has(key)) throw std::runtime_error(fmt::format("\"{}\" is missing", key));
  // Has leaves no mark, so merely asking for a field does not count as reading it.
  _read.insert(key);
  return _fields.at(key);
}

Color Part::ParseColor(const std::string& key, const Json& value) const {
  const std::string name = value.is_string() ? value.get<std::string>() : "";
  // A name that the palette lacks stands for itself, which is how a code written straight into the
  // recipe gets through.
  const std::string code = _palette.value(name, name);
  // Checked in full beforehand, because stoul would stop quietly at the first character that is
  // not a digit.
  if (code.size() != 7 || code[0] != '#' || code.find_first_not_of("0123456789abcdefABCDEF", 1) != code.npos) {
    Reject(key, value, "a colour of the palette or #RRGGBB");
  }
  // #FF8000 splits into 255, 128 and 0, that is 1, 0.502 and 0, and becomes 1, 0.216 and 0 in
  // linear light.
  const unsigned long bits = std::stoul(code.substr(1), nullptr, 16);
  return glm::convertSRGBToLinear(glm::vec3(bits >> 16, (bits >> 8) & 0xFF, bits & 0xFF) / 255.f);
}

}  // namespace shelvora::bake
