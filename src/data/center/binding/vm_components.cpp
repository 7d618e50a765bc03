/*
 * Turns a bound integer into something visible. A label writes it as text, then hands it to the
 * comparison on its object, whose verdict goes to the result component there. The first frame
 * writes the number directly, while a later change counts towards it.
 */
#include "data/center/binding/vm_components.h"

#include "toolkit/tween/tween_extend.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

constexpr float kCountSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(VMComparisonInt);
REGISTER_COMPONENT(VMShowHide);
REGISTER_COMPONENT(VMConditionInt);
REGISTER_COMPONENT(VMLabelInt);

bool VMComparisonInt::Judge(int value) const {
  if (_kType == "==") return value == _nValue;
  if (_kType == "!=") return value != _nValue;
  if (_kType == ">") return value > _nValue;
  if (_kType == "<") return value < _nValue;
  if (_kType == ">=") return value >= _nValue;
  if (_kType == "<=") return value <= _nValue;
  return false;
}

void VMShowHide::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _tfRoot);
}

void VMLabelInt::Fields(FieldList& fields) {
  VMConditionBase::Fields(fields);
  ADD_FIELDS(fields, _format);
}

void VMLabelInt::OnValueInit() {
  Show(Value());
  JudgeResult(Value());
}

void VMLabelInt::OnValueChanged(int oldValue, int newValue) {
  // Between equal values there is nothing to count through, so the text is set at once.
  if (oldValue == newValue) {
    Show(newValue);
  } else {
    TweenExtend::TweenCounter(GetComponent<MText>(), oldValue, newValue, kCountSeconds, Bind(this, &VMLabelInt::Show));
  }
  // Judged by the final value, not by the numbers counted through: from 2 to 5, the comparison
  // gets 5 and not 3 or 4.
  JudgeResult(newValue);
}

void VMLabelInt::Show(int value) {
  const Ref<MText> text = GetComponent<MText>();
  if (_format.empty()) {
    text->Set(value);
  } else {
    text->SetBy(_format, value);
  }
}

}  // namespace shelvora
