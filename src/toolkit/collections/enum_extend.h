// The declared values of an enumeration that has ENUM_NAMES.
#pragma once

#include <algorithm>
#include <stdexcept>

#include "engine/core/fields/enum_names.h"

namespace shelvora::EnumExtend {

/// In ascending order, as is _types.
template <NamedEnum E>
std::vector<int> _values() {
  std::vector<int> values = NamesOf(E{}).Values();
  std::ranges::sort(values);
  return values;
}

template <NamedEnum E>
std::vector<E> _types() {
  std::vector<E> types;
  for (const int value : _values<E>()) types.push_back(static_cast<E>(value));
  return types;
}

template <NamedEnum E>
int _length() {
  return static_cast<int>(_values<E>().size());
}

/// Throws std::invalid_argument unless a value has that name.
template <NamedEnum E>
E _type(std::string_view str) {
  const std::optional<E> value = ParseEnum<E>(str);
  if (!value) throw std::invalid_argument("no value is named \"" + std::string(str) + "\"");
  return *value;
}

/// Another name for _type.
template <NamedEnum E>
E AsType(std::string_view str) {
  return _type<E>(str);
}

}  // namespace shelvora::EnumExtend
