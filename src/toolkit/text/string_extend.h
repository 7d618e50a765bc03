// The list texts of the tables and records: "1,2,3", and rows of them such as the rewards "1,100|2,5".
#pragma once

#include "toolkit/text/composite_format.h"

namespace shelvora {

/// Rows of equal length.
using IntTable = std::vector<std::vector<int>>;
using TextTable = std::vector<std::vector<std::string>>;

namespace StringExtend {

/// The pieces between the separators, empty ones included; so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
/// A decimal 32-bit integer, which may have a sign and white space around it. Throws FormatError.
int ParseInt(std::string_view text);

/// Throws FormatError for a piece that is no integer, and so for an empty text.
std::vector<int> ToInt(std::string_view da, char one);
/// Rows are separated by `one` and their values by `two`; each row keeps its first `col` values. An empty text has
/// no rows. Throws FormatError for a value that is no integer and for a row that is too short.
IntTable ToInt(std::string_view da, int col = 2, char one = '|', char two = ',');
/// As the table of integers, but an empty text is one row of one empty text.
TextTable ToStr(std::string_view self, int col = 2, char one = '|', char two = ',');

/// Starts a text on a builder of its own, which the next call clears.
std::string& Append(std::string_view self, std::string_view arg);

}  // namespace StringExtend
}  // namespace shelvora
