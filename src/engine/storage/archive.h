// Zip archives.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct zip;

namespace shelvora {

/// An archive that is damaged or unsafe.
struct ArchiveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Every operation may throw ArchiveError.
class Archive {
 public:
  /// From the bytes of a zip file.
  explicit Archive(std::string bytes);
  Archive(const Archive&) = delete;

  /// The content of the entry, if there is one of that name.
  std::optional<std::string> Read(const std::string& name) const;

  /// Throws unless every entry is whole, is no link and would land inside `folder`, and all together are of
  /// a sane size.
  void Verify(const std::filesystem::path& folder) const;
  /// Verifies first, so that of a refused archive nothing is written.
  void ExtractTo(const std::filesystem::path& folder) const;

 private:
  std::uint64_t EntryCount() const;
  std::string NameAt(std::uint64_t index) const;
  bool IsLinkAt(std::uint64_t index) const;
  std::string ReadAt(std::uint64_t index) const;

  std::string _bytes;
  std::unique_ptr<zip, void (*)(zip*)> _zip;
};

}  // namespace shelvora
