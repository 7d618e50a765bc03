#include "toolkit/switches/interactable_switch.h"

namespace shelvora {

REGISTER_COMPONENT(InteractableSwitch);

void InteractableSetBase::Collect(const Node& owner, Event<bool>& broadcast) {
  for (const Ref<InteractableSetBase>& target : owner.GetComponentsInChildren<InteractableSetBase>()) {
    broadcast.Add(Bind(target, &InteractableSetBase::Interactable));
  }
}

void InteractableSwitch::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_HANDLER(fields, Switch);
}

}  // namespace shelvora
