/*
 * Finds handlers by name and calls them for events. A Binding tries out its handler while it is
 * read from JSON, so a wrong name or argument fails then; one with a "find" path has no target yet
 * and is checked only in Call. Call looks the handler up again each time.
 */
#include "engine/scene/event.h"

#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"

namespace shelvora {

// Each component in turn lists its fields into a list that wants this one name, and the first to
// offer it wins.
std::optional<FieldList::Handler> FindHandler(const Node& node, std::string_view name) {
  for (const auto& component : node.Components()) {
    FieldList fields(name);
    component->Fields(fields);
    if (fields.WantedHandler()) return fields.WantedHandler();
  }
  return std::nullopt;
}

Binding::Binding(const JsonIn& in, const std::vector<std::type_index>& eventParameters) {
  _handler = in.IsText() ? in.Text() : in.Member("call").Text();
  if (in.IsObject()) {
    ReadValue(_target, in.Member("target"));
    ReadValue(_scenePath, in.Member("find"));
    if (!in.Member("argument").IsNull()) _argument = std::make_shared<const Json>(in.Member("argument").Raw());
  }
  if (!_scenePath.empty()) return;
  if (!_target) {
    _target = dynamic_cast<Node*>(in.Scope());
    while (_target && !FindHandler(*_target, _handler)) _target = _target->Parent();
  }

  const auto handler = _target ? FindHandler(*_target, _handler) : std::nullopt;
  if (!handler) in.Fail("no handler \"" + _handler + "\"");
  if (_argument) {
    if (!handler->readArgument) in.Fail(_handler + " takes no such argument");
    // The value is dropped; this only tries the reading that Call repeats.
    handler->readArgument(in.Member("argument"));
  } else if (!handler->call.Parameters().empty() && handler->call.Parameters() != eventParameters) {
    in.Fail(_handler + " does not take this event's arguments");
  }
}

void Binding::Call(std::span<const std::any> eventArguments) const {
  if (_scenePath.empty() && !_target) return;
  const Ref<Node> target = _target ? _target : Scene::Find(_scenePath);
  const auto handler = target ? FindHandler(*target, _handler) : std::nullopt;
  // With an event of two arguments, a handler of three is turned away here; types are not
  // compared.
  const bool fits = handler && (_argument ? handler->readArgument != nullptr
                                          : handler->call.Parameters().size() <= eventArguments.size());
  if (!fits) throw std::runtime_error("no fitting handler \"" + _handler + "\" at " + _scenePath);
  if (_argument) {
    const std::any argument = handler->readArgument(JsonIn(*_argument, _handler));
    handler->call({&argument, 1});
  } else {
    handler->call(eventArguments);
  }
}

}  // namespace shelvora
