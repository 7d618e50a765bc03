/*
 * Splits the spelled list of an enumeration into names and looks entries up in both directions;
 * where several names share a value, the first one listed is printed.
 */
#include "engine/core/fields/enum_names.h"

#include <algorithm>

namespace shelvora {

std::string_view TakeName(std::string_view& list) {
  const std::string_view name = list.substr(0, list.find(','));
  // For "None, Waiting" this drops 6 characters. After the last name the search finds nothing, and
  // min() then empties the list.
  list.remove_prefix(std::min(list.find_first_not_of(", ", name.size()), list.size()));
  return name;
}

std::string EnumNames::NameOf(int value) const {
  const auto entry = std::ranges::find(_entries, value, &Entry::value);
  return entry != _entries.end() ? std::string(entry->name) : std::to_string(value);
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
  const auto entry = std::ranges::find(_entries, name, &Entry::name);
  return entry != _entries.end() ? std::optional(entry->value) : std::nullopt;
}

std::vector<int> EnumNames::Values() const {
  std::vector<int> values;
  for (const Entry& entry : _entries) values.push_back(entry.value);
  return values;
}

}  // namespace shelvora
