/*
 * Writes a table of integers as text; an empty table gives empty text.
 */
#include "toolkit/collections/list_extend.h"

#include <fmt/format.h>

namespace shelvora::ListExtend {

std::string ToStr(const std::vector<std::vector<int>>& table, char one, char two) {
  std::string text;
  for (const std::vector<int>& row : table) {
    // Compares addresses, since a later row may equal the first.
    if (&row != &table.front()) text += one;
    text += fmt::to_string(fmt::join(row, std::string_view(&two, 1)));
  }
  return text;
}

}  // namespace shelvora::ListExtend
