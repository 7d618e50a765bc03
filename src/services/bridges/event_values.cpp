/*
 * Writes an EventValue by visiting its variant: an empty one leaves the output untouched,
 * NativeJson text is parsed first, and everything else goes through WriteValue.
 */
#include "services/bridges/event_values.h"

#include <nlohmann/json.hpp>

#include "engine/core/fields/fields.h"

namespace shelvora {
namespace {

struct ValueWriter {
  void operator()(std::monostate) {}
  void operator()(const NativeJson& json) { out.Raw() = JsonDocument(json.text).In().Raw(); }
  void operator()(const auto& plain) { WriteValue(plain, out); }

  JsonOut out;
};

}  // namespace

void EventValue::Write(JsonOut out) const { std::visit(ValueWriter{out}, _value); }

}  // namespace shelvora
