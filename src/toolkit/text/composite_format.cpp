#include "toolkit/text/composite_format.h"

#include <fmt/format.h>

#include <charconv>

namespace shelvora {

FormatArg::FormatArg(float number) : _text(fmt::format("{:.7G}", number)) {}
FormatArg::FormatArg(double number) : _text(fmt::format("{:.15G}", number)) {}

std::string Format(std::string_view text, const FormatArgs& args) {
  std::string result;
  for (std::string_view rest = text; !rest.empty();) {
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      result += rest.front();
      rest.remove_prefix(2);
    } else if (rest.front() == '{' || rest.front() == '}') {
      std::size_t position = 0;
      const auto [end, error] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), position);
      const std::string_view after = rest.substr(end - rest.data());
      if (rest.front() != '{' || error != std::errc() || !after.starts_with('}') || position >= args.size()) {
        throw FormatError(fmt::format("\"{}\" is no format for {} parameters", text, args.size()));
      }
      result += args[position].Text();
      rest = after.substr(1);
    } else {
      result += rest.front();
      rest.remove_prefix(1);
    }
  }
  return result;
}

}  // namespace shelvora
