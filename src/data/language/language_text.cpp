/*
 * Resolves a key through LanguageManager and puts the result into a Text; the remaining helpers
 * reach the LanguageBase beside it.
 */
#include "data/language/language_text.h"

#include "engine/ui/text/text.h"

namespace shelvora {

REGISTER_COMPONENT(LanguageText);

void LanguageText::OnSet() { LanguageTextExtend::SetLMsg(*GetComponent<Text>(), Key()); }

namespace LanguageTextExtend {

void SetLMsg(Text& text, const std::string& key, const FormatArgs& args) {
  _SetLanguageText(text, LanguageManager::Instance().TextOrKey(key), args);
}

void _SetLanguageText(Text& text, const std::string& data, const FormatArgs& args) {
  // Without arguments Format is skipped, so braces in the text are shown as they stand.
  text.SetContent(args.empty() ? data : Format(data, args));
}

void SetLBaseKey(const Text& text, std::string key) {
  // Changes only the stored key; the text on screen follows at the next refresh, for instance
  // through ExecuteLEvent.
  if (const auto language = text.GetComponent<LanguageBase>()) language->SetKey(std::move(key));
}

void SetLEvent(const Text& text, LanguageManager::EventFunc callback) {
  if (const auto language = text.GetComponent<LanguageBase>()) language->SetEventFunc(std::move(callback));
}

void ExecuteLEvent(const Text& text) {
  if (const auto language = text.GetComponent<LanguageBase>()) language->ExecuteEventFunc();
}

}  // namespace LanguageTextExtend
}  // namespace shelvora
