/*
 * Writes the count into the text label as plain decimal digits, replacing what it showed before.
 */
#include "puzzle/rules/bullion_view.h"

#include "toolkit/widgets/m_text.h"

namespace shelvora {

REGISTER_COMPONENT(BullionView);

void BullionView::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _rootNode, _valueTex);
}

void BullionView::SetBullionNumber(int number) { _valueTex->SetContent(std::to_string(number)); }

}  // namespace shelvora
