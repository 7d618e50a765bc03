/*
 * Turns a native call's arguments into text or JSON, and forwards a class handle's calls, with the
 * class name added, to the device's bridge.
 */
#include "engine/device/native_bridge.h"

#include <nlohmann/json.hpp>

#include "engine/core/fields/json.h"
#include "engine/device/device.h"

namespace shelvora {
namespace {

// JSON text is parsed rather than quoted, so malformed text makes ToJson throw.
struct JsonOfValue {
  Json operator()(std::monostate) const { return nullptr; }
  Json operator()(const NativeJson& object) const { return Json::parse(object.text); }
  Json operator()(const auto& plain) const { return plain; }
};

}  // namespace

std::string NativeCall::Text(std::size_t index) const {
  if (index >= arguments.size()) return {};
  if (const auto* object = std::get_if<NativeJson>(&arguments[index])) return object->text;
  const auto* text = std::get_if<std::string>(&arguments[index]);
  return text ? *text : std::string();
}

std::string NativeCall::ToJson() const {
  JsonDocument document;
  Json& call = document.Out().Raw();
  // Starting from an empty array keeps "args" as [] rather than null when the call has no
  // arguments.
  call = {{"class", className}, {"method", method}, {"args", Json::array()}};
  for (const NativeValue& argument : arguments) call["args"].push_back(std::visit(JsonOfValue(), argument));
  return document.Dump();
}

NativeValue NativeClass::Send(std::string_view method, std::vector<NativeValue> arguments) const {
  return Device::Native().Call({std::string(_name), std::string(method), std::move(arguments)});
}

}  // namespace shelvora
