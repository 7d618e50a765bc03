// Lookups and merges on maps.
#pragma once

#include <vector>

namespace shelvora::DictionaryExtend {

/// The value type's default when the key is absent.
template <class Map>
typename Map::mapped_type Get(const Map& map, const typename Map::key_type& key) {
  const auto entry = map.find(key);
  return entry == map.end() ? typename Map::mapped_type{} : entry->second;
}

template <class Map>
bool IsNull(const Map& map) {
  return map.empty();
}

template <class Map>
bool IsNotNull(const Map& map) {
  return !map.empty();
}

/// In a map of handles or pointers, the first key of the very object `value`; else the key type's default.
template <class Map>
typename Map::key_type FindKey(const Map& map, const typename Map::mapped_type& value) {
  for (const auto& [key, held] : map) {
    if (held == value) return key;
  }
  return {};
}

/// Writes all entries into `map`; of those with one key, the last wins.
template <class Map>
Map& Merge(Map& map, const std::vector<Map>& others) {
  for (const Map& other : others) {
    for (const auto& [key, value] : other) map.insert_or_assign(key, value);
  }
  return map;
}

template <class Map>
Map Merge(const std::vector<Map>& maps) {
  Map merged;
  Merge(merged, maps);
  return merged;
}

}  // namespace shelvora::DictionaryExtend
