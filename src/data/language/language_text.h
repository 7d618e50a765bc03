// A text that shows its key's translation, and the operations with which code localises any text.
#pragma once

#include "data/language/language_base.h"
#include "toolkit/text/composite_format.h"

namespace shelvora {

class Text;

/// Shows the key's text, or the key itself when the language has none, in the text of its own object.
class LanguageText : public LanguageBase {
 public:
  void OnSet() override;
};

namespace LanguageTextExtend {

/// Shows the key's text, or the key itself; formatted only when there are arguments.
void SetLMsg(Text& text, const std::string& key, const FormatArgs& args = {});
/// The same for a text that is translated already.
void _SetLanguageText(Text& text, const std::string& data, const FormatArgs& args = {});

// These go to the LanguageBase of the text's object, and do nothing without one.
void SetLBaseKey(const Text& text, std::string key);
void SetLEvent(const Text& text, LanguageManager::EventFunc callback);
void ExecuteLEvent(const Text& text);

}  // namespace LanguageTextExtend
}  // namespace shelvora
