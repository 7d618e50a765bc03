// The text of the game's screens, which takes its wording from the language table.
//
//     "MText": {"fontSize": 40}, "LanguageText": {"key": "LevelNumber"}
#pragma once

#include "engine/ui/text/text.h"
#include "toolkit/text/composite_format.h"

namespace shelvora {

/// A key without a text shows itself. The wording is formatted only when there are parameters; if that throws
/// FormatError, the text stays as it was. SetContent shows a plain text.
class MText : public Text {
 public:
  /// With the key of the language component beside it; without one the wording is "{0}".
  void Set(const FormatArgs& param);
  template <std::convertible_to<FormatArg>... Args>
  void Set(const Args&... param) {
    Set(FormatArgs{param...});
  }

  void SetBy(const std::string& key, const FormatArgs& param);
  template <std::convertible_to<FormatArg>... Args>
  void SetBy(const std::string& key, const Args&... param) {
    SetBy(key, FormatArgs{param...});
  }

  /// Makes the language component run `func` on every change of language, in place of its own refresh.
  void SetEventFunc(Action func);
  /// Runs now what a change of language would. Like SetEventFunc, it needs a language component.
  void ExecuteEventFunc();

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void Show(const std::string& wording, const FormatArgs& param);

  // The language component puts in its own wording and refresh when it is created. What was set before that, on
  // an object that had never been active, is kept here and put back afterwards.
  bool _isCreated = false;
  std::optional<std::string> _earlyContent;
  std::optional<Action> _earlyEventFunc;
};

}  // namespace shelvora
