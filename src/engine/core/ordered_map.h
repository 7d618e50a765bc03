// The map that the game walks: it keeps insertion order.
#pragma once

#include <tsl/ordered_map.h>

namespace shelvora {

/// Change a value through `map.at(key)`, `map[key]` or `iterator.value()`. Erasing takes linear time and
/// moves the later entries.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

}  // namespace shelvora
