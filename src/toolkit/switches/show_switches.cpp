#include "toolkit/switches/show_switches.h"

namespace shelvora {

REGISTER_COMPONENT(InteractableSetShow);
REGISTER_COMPONENT(InteractableSetSingleShow);
REGISTER_COMPONENT(InteractableSetSHowOrHide);

void InteractableSetShow::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _objOn, _objOff);
}

void InteractableSetShow::Interactable(bool bInteractable) {
  _objOn->SetActive(bInteractable);
  _objOff->SetActive(!bInteractable);
}

void InteractableSetSingleShow::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _obj, _reverse);
}

}  // namespace shelvora
