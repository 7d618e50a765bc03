// Checked reading of a sound recipe's fields, so that a slip of the pen is an error and not a strange noise.
#pragma once

#include <initializer_list>
#include <string_view>

#include "bake/recipe.h"

namespace shelvora::bake {

struct NumberRange {
  double min, max;
};

/// Throws unless `object` is an object with no other fields than `names`.
void ExpectFields(const Json& object, std::initializer_list<std::string_view> names);

/// The field's value, or `fallback` when it is absent. Throws if the value is outside `range`.
double NumberField(const Json& object, const char* name, double fallback, NumberRange range);

}  // namespace shelvora::bake
