/*
 * Wraps the JSON library's tree in a view for reading and one for writing. A document owns the
 * tree; reading goes down from its root through members and items, and each step hands on its
 * parent and its key or index. From that chain Fail() can tell where in the data a problem lies.
 * Writing sets values in place, and Dump() turns the finished tree into text.
 */
#include "engine/core/fields/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <utility>

namespace shelvora {
namespace {

// Copying and printing a value recurse, so text from outside must not nest without end.
constexpr int kMostNesting = 200;

}  // namespace

bool JsonIn::IsNull() const { return _value->is_null(); }
bool JsonIn::IsNumber() const { return _value->is_number(); }
bool JsonIn::IsText() const { return _value->is_string(); }
bool JsonIn::IsArray() const { return _value->is_array(); }
bool JsonIn::IsObject() const { return _value->is_object(); }

bool JsonIn::Bool() const {
  if (!_value->is_boolean()) Fail("expected true or false");
  return _value->get<bool>();
}

std::int64_t JsonIn::Integer() const {
  // Must come first, because the library counts unsigned numbers as integers too, and one of 2^63
  // or more would not fit the result.
  if (_value->is_number_unsigned()) {
    const auto number = _value->get<std::uint64_t>();
    if (!std::in_range<std::int64_t>(number)) Fail("the number is out of range");
    return static_cast<std::int64_t>(number);
  }
  if (_value->is_number_integer()) return _value->get<std::int64_t>();
  // Accepts a fraction-free 3.0 but not 3.5. Above 2^53 a double can no longer hold every whole
  // number, so the value may not be the one that was written.
  if (!IsNumber() || std::trunc(Number()) != Number() || std::abs(Number()) > 0x1p53) Fail("expected a whole number");
  return static_cast<std::int64_t>(Number());
}

double JsonIn::Number() const {
  if (!IsNumber()) Fail("expected a number");
  return _value->get<double>();
}

const std::string& JsonIn::Text() const {
  if (!IsText()) Fail("expected a text");
  return _value->get_ref<const std::string&>();
}

std::size_t JsonIn::Size() const {
  if (!IsArray()) Fail("expected a list");
  return _value->size();
}

JsonIn JsonIn::operator[](std::size_t index) const {
  // Size() also rejects anything that is not a list.
  if (index >= Size()) Fail(fmt::format("expected at least {} items", index + 1));
  return {(*_value)[index], *this, {}, static_cast<std::ptrdiff_t>(index)};
}

JsonIn JsonIn::Member(std::string_view name) const {
  // Stands in for a missing member, which therefore reads as null and leaves most fields
  // unchanged.
  static const Json kAbsent;
  if (!IsObject()) Fail("expected an object");
  const auto member = _value->find(std::string(name));
  return {member != _value->end() ? *member : kAbsent, *this, name, -1};
}

void JsonIn::ForEachMember(const std::function<void(const std::string&, const JsonIn&)>& visit) const {
  if (!IsObject()) Fail("expected an object");
  for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) visit(name, {value, *this, name, -1});
}

// Always throws, so the checks above need no return after it.
void JsonIn::Fail(std::string_view problem) const {
  const std::string place = Place();
  throw JsonError(place.empty() ? std::string(problem) : fmt::format("{}: {}", place, problem));
}

// Builds the path from the root down. Below a root keyed "Json/cfgModel", member "101" gives
// "Json/cfgModel: 101" and its member "Id" gives "Json/cfgModel: 101.Id"; list items add "[2]".
std::string JsonIn::Place() const {
  if (!_parent) return std::string(_key);
  const std::string outer = _parent->Place();
  if (_index >= 0) return fmt::format("{}[{}]", outer, _index);
  return fmt::format("{}{}{}", outer, outer.empty() ? "" : _parent->_parent ? "." : ": ", _key);
}

void JsonOut::SetBool(bool value) { *_value = value; }
void JsonOut::SetInteger(std::int64_t value) { *_value = value; }
void JsonOut::SetNumber(double value) { *_value = value; }
void JsonOut::SetText(std::string_view value) { *_value = value; }
void JsonOut::SetArray() { *_value = Json::array(); }
void JsonOut::SetObject() { *_value = Json::object(); }
// Finish writing one item before appending the next, since growing the array may move the earlier
// ones.
JsonOut JsonOut::Append() { return JsonOut(_value->emplace_back()); }
// Turns a null value into an object by itself, which WriteVector relies on.
JsonOut JsonOut::Member(std::string_view name) { return JsonOut((*_value)[std::string(name)]); }

void JsonOut::SetNumber(float value) {
  // Widening 0.1f directly would print as 0.10000000149011612. Going through its shortest text
  // gives the double 0.1 instead.
  const std::string shortest = fmt::format("{}", value);
  double widened = 0;
  std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
  SetNumber(widened);
}

JsonDocument::JsonDocument() : _root(std::make_unique<Json>()) {}

JsonDocument::JsonDocument(std::string_view text, std::string_view source) : JsonDocument() {
  _source = source;
  // Runs during parsing, so text that is too deep is stopped before its whole tree is built.
  // Returning true keeps the element.
  const auto limitNesting = [this](int depth, Json::parse_event_t, Json&) {
    if (depth > kMostNesting) In().Fail("nested too deeply");
    return true;
  };
  try {
    *_root = Json::parse(text, limitNesting, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();
    In().Fail(message.substr(message.find("] ") + 2));  // without the library's error number
  }
}

JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

// Prints without line breaks, and replaces invalid UTF-8 where the library would otherwise throw.
std::string JsonDocument::Dump() const { return _root->dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace shelvora
