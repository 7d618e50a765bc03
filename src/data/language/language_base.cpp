/*
 * Ties a component to the language event: unless _bAwake is off, creation runs OnSet and then
 * subscribes it, and teardown unsubscribes.
 */
#include "data/language/language_base.h"

namespace shelvora {

void LanguageBase::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _language, _key, _bAwake);
}

void LanguageBase::SetContents(std::string key) {
  SetKey(std::move(key));
  OnSet();
}

void LanguageBase::SetEventFunc(LanguageManager::EventFunc func) {
  // The old handler must go before _funcEvent is overwritten, since removal finds it by comparing
  // with that field.
  RemoveFunc();
  _funcEvent = std::move(func);
  LanguageManager::Instance().AddEventHandler(_funcEvent);
}

void LanguageBase::RemoveFunc() {
  if (_funcEvent != LanguageManager::EventFunc()) LanguageManager::Instance().RemoveEventHandler(_funcEvent);
}

void LanguageBase::OnCreate() {
  if (!_bAwake) return;
  OnSet();
  SetEventFunc(Bind(this, &LanguageBase::OnSet));
}

}  // namespace shelvora
