/*
 * Checks the names in a JSON object and reads its numbers within bounds, throwing a message that
 * names the field at fault.
 */
#include "bake/sound/fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace shelvora::bake {

void ExpectFields(const Json& object, std::initializer_list<std::string_view> names) {
  if (!object.is_object()) throw std::runtime_error("expected an object, not " + object.dump());
  for (const auto& field : object.items()) {
    if (std::ranges::find(names, field.key()) == names.end()) {
      throw std::runtime_error(fmt::format("unknown field \"{}\"", field.key()));
    }
  }
}

double NumberField(const Json& object, const char* name, double fallback, NumberRange range) {
  const auto field = object.find(name);
  // The fallback is not held against the range, so a default of 0 can mean "off" where written
  // values start at 20.
  if (field == object.end()) return fallback;
  if (!field->is_number() || *field < range.min || *field > range.max) {
    throw std::runtime_error(fmt::format("\"{}\" must be a number from {} to {}", name, range.min, range.max));
  }
  return *field;
}

}  // namespace shelvora::bake
