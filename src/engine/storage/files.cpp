#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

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

namespace {

[[noreturn]] void Fail(const char* what, const fs::path& file, int error) {
  throw fs::filesystem_error(what, file, std::error_code(error, std::generic_category()));
}

/// Closes the descriptor, after flushing it when asked; the error number of what failed, or 0.
int Close(int descriptor, bool flush) {
  const int failed = flush && fsync(descriptor) != 0 ? errno : 0;
  return close(descriptor) != 0 && !failed ? errno : failed;
}

}  // namespace

void ReplaceFile(const fs::path& file, std::string_view bytes, Durability durability) {
  const bool flush = durability == Durability::SurvivesPowerCut;
  const fs::path draft = file.string() + ".writing";
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  fs::create_directories(folder);
  const int out = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) Fail("cannot write", draft, errno);
  int failed = 0;
  for (std::size_t written = 0; written < bytes.size() && !failed;) {
    const ssize_t count = write(out, bytes.data() + written, bytes.size() - written);
    if (count > 0)
      written += static_cast<std::size_t>(count);
    else if (count == 0 || errno != EINTR)
      failed = count < 0 ? errno : EIO;
  }
  if (const int closed = Close(out, flush); !failed) failed = closed;
  if (!failed && rename(draft.c_str(), file.c_str()) != 0) failed = errno;
  if (failed) {
    unlink(draft.c_str());
    Fail("cannot write", file, failed);
  }
  // The new name lives in the folder's entries, which reach the disk apart from the file's bytes.
  if (flush) SyncFiles({folder});
}

void SyncFiles(const std::vector<fs::path>& paths) {
  for (const fs::path& path : paths) {
    // A descriptor of its own serves: what is written to a file reaches the disk with any descriptor's flush.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT) continue;
    if (descriptor < 0) Fail("cannot open", path, errno);
    if (const int closed = Close(descriptor, true)) Fail("cannot flush", path, closed);
  }
}

}  // namespace shelvora
