/*
 * Makes a uniquely named folder under the system's temporary directory and removes the whole tree
 * in the destructor.
 */
#include "drive/scripted/temporary_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace shelvora {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "shelvora-XXXXXX";
  // mkdtemp replaces the six X's in place, so `pattern` is the real path only after it succeeds.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, remove_all reports a failed removal there and does not throw out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::filesystem::path& name, std::string_view content) const {
  std::filesystem::create_directories((_path / name).parent_path());
  std::ofstream(_path / name, std::ios::binary) << content;
}

}  // namespace shelvora
