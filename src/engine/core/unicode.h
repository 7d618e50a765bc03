// The characters of UTF-8 texts, and their Unicode classes.
#pragma once

#include <string_view>

namespace shelvora::Unicode {

enum class Category { Other, WhiteSpace, Surrogate, PrivateUse, Unassigned };

Category CategoryOf(char32_t character);
/// Takes the first character off a text that is not empty. A byte that starts none is taken as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

/// The text without the white space at its start, or at both ends.
std::string_view TrimStart(std::string_view text);
std::string_view Trim(std::string_view text);

}  // namespace shelvora::Unicode
