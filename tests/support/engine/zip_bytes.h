// Zip archives made to order.
#pragma once

#include <string>
#include <vector>

namespace shelvora {

struct ZipEntry {
  std::string name;
  /// For a link, what it points to.
  std::string content;
  bool isLink = false;
};

/// The entries are not compressed, so a test can find a content among the bytes and damage it. Of entries with
/// one name, the first is kept.
std::string ZipBytes(const std::vector<ZipEntry>& entries);

}  // namespace shelvora
