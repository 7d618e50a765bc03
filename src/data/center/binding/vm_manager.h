// Named values that components can be bound to (see vm_components.h).
#pragma once

#include "engine/core/callback.h"

namespace shelvora::VMManager {

/// A callback that is there already is not added again.
void AddMethod(const std::string& key, AnyCallback callback);
void DelMethod(const std::string& key, const AnyCallback& callback);
/// Those who listen for a change of the value, with its old and new state, in the order in which they came.
std::vector<AnyCallback> Methods(const std::string& key);

template <class Old, class New>
void On(const std::string& key, const Callback<void(Old, New)>& callback) {
  AddMethod(key, callback);
}

template <class Old, class New>
void Off(const std::string& key, const Callback<void(Old, New)>& callback) {
  DelMethod(key, callback);
}

/// The named value. Nothing publishes values, so it is the type's default.
template <class T>
T Get(const std::string& /*key*/) {
  return T{};
}

}  // namespace shelvora::VMManager
