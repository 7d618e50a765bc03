/*
 * Decodes UTF-8 one character at a time through utf8proc and sorts characters into a few classes.
 * Both trims build on these two steps and return views into the caller's text, so nothing is
 * copied.
 */
#include "engine/core/unicode.h"

#include <utf8proc.h>

namespace shelvora::Unicode {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kNextLine = 0x85;

}  // namespace

Category CategoryOf(char32_t character) {
  // Unicode files these under control characters, so the switch below would return Other for them.
  if ((character >= U'\t' && character <= U'\r') || character == kNextLine) return Category::WhiteSpace;
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(character))) {
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
      return Category::WhiteSpace;
    case UTF8PROC_CATEGORY_CS:
      return Category::Surrogate;
    case UTF8PROC_CATEGORY_CO:
      return Category::PrivateUse;
    case UTF8PROC_CATEGORY_CN:
      return Category::Unassigned;
    default:
      return Category::Other;
  }
}

char32_t TakeCharacter(std::string_view& text) {
  utf8proc_int32_t character = 0;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  const utf8proc_ssize_t length = utf8proc_iterate(bytes, std::ssize(text), &character);
  // A negative length reports malformed bytes. Dropping one byte even then lets the loops below
  // come to an end.
  text.remove_prefix(length > 0 ? length : 1);
  return length > 0 ? static_cast<char32_t>(character) : kReplacement;
}

std::string_view TrimStart(std::string_view text) {
  std::string_view rest = text;
  while (!rest.empty() && CategoryOf(TakeCharacter(rest)) == Category::WhiteSpace) text = rest;
  return text;
}

std::string_view Trim(std::string_view text) {
  text = TrimStart(text);
  std::size_t kept = 0;
  // Walks forward and notes where the last character that is not white space ends: for "a b " kept
  // becomes 1, then 3. It stays 0 for an empty text.
  for (std::string_view rest = text; !rest.empty();) {
    if (CategoryOf(TakeCharacter(rest)) != Category::WhiteSpace) kept = text.size() - rest.size();
  }
  return text.substr(0, kept);
}

}  // namespace shelvora::Unicode
