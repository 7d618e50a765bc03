/*
 * Two filters work on an input field of their own object, which they look up at creation. One
 * rejects characters through the field's validator and copies the field's text to its display; the
 * other rewrites the whole text after each change.
 */
#include "toolkit/input/input_filters.h"

#include "engine/core/unicode.h"

namespace shelvora {
namespace {

constexpr char32_t kLastAscii = 0x7F;
constexpr char32_t kLastOfBasicPlane = 0xFFFF;
constexpr char32_t kFirstDingbat = 0x2702;
constexpr char32_t kLastDingbat = 0x27B0;

// Answers U+0000 in place of a rejected character, and any other character unchanged.
char32_t UnlessUnprintable(char32_t character) {
  using enum Unicode::Category;
  const Unicode::Category category = Unicode::CategoryOf(character);
  const bool hasNoGlyph = category == Surrogate || category == PrivateUse || category == Unassigned;
  const bool isPicture = character > kLastOfBasicPlane || (character >= kFirstDingbat && character <= kLastDingbat);
  return hasNoGlyph || isPicture ? U'\0' : character;
}

int WeightOf(char32_t character) {
  if (character <= kLastAscii) return 1;
  return character <= kLastOfBasicPlane ? 2 : 4;
}

}  // namespace

REGISTER_COMPONENT(InputDelEmoji);
REGISTER_COMPONENT(LimitStringLengthByByteCount);

void InputDelEmoji::OnCreate() {
  _inf = GetComponent<InputField>();
  _inf->SetValidator(&UnlessUnprintable);
  _inf->onEndEdit.Add(Bind(this, &InputDelEmoji::ShowValue));
  _inf->onValueChanged.Add(Bind(this, &InputDelEmoji::ShowValue));
}

// The field's text and not the event's, which an earlier listener may have cut since.
void InputDelEmoji::ShowValue() {
  if (const Ref<Text> display = _inf->TextComponent()) display->SetContent(_inf->Content());
}

void LimitStringLengthByByteCount::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _maxLen);
}

void LimitStringLengthByByteCount::OnCreate() {
  _inf = GetComponent<InputField>();
  _inf->onValueChanged.Add(Bind(this, &LimitStringLengthByByteCount::Limit));
}

// Limiting a text that is already limited changes nothing, so the result may pass through here
// again.
void LimitStringLengthByByteCount::Limit(std::string text) {
  const std::string_view trimmed = Unicode::TrimStart(text);
  std::size_t kept = 0;
  int weight = 0;
  for (std::string_view rest = trimmed; !rest.empty();) {
    weight += WeightOf(Unicode::TakeCharacter(rest));
    if (weight > _maxLen) break;
    // The sum counts weights, but the cut is made in bytes and falls between whole characters.
    // With a limit of 4, "ab中c" reaches 1 + 1 + 2 = 4 after five bytes; "c" would make 5, so those
    // five bytes stay.
    kept = trimmed.size() - rest.size();
  }
  _inf->SetContent(std::string(trimmed.substr(0, kept)));
}

}  // namespace shelvora
