#include "toolkit/switches/color_switches.h"

#include "engine/ui/mesh_effect.h"
#include "engine/ui/text/text.h"

namespace shelvora {

REGISTER_COMPONENT(InteractableSetText);
REGISTER_COMPONENT(InteractableSetOutLine);
REGISTER_COMPONENT(InteractableSetShadow);

void InteractableSetColorBase::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _color);
}

void InteractableSetColorBase::Interactable(bool bInteractable) {
  for (const Tinted& tinted : _tinted) tinted.set(bInteractable ? tinted.colorOld : _color);
}

void InteractableSetText::InitSet() {
  const Ref<Text> text = GetComponent<Text>();
  Record(text->GetColor(), Bind(text, &Text::SetColor));
}

void InteractableSetOutLine::InitSet() {
  for (const Ref<Outline>& outline : Object()->GetComponents<Outline>()) {
    Record(outline->EffectColor(), Bind(outline, &Outline::SetEffectColor));
  }
  if (const Ref<Text> text = GetComponent<Text>()) Record(text->OutlineColor(), Bind(text, &Text::SetOutlineColor));
}

void InteractableSetShadow::InitSet() {
  InteractableSetOutLine::InitSet();
  for (const Ref<Shadow>& shadow : Object()->GetComponents<Shadow>()) {
    if (!shadow.As<Outline>()) Record(shadow->EffectColor(), Bind(shadow, &Shadow::SetEffectColor));
  }
  const Ref<Text> text = GetComponent<Text>();
  if (text && text->ShadowColor().a > 0) Record(text->ShadowColor(), Bind(text, &Text::SetShadowColor));
}

}  // namespace shelvora
