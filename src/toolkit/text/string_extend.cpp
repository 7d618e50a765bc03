/*
 * Cuts delimited text into pieces and turns them into lists or tables of numbers or strings. Both
 * table readers share one template, which splits off the rows and hands each to a row reader.
 * Numbers go through one strict parser, so a bad piece ends the whole read with a FormatError.
 */
#include "toolkit/text/string_extend.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/unicode.h"

namespace shelvora::StringExtend {
namespace {

template <class Value, class ReadRow>
std::vector<std::vector<Value>> ToTable(std::string_view text, int columns, char rowSeparator, ReadRow readRow) {
  std::vector<std::vector<Value>> table;
  for (const std::string& rowText : Split(text, rowSeparator)) {
    std::vector<Value>& row = table.emplace_back(readRow(rowText));
    // This has to precede the resize, which would pad a short row with zeros or empty texts. With
    // 2 columns, "1,100,7" is cut to 1 and 100.
    if (std::ssize(row) < columns) throw FormatError(fmt::format("\"{}\" has fewer than {} values", rowText, columns));
    row.resize(columns);
  }
  return table;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char character : text) {
    if (character == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += character;
    }
  }
  return pieces;
}

int ParseInt(std::string_view text) {
  std::string_view digits = Unicode::Trim(text);
  // std::from_chars accepts a minus but no plus, so a single plus is dropped; "+-5" keeps its plus
  // and is refused.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end check refuses leftovers, such as the "x" of "12x".
  if (error != std::errc() || end != digits.data() + digits.size())
    throw FormatError(fmt::format("\"{}\" is not a 32-bit integer", text));
  return value;
}

std::vector<int> ToInt(std::string_view da, char one) {
  std::vector<int> values;
  for (const std::string& piece : Split(da, one)) values.push_back(ParseInt(piece));
  return values;
}

IntTable ToInt(std::string_view da, int col, char one, char two) {
  // Split would yield one empty row here, on which ParseInt throws.
  if (da.empty()) return {};
  return ToTable<int>(da, col, one, [two](std::string_view row) { return ToInt(row, two); });
}

TextTable ToStr(std::string_view self, int col, char one, char two) {
  return ToTable<std::string>(self, col, one, [two](std::string_view row) { return Split(row, two); });
}

std::string& Append(std::string_view self, std::string_view arg) {
  static std::string builder;
  builder = std::string(self).append(arg);  // either may be a view of the builder
  return builder;
}

}  // namespace shelvora::StringExtend
