/*
 * Keeps the table of component types and moves each component through its life. Registration fills
 * the table, and MakeComponent builds from it by name or by type. CreateIfDue and SyncRunning
 * compare the flags with the object's activity and call the hook that is due, so a repeated call
 * changes nothing. The hooks and routine steps called here run inside Guard, which reports an
 * exception instead of passing it on.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/fields/type_name.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace shelvora {
namespace {

struct Registry {
  std::unordered_map<std::string_view, ComponentFactory> byName;
  std::unordered_map<std::type_index, ComponentFactory> byType;
};

Registry& TheRegistry() {
  // Registrations run while globals are initialised, in no set order between files, so the table
  // is built on first use.
  static Registry registry;
  return registry;
}

template <class Factories, class Key>
std::unique_ptr<Component> MakeFrom(const Factories& factories, const Key& key) {
  const auto factory = factories.find(key);
  return factory != factories.end() ? factory->second() : nullptr;
}

}  // namespace

bool RegisterComponent(std::string_view name, const std::type_info& type, ComponentFactory create) {
  TheRegistry().byType[type] = create;
  // A second registration of a name returns false and leaves the first in place.
  return TheRegistry().byName.emplace(name, create).second;
}

std::unique_ptr<Component> MakeComponent(std::string_view name) { return MakeFrom(TheRegistry().byName, name); }
std::unique_ptr<Component> MakeComponent(const std::type_info& type) { return MakeFrom(TheRegistry().byType, type); }

void Component::Fields(FieldList& fields) { ADD_FIELDS(fields, _enabled); }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  SyncRunning();
}

void Component::StartRoutine(Routine routine) {
  if (!_node->IsActiveInScene()) return;
  // The local pointer keeps the routine alive if its first step stops all routines.
  const auto started = _routines.emplace_back(std::make_shared<Routine>(std::move(routine)));
  Guard([&] { started->Step(); });
}

void Component::Run(void (Component::*step)()) {
  Guard([&] { (this->*step)(); });
}

void Component::Guard(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Errors::Report(fmt::format("{} on {}: {}", TypeName(typeid(*this)), _node->Path(), error.what()));
  }
}

void Component::CreateIfDue() {
  if (_created || !_node->IsActiveInScene()) return;
  _created = true;
  Scene::Enlist(this);
  Run(&Component::OnCreate);
}

void Component::SyncRunning() {
  if (!_node->IsActiveInScene()) StopRoutines();
  const bool shouldRun = _created && _enabled && _node->IsActiveInScene();
  // The flag changes before the hook runs, so a hook that calls SetEnabled finds it up to date.
  if (std::exchange(_running, shouldRun) != shouldRun) Run(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::StepRoutines() {
  if (_routines.empty()) return;
  // A routine may start others or stop them all, itself included; the copy keeps it whole until it waits.
  for (const auto& routine : std::vector(_routines)) {
    // A routine stopped earlier in this pass is skipped.
    if (std::ranges::count(_routines, routine) > 0) Guard([&] { routine->Step(); });
  }
  std::erase_if(_routines, [](const auto& routine) { return routine->IsDone(); });
}

}  // namespace shelvora
