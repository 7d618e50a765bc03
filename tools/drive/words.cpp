/*
 * Cuts words off the front of a line and trims what is left after each cut, so IsEmpty holds as
 * soon as no word remains. Only a view is kept, so the line must outlive the Words.
 */
#include "drive/words.h"

#include <algorithm>

namespace shelvora::drive {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
  // In a blank text the search gives npos, which min turns into the full length. Below, npos + 1
  // wraps to 0, so the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
  return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

}  // namespace

Words::Words(std::string_view line) : _rest(Trimmed(line)) {}

std::string Words::Word() {
  if (_rest.empty()) throw std::invalid_argument("an argument is missing");
  const std::string_view word = _rest.substr(0, _rest.find_first_of(kSpaces));
  _rest = Trimmed(_rest.substr(word.size()));
  return std::string(word);
}

}  // namespace shelvora::drive
