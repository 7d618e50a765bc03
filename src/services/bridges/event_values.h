// The named values of an analytics event, on their way to a native SDK.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/core/fields/enum_names.h"
#include "engine/core/fields/json.h"
#include "engine/core/ordered_map.h"
#include "engine/device/native_bridge.h"

namespace shelvora {

/// Converts from whatever an event can carry. An enumeration value travels as its name, an empty optional as
/// null, and a NativeJson as the value that its text spells.
class EventValue {
 public:
  EventValue() = default;
  EventValue(std::same_as<bool> auto value) : _value(value) {}
  EventValue(int value) : _value(std::int64_t{value}) {}
  EventValue(std::int64_t value) : _value(value) {}
  EventValue(float value) : _value(value) {}
  EventValue(double value) : _value(value) {}
  EventValue(const std::convertible_to<std::string_view> auto& text) : _value(std::string(text)) {}
  EventValue(NamedEnum auto value) : _value(EnumName(value)) {}
  EventValue(NativeJson value) : _value(std::move(value)) {}
  template <class T>
  EventValue(const std::optional<T>& value) : EventValue(value ? EventValue(*value) : EventValue()) {}

  /// Throws JsonError for a NativeJson that is not JSON.
  void Write(JsonOut out) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, float, double, std::string, NativeJson> _value;
};

using EventValues = OrderedMap<std::string, EventValue>;

}  // namespace shelvora
