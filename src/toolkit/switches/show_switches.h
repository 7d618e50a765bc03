// Switch targets that show and hide objects.
//
//     "InteractableSetShow": {"objOn": "On", "objOff": "Off"}
//     "InteractableSetSingleShow": {"obj": "Lock", "reverse": true}
//     "InteractableSetSHowOrHide": {}
#pragma once

#include "toolkit/switches/interactable_switch.h"

namespace shelvora {

class InteractableSetShow : public InteractableSetBase {
 public:
  void Fields(FieldList& fields) override;
  void Interactable(bool bInteractable) override;

 private:
  Ref<Node> _objOn;
  Ref<Node> _objOff;
};

/// Shows its object while interactable, or with `reverse` while not.
class InteractableSetSingleShow : public InteractableSetBase {
 public:
  void Fields(FieldList& fields) override;
  void Interactable(bool bInteractable) override { _obj->SetActive(bInteractable != _reverse); }

 private:
  Ref<Node> _obj;
  bool _reverse = false;
};

/// Shows its own object while interactable. The template must have it active, or no owner finds it.
class InteractableSetSHowOrHide : public InteractableSetBase {
 public:
  void Interactable(bool bInteractable) override { Object()->SetActive(bInteractable); }
};

}  // namespace shelvora
