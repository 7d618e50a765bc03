/*
 * Keeps callbacks in tables by key and runs them synchronously, inside the sender's call. An emit
 * goes through the global, the one-time and then the normal listeners, while a request goes to a
 * single handler and brings back its answer. Listeners may subscribe, unsubscribe or clear in the
 * middle of an emit, so the passes must not rely on their table staying as it was.
 */
#include "framework/events/event_mgr.h"

#include <algorithm>
#include <map>
#include <ranges>

namespace shelvora::EventMgr {
namespace {

using Listeners = std::vector<AnyCallback>;
// The transparent comparison lets find take a string_view without building a string first.
template <class Value>
using Table = std::map<std::string, Value, std::less<>>;

Table<Listeners> methods;
Table<Listeners> methodsGlobal;
Table<std::shared_ptr<Listeners>> methodsOnce;  // shared, so that a running emit keeps its list through a Clear
Table<RequestHandler> methodsBack;

void AddMethod(Table<Listeners>& table, std::string_view key, AnyCallback listener) {
  Listeners& listeners = table[std::string(key)];
  if (std::ranges::count(listeners, listener) == 0) listeners.push_back(std::move(listener));
}

void DelMethod(Table<Listeners>& table, std::string_view key, const AnyCallback& listener) {
  const auto entry = table.find(key);
  if (entry == table.end()) return;
  std::erase(entry->second, listener);
  // A key is dropped with its last listener, so emptied lists do not gather in the table.
  if (entry->second.empty()) table.erase(entry);
}

// A listener may change the list while it runs, so the walk goes over the list as the emit found it and passes
// over those that have been removed since. Those added meanwhile hear the next emit.
void RunPass(const Table<Listeners>& table, std::string_view key, std::span<const std::any> arguments) {
  const auto entry = table.find(key);
  if (entry == table.end()) return;
  const Listeners found = entry->second;
  for (const AnyCallback& listener : found | std::views::reverse) {
    // The key is looked up anew for each listener, because the one before may have erased the
    // entry, which would leave an older iterator dangling.
    const auto now = table.find(key);
    if (now == table.end()) return;
    if (listener.Parameters().size() != arguments.size() || std::ranges::count(now->second, listener) == 0) continue;
    listener(arguments);
  }
}

// Each listener is moved out of its slot before it runs, so a nested emit of the same key cannot
// call it again, and a Once that makes the list grow does not touch the running callable. A nested
// pass can also shrink the list, hence the second check on the index: with three listeners, if the
// last one emits the key again and the nested pass uses up the other two, the list is empty and
// index 1 ends the loop.
void RunOncePass(std::string_view key, std::span<const std::any> arguments) {
  auto entry = methodsOnce.find(key);
  if (entry == methodsOnce.end()) return;
  const std::shared_ptr<Listeners> listeners = entry->second;
  for (std::size_t i = listeners->size(); i-- > 0 && i < listeners->size();) {
    AnyCallback& slot = (*listeners)[i];
    if (slot && slot.Parameters().size() == arguments.size()) std::exchange(slot, {})(arguments);
  }
  // Slots whose parameter count did not match are still filled and wait for a later emit.
  std::erase_if(*listeners, [](const AnyCallback& slot) { return !slot; });
  // A listener may have called Clear, and Once may then have stored a new list under the key. That
  // one is kept unless it is empty.
  entry = methodsOnce.find(key);
  if (entry != methodsOnce.end() && entry->second->empty()) methodsOnce.erase(entry);
}

}  // namespace

void On(std::string_view key, AnyCallback listener) { AddMethod(methods, key, std::move(listener)); }
void Off(std::string_view key, const AnyCallback& listener) { DelMethod(methods, key, listener); }
void Off(std::string_view key) { methods.erase(std::string(key)); }
void OnG(std::string_view key, AnyCallback listener) { AddMethod(methodsGlobal, key, std::move(listener)); }
void OffG(std::string_view key, const AnyCallback& listener) { DelMethod(methodsGlobal, key, listener); }
void OffG(std::string_view key) { methodsGlobal.erase(std::string(key)); }

void Once(std::string_view key, AnyCallback listener) {
  std::shared_ptr<Listeners>& listeners = methodsOnce[std::string(key)];
  if (!listeners) listeners = std::make_shared<Listeners>();
  listeners->push_back(std::move(listener));
}

void EmitAny(std::string_view key, std::span<const std::any> arguments) {
  RunPass(methodsGlobal, key, arguments);
  RunOncePass(key, arguments);
  RunPass(methods, key, arguments);
}

void OnB(std::string_view key, RequestHandler handler) { methodsBack.emplace(key, std::move(handler)); }

// Without a handler the answer is an empty any, which EmitB turns into nullopt.
std::any Request(std::string_view key, const std::any& value) {
  const auto entry = methodsBack.find(key);
  return entry != methodsBack.end() ? entry->second(value) : std::any();
}

void Clear() {
  methods.clear();
  methodsOnce.clear();
  methodsBack.clear();
}

int ListenerCount() {
  std::size_t count = methodsBack.size();
  for (const auto& [key, listeners] : methods) count += listeners.size();
  for (const auto& [key, listeners] : methodsGlobal) count += listeners.size();
  for (const auto& [key, listeners] : methodsOnce) count += listeners->size();
  return static_cast<int>(count);
}

}  // namespace shelvora::EventMgr
