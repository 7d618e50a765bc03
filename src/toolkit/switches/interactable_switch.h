// Switch targets, each of which changes one thing about an element's look while it cannot be used, and the
// stand-alone owner of such targets. MButton is the other owner.
#pragma once

#include "engine/scene/event.h"

namespace shelvora {

/// The look that the template gives the element is the interactable one. Nothing changes until the owner switches.
class InteractableSetBase : public Component {
 public:
  /// Makes the targets that are active on and below `owner` right now listen to `broadcast`.
  static void Collect(const Node& owner, Event<bool>& broadcast);

  virtual void Interactable(bool bInteractable) = 0;

 protected:
  /// Records the interactable look.
  virtual void InitSet() {}
  void OnCreate() override { InitSet(); }
};

class InteractableSwitch : public Component {
 public:
  void Fields(FieldList& fields) override;
  void Switch(bool bSure) { EventInteractable(bSure); }

  Event<bool> EventInteractable;

 private:
  void OnCreate() override { InteractableSetBase::Collect(*Object(), EventInteractable); }
};

}  // namespace shelvora
