// Keeps a second copy of the game out of the data folder.
#pragma once

#include <filesystem>

namespace shelvora {

/// Held until it is destroyed or the process ends, however that happens. It needs no write access.
class FolderLock {
 public:
  /// Throws, with a message for the player, when the folder is locked already.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int _descriptor;
};

}  // namespace shelvora
