/*
 * Moves values between JSON and the fields a type has listed. Each field carries a pointer to its
 * value and a table of functions for its type, so the loops here work without knowing any type.
 * Vectors and colours are read here too. The parsing helpers answer nullopt for bad text, and the
 * readers turn that into a failure that names its place.
 */
#include "engine/core/fields/fields.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace shelvora {
namespace {

constexpr std::string_view kAxisNames = "xyzw";

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // Takes an unsigned char because std::tolower is undefined for negative values.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return std::ranges::equal(a, b, {}, lower, lower);
}

// The whole text must be digits of the base: "12a", " 12" and an empty text all give nullopt, as
// does a number too large for T.
template <class T>
std::optional<T> ParseWhole(std::string_view text, int base) {
  T number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

void FieldList::Read(const JsonIn& in) const {
  in.ForEachMember([&](const std::string& name, const JsonIn& value) {
    // An exact match goes first, so fields that differ only in case stay apart.
    auto field = std::ranges::find(_fields, name, &Field::name);
    if (field == _fields.end()) {
      field = std::ranges::find_if(_fields, [&](const Field& other) { return EqualIgnoringCase(other.name, name); });
    }
    if (field != _fields.end()) {
      field->operations->read(field->value, value);
    } else if (in.Scope()) {
      value.Fail("no such field");
    }
  });
}

void FieldList::Write(JsonOut out) const {
  out.SetObject();
  // A value that writes nothing, such as an empty optional, still leaves its member behind as
  // null.
  for (const Field& field : _fields) field.operations->write(field.value, out.Member(field.name));
}

void FieldList::Assign(const FieldList& source) const {
  for (std::size_t i = 0; i < _fields.size(); ++i) {
    // Pairs fields by position without comparing names, so both lists must have been filled in the
    // same order.
    _fields[i].operations->assign(_fields[i].value, source._fields[i].value);
  }
}

void FieldList::Remap(const CloneMap& copies) const {
  for (const Field& field : _fields) field.operations->remap(field.value, copies);
}

void detail::ReadVector(std::span<float> coordinates, const JsonIn& in) {
  if (in.IsArray() && in.Size() > coordinates.size()) in.Fail("too many coordinates");
  for (std::size_t axis = 0; axis < coordinates.size(); ++axis) {
    if (in.IsNumber()) {
      ReadValue(coordinates[axis], in);
    } else if (in.IsObject()) {
      ReadValue(coordinates[axis], in.Member(kAxisNames.substr(axis, 1)));
    } else if (axis < in.Size()) {
      ReadValue(coordinates[axis], in[axis]);
    }
  }
}

void detail::WriteVector(std::span<const float> coordinates, JsonOut out) {
  for (std::size_t axis = 0; axis < coordinates.size(); ++axis) {
    out.Member(kAxisNames.substr(axis, 1)).SetNumber(coordinates[axis]);
  }
}

std::optional<int> detail::ParseIntegerKey(std::string_view key) { return ParseWhole<int>(key, 10); }

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  const std::optional<std::uint32_t> digits = ParseWhole<std::uint32_t>(text.substr(1), 16);
  if (!digits) return std::nullopt;
  // "#FF9F3D" becomes 0xFF9F3DFF: the missing alpha is filled in as opaque.
  const std::uint32_t rgba = text.size() == 9 ? *digits : *digits << 8 | 0xFF;
  const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

void Codec<Color>::Read(Color& value, const JsonIn& in) {
  if (in.IsArray()) {
    // Starts from all ones, so [1, 0, 0] leaves alpha at 1.
    Vec4 channels{1};
    ReadValue(channels, in);
    value = {channels.r, channels.g, channels.b, channels.a};
  } else if (const std::optional<Color> color = ParseColor(in.Text())) {
    value = *color;
  } else {
    in.Fail("expected a colour such as \"#FF9F3D\"");
  }
}

}  // namespace shelvora
