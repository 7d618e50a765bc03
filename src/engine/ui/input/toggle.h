// A switch that a click turns on and off. Its graphic, a tick for one, shows while it is on.
//
//     "Toggle": {"isOn": false, "interactable": true, "graphic": "Tick", "onValueChanged": "SetMusic"}
#pragma once

#include "engine/scene/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input/pointer_handlers.h"

namespace shelvora {

/// A toggle that only shows the state of a button around it must have no raycast target, or it takes the clicks.
class Toggle : public Component, public PointerClickHandler {
 public:
  void Fields(FieldList& fields) override;

  bool IsOn() const { return _isOn; }
  /// Raises onValueChanged if that is a change.
  void SetOn(bool on);
  void SetInteractable(bool interactable) { _interactable = interactable; }

  void OnPointerClick(const PointerEvent& event) override;

  Event<bool> onValueChanged;

 private:
  void OnCreate() override { ShowState(); }
  void ShowState() const;

  bool _isOn = false;
  bool _interactable = true;
  Ref<Graphic> _graphic;
};

}  // namespace shelvora
