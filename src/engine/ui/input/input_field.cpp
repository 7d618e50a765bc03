/*
 * Edits a line of text from the characters typed in each frame. A click leads to BeginEdit, which
 * ends the edit of the field used before, so that one field at a time takes the typing. OnUpdate
 * passes characters to Type, which changes the text through SetContent, and that shows it and
 * raises the event.
 */
#include "engine/ui/input/input_field.h"

#include "engine/core/game_time.h"
#include "engine/device/input.h"
#include "engine/ui/input/pointer.h"

namespace shelvora {
namespace {

constexpr double kBlinkSeconds = 1;

Ref<InputField> lastEdited;

}  // namespace

REGISTER_COMPONENT(InputField);

void InputField::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _text, _textComponent, _placeholder, _caret, onValueChanged, onEndEdit);
}

void InputField::SetContent(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  ShowContent();
  onValueChanged(_text);
}

void InputField::BeginEdit() {
  if (lastEdited && lastEdited != this) lastEdited->EndEdit();
  lastEdited = this;
  _editing = true;
}

void InputField::EndEdit() {
  // The flag falls before the event, so a listener that ends the edit again or disables the field
  // does not raise it twice.
  if (std::exchange(_editing, false)) onEndEdit(_text);
}

void InputField::OnPointerClick(const PointerEvent&) {
  if (Canvas::StateOf(*Object()).interactable) BeginEdit();
}

void InputField::OnCreate() {
  if (_textComponent) _textComponent->SetRichText(false);
  ShowContent();
  ShowCaret();
}

void InputField::OnUpdate() {
  for (const char32_t character : DecodeUtf8(Input::Typed())) {
    // Asked for each character, since a return among them ends the edit: of "ab", return, "cd"
    // only "ab" is entered.
    if (_editing) Type(character);
  }
  if (_editing && IsTouchedElsewhere()) EndEdit();
  ShowCaret();
}

bool InputField::IsTouchedElsewhere() const {
  return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
    // Compares click targets, not hits, so a touch on a child without a click handler of its own
    // still counts as on the field.
    return touch.phase == TouchPhase::Began && Pointer::ClickTarget(touch.position) != Object();
  });
}

void InputField::Type(char32_t character) {
  if (character == U'\n') return EndEdit();
  // Decoded so that a backspace removes a whole character, not one byte of it.
  std::u32string characters = DecodeUtf8(_text);
  if (character == U'\b') {
    if (!characters.empty()) characters.pop_back();
  } else if (const char32_t accepted = _validator ? _validator(character) : character; accepted >= U' ') {
    characters += accepted;
  }
  SetContent(EncodeUtf8(characters));
}

void InputField::ShowContent() const {
  if (_textComponent) _textComponent->SetContent(_text);
  if (_placeholder) _placeholder->SetActive(_text.empty());
}

void InputField::ShowCaret() const {
  if (!_caret || !_textComponent) return;
  // Visible in the first half of each second of game time.
  _caret->SetActive(_editing && std::fmod(Time::Game(), kBlinkSeconds) < kBlinkSeconds / 2);
  if (_editing) _caret->SetPosition(_textComponent->Object()->LocalToWorld({_textComponent->EndPosition(), 0}));
}

}  // namespace shelvora
