/*
 * Keeps the listeners of each named value in one map: adding refuses duplicates, and removing the
 * last listener drops the map entry too.
 */
#include "data/center/binding/vm_manager.h"

#include <algorithm>
#include <map>

namespace shelvora::VMManager {
namespace {

std::map<std::string, std::vector<AnyCallback>> methods;

std::string Prefixed(const std::string& key) { return "VM:" + key; }

}  // namespace

void AddMethod(const std::string& key, AnyCallback callback) {
  std::vector<AnyCallback>& listeners = methods[Prefixed(key)];
  if (std::ranges::find(listeners, callback) == listeners.end()) listeners.push_back(std::move(callback));
}

void DelMethod(const std::string& key, const AnyCallback& callback) {
  const auto entry = methods.find(Prefixed(key));
  if (entry == methods.end()) return;
  std::erase(entry->second, callback);
  if (entry->second.empty()) methods.erase(entry);
}

// Returns a copy, so a listener may add or remove listeners while the caller goes through the
// list; such a change shows in the next call.
std::vector<AnyCallback> Methods(const std::string& key) {
  const auto entry = methods.find(Prefixed(key));
  return entry == methods.end() ? std::vector<AnyCallback>() : entry->second;
}

}  // namespace shelvora::VMManager
