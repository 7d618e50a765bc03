// Formats that name their parameters by position, as the language tables do: "{0} of {1}".
#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields/enum_names.h"

namespace shelvora {

/// A text that does not have the form it should.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A value as it reads in a text: a flag is "True" or "False", a float has at most seven significant digits,
/// and an enumeration value is its name.
class FormatArg {
 public:
  template <std::convertible_to<std::string_view> T>
  FormatArg(const T& text) : _text(std::string_view(text)) {}
  template <std::integral T>
  FormatArg(T number) : _text(std::to_string(number)) {}
  template <NamedEnum T>
  FormatArg(T value) : _text(EnumName(value)) {}
  FormatArg(char character) : _text(1, character) {}
  FormatArg(bool flag) : _text(flag ? "True" : "False") {}
  FormatArg(float number);
  FormatArg(double number);

  const std::string& Text() const { return _text; }

 private:
  std::string _text;
};

/// Parameters that can be kept and passed on: `FormatArgs{3, "hearts"}`.
using FormatArgs = std::vector<FormatArg>;

/// Replaces each "{N}" by that parameter; "{{" and "}}" stand for braces. Throws FormatError for any other brace
/// and for a position beyond the parameters.
std::string Format(std::string_view text, const FormatArgs& args);

template <std::convertible_to<FormatArg>... Args>
std::string Format(std::string_view text, const Args&... args) {
  return Format(text, FormatArgs{args...});
}

}  // namespace shelvora
