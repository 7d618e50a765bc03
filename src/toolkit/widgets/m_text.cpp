/*
 * Puts plain or formatted wording on the text, and carries what was set before creation past the
 * language component's own start. While _isCreated is false, Show and SetEventFunc also keep a
 * copy. The first OnEnable after OnCreate hands both copies back.
 */
#include "toolkit/widgets/m_text.h"

#include "data/language/language_base.h"

namespace shelvora {

REGISTER_COMPONENT(MText);

void MText::OnCreate() {
  Text::OnCreate();
  _isCreated = true;
}

void MText::OnEnable() {
  Text::OnEnable();
  const std::optional<std::string> content = std::exchange(_earlyContent, std::nullopt);
  if (content && GetComponent<LanguageBase>()) SetContent(*content);
  // SetEventFunc takes its argument by value, so the copy outlives the reset of _earlyEventFunc in
  // that same call, and later enables find nothing to repeat.
  if (_earlyEventFunc) SetEventFunc(*_earlyEventFunc);
}

void MText::Set(const FormatArgs& param) {
  const Ref<LanguageBase> language = GetComponent<LanguageBase>();
  Show(language ? LanguageManager::Instance().TextOrKey(language->Key()) : "{0}", param);
}

void MText::SetBy(const std::string& key, const FormatArgs& param) {
  Show(LanguageManager::Instance().TextOrKey(key), param);
}

void MText::Show(const std::string& wording, const FormatArgs& param) {
  SetContent(param.empty() ? wording : Format(wording, param));
  _earlyContent = _isCreated ? std::nullopt : std::optional(Content());
}

void MText::SetEventFunc(Action func) {
  _earlyEventFunc = _isCreated ? std::nullopt : std::optional(func);
  if (const Ref<LanguageBase> language = GetComponent<LanguageBase>()) language->SetEventFunc(std::move(func));
}

void MText::ExecuteEventFunc() {
  if (const Ref<LanguageBase> language = GetComponent<LanguageBase>()) language->ExecuteEventFunc();
}

}  // namespace shelvora
