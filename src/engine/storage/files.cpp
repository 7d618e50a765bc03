#include "engine/storage/files.h"

#include <fstream>

namespace shelvora {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

std::optional<fs::path> SafePathIn(const fs::path& folder, std::string_view name) {
  if (name.empty() || name.starts_with('/') || name.find_first_of("\\\0"sv) != name.npos) return std::nullopt;
  fs::path path = folder;
  for (const fs::path& part : fs::path(name)) {
    path /= part;
    if (std::error_code ignored; part == ".." || fs::is_symlink(path, ignored)) return std::nullopt;
  }
  return path;
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
  const fs::path draft = file.string() + ".writing";
  fs::create_directories(file.parent_path());
  fs::remove(draft);
  std::ofstream out(draft, std::ios::binary);
  out << bytes;
  out.close();

  std::error_code error = out ? std::error_code() : std::make_error_code(std::errc::io_error);
  if (!error) fs::rename(draft, file, error);
  if (error) {
    fs::remove(draft);
    throw fs::filesystem_error("cannot write", file, error);
  }
}

}  // namespace shelvora
