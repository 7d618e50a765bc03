// A folder of its own for a test or a run of the driver.
#pragma once

#include <filesystem>
#include <string_view>

namespace shelvora {

/// Removed, with all that is in it, when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return _path; }
  /// Writes a file at a relative path, with the folders on its way.
  void Write(const std::filesystem::path& name, std::string_view content) const;

 private:
  std::filesystem::path _path;
};

}  // namespace shelvora
