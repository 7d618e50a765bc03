// One line of typed text. A click starts the editing; return, or a touch elsewhere, ends it.
//
//     "InputField": {"text": "", "textComponent": "Label", "placeholder": "Hint", "caret": "Caret",
//                    "onValueChanged": "Check", "onEndEdit": "Rename"}
//
// The placeholder shows while the field is empty. The caret, an object that blinks during the editing, is moved to
// the end of the text.
#pragma once

#include "engine/scene/event.h"
#include "engine/ui/input/pointer_handlers.h"
#include "engine/ui/text/text.h"

namespace shelvora {

class InputField : public Component, public PointerClickHandler {
 public:
  /// Answers the character to insert for a typed one, or 0 to drop it.
  using Validator = Callback<char32_t(char32_t typed)>;

  void Fields(FieldList& fields) override;

  const std::string& Content() const { return _text; }
  /// Raises onValueChanged if that is a change. The validator is not asked.
  void SetContent(std::string text);
  Ref<Text> TextComponent() const { return _textComponent; }
  void SetValidator(Validator validator) { _validator = std::move(validator); }

  void BeginEdit();
  void EndEdit();

  void OnPointerClick(const PointerEvent& event) override;

  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override { EndEdit(); }
  bool IsTouchedElsewhere() const;
  void Type(char32_t character);
  void ShowContent() const;
  void ShowCaret() const;

  std::string _text;
  Ref<Text> _textComponent;
  Ref<Node> _placeholder;
  Ref<Node> _caret;
  Validator _validator;
  bool _editing = false;
};

}  // namespace shelvora
