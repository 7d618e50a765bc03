// The event bus: how the parts of the game talk without knowing each other. event_keys.h lists the keys.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/fields/type_name.h"
#include "framework/events/event_keys.h"

namespace shelvora::EventMgr {

/// Subscribes until the next scene change, unless an equal listener is subscribed already.
void On(std::string_view key, AnyCallback listener);
/// Subscribes for the next emit with the listener's number of arguments. Duplicates are each called.
void Once(std::string_view key, AnyCallback listener);
void Off(std::string_view key, const AnyCallback& listener);
/// Removes all that On subscribed to the key.
void Off(std::string_view key);

/// As On and Off, for global listeners, which outlive scene changes.
void OnG(std::string_view key, AnyCallback listener);
void OffG(std::string_view key, const AnyCallback& listener);
void OffG(std::string_view key);

void EmitAny(std::string_view key, std::span<const std::any> arguments);

/// Calls, before returning, the key's global, once and normal listeners that take this many arguments; in each
/// group the latest subscriber first. Each argument must have exactly its parameter's type, except that a
/// string literal arrives as a std::string. A listener's error ends the emit and reaches the sender.
template <class... Args>
void Emit(std::string_view key, const Args&... args) {
  const std::array<std::any, sizeof...(Args)> arguments{
      std::conditional_t<std::convertible_to<Args, std::string_view>, std::string, Args>(args)...};
  EmitAny(key, arguments);
}

/// The key as scoped to a class, so that two screens can use one short key without hearing each other.
template <class Class>
std::string Scoped(std::string_view key) {
  return TypeName(typeid(Class)).append(key);
}

template <class Class>
void OnC(std::string_view key, AnyCallback listener) {
  On(Scoped<Class>(key), std::move(listener));
}

template <class Class, class... Listener>
void OffC(std::string_view key, const Listener&... listener) {
  Off(Scoped<Class>(key), listener...);
}

template <class Class>
void OnGC(std::string_view key, AnyCallback listener) {
  OnG(Scoped<Class>(key), std::move(listener));
}

template <class Class, class... Listener>
void OffGC(std::string_view key, const Listener&... listener) {
  OffG(Scoped<Class>(key), listener...);
}

template <class Class, class... Args>
void EmitC(std::string_view key, const Args&... args) {
  Emit(Scoped<Class>(key), args...);
}

using RequestHandler = Callback<std::any(const std::any&)>;

/// Makes `handler` answer the key's requests, unless one does already.
void OnB(std::string_view key, RequestHandler handler);
std::any Request(std::string_view key, const std::any& value);

/// The handler's answer, if there is a handler and it gives one. Throws when that is no T.
template <class T>
std::optional<T> EmitB(std::string_view key, const std::any& value = {}) {
  const std::any answer = Request(key, value);
  return answer.has_value() ? std::optional(std::any_cast<T>(answer)) : std::nullopt;
}

/// Forgets everything but the global listeners.
void Clear();
int ListenerCount();

}  // namespace shelvora::EventMgr
