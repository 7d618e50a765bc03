// Events: lists of listeners, which code adds and templates bind by name.
#pragma once

#include <algorithm>

#include "engine/scene/component.h"

namespace shelvora {

/// The handler of that name (see ADD_HANDLER) on one of the object's components.
std::optional<FieldList::Handler> FindHandler(const Node& node, std::string_view name);

/// A template's wish that an event call a handler (see ADD_HANDLER). It is written in one of these ways:
///     "ClickGoLevel"                                   the nearest such handler on this object or above it
///     {"target": "Panel", "call": "Open"}              on the object that the reference names
///     {"find": "DownRoot/RoomView", "call": "Open"}    on what Scene::Find gives when the event comes
/// The handler takes the event's arguments, or none, or one that the binding gives as "argument".
class Binding {
 public:
  Binding(const JsonIn& in, const std::vector<std::type_index>& eventParameters);

  void Call(std::span<const std::any> eventArguments) const;
  void Remap(const CloneMap& copies) { RemapValue(_target, copies); }

 private:
  Ref<Node> _target;
  std::string _scenePath;
  std::string _handler;
  std::shared_ptr<const Json> _argument;
};

template <class... Args>
class Event {
 public:
  using Listener = Callback<void(Args...)>;

  Event() = default;
  /// A copy has the bindings but not the listeners, as a cloned component must.
  Event(const Event& other) : _bindings(other._bindings) {}
  Event& operator=(const Event& other) {
    _bindings = other._bindings;
    _listeners.clear();
    return *this;
  }

  void Add(Listener listener) {
    std::erase_if(_listeners, [](const Listener& other) { return !other; });
    _listeners.push_back(std::move(listener));
  }
  void Remove(const Listener& listener) { std::erase(_listeners, listener); }
  bool IsEmpty() const { return _bindings.empty() && _listeners.empty(); }

  /// Calls the bindings, then the listeners in the order added. Changes made meanwhile count from the next time.
  void operator()(Args... args) const {
    const std::vector<Listener> listeners = _listeners;
    if (!_bindings.empty()) {
      const std::array<std::any, sizeof...(Args)> arguments{args...};
      for (const Binding& binding : _bindings) binding.Call(arguments);
    }
    for (const Listener& listener : listeners) listener(args...);
  }

 private:
  friend struct Codec<Event>;

  std::vector<Binding> _bindings;
  std::vector<Listener> _listeners;
};

/// One binding, or a list of them.
template <class... Args>
struct Codec<Event<Args...>> {
  static void Read(Event<Args...>& event, const JsonIn& in) {
    const std::vector<std::type_index> parameters{typeid(Args)...};
    event._bindings.clear();
    for (std::size_t i = 0; i < (in.IsArray() ? in.Size() : 1); ++i) {
      event._bindings.emplace_back(in.IsArray() ? in[i] : in, parameters);
    }
  }
  static void Remap(Event<Args...>& event, const CloneMap& copies) {
    for (Binding& binding : event._bindings) binding.Remap(copies);
  }
};

}  // namespace shelvora
