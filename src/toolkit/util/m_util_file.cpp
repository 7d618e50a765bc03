/*
 * Reads, writes, moves and deletes files. Functions that take a name resolve it through
 * GetPersistentPath, while those that take a path use it as given. The optional readers ask
 * IsExistsByLocal first, and a sprite is built on the texture reader.
 */
#include <fstream>

#include "engine/application.h"
#include "engine/render/sprite/sprite.h"
#include "toolkit/util/m_util.h"

namespace shelvora::MUtil::File {

namespace fs = std::filesystem;

fs::path GetPersistentPath(std::string_view name) {
  // Appending an absolute path would replace the folder, so a leading root is stripped.
  return Application::DataFolder() / Application::Version() / fs::path(name).relative_path();
}

bool IsExistsByLocal(std::string_view name) {
  std::error_code unreachable;
  // With the error code a path that cannot be examined counts as absent instead of throwing.
  return fs::is_regular_file(GetPersistentPath(name), unreachable);
}

std::string ReadLocalText(std::string_view name) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string text = ReadWholeFile(GetPersistentPath(name));
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

std::optional<std::string> ReadFile(std::string_view name) {
  if (!IsExistsByLocal(name)) return std::nullopt;
  return ReadWholeFile(GetPersistentPath(name));
}

Asset<Texture> ReadLocalTexture(std::string_view name) {
  return IsExistsByLocal(name) ? LoadImage(GetPersistentPath(name)) : nullptr;
}

Asset<Sprite> ReadLocalSprite(std::string_view name) {
  const Asset<Texture> texture = ReadLocalTexture(name);
  return texture ? std::make_shared<Sprite>(texture) : nullptr;
}

void WriteFile(const fs::path& path, std::string_view content) {
  // A bare file name has no parent to create.
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  file << content;
  // Closing flushes the buffer, so the check after it also catches late write errors, besides a
  // failed opening.
  file.close();
  if (!file) throw fs::filesystem_error("cannot write", path, std::make_error_code(std::errc::io_error));
}

void MoveDirectory(const fs::path& source, const fs::path& destination) {
  fs::create_directories(destination);
  // Listed in full before anything moves, as changing a directory during iteration may skip or
  // repeat entries.
  const std::vector<fs::directory_entry> entries(fs::directory_iterator(source), {});
  for (const fs::directory_entry& entry : entries) {
    const fs::path target = destination / entry.path().filename();
    // symlink_status does not follow links: a link to a folder is moved as a link, not entered.
    if (fs::is_directory(entry.symlink_status())) {
      MoveDirectory(entry, target);
    } else {
      fs::rename(entry, target);
    }
  }
}

void DeleteFile(const fs::path& path) {
  // The check also spares empty directories, which fs::remove would delete.
  if (fs::is_regular_file(path)) fs::remove(path);
}

Asset<Texture> LoadImage(const fs::path& path) { return Texture::Decode(ReadWholeFile(path), path); }

}  // namespace shelvora::MUtil::File
