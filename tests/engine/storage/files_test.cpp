/*
 * Checks which paths SyncFiles accepts and which error it raises for one that cannot be opened.
 */
#include "engine/storage/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/scripted/temporary_folder.h"

namespace shelvora {
namespace {

namespace fs = std::filesystem;

TEST(SyncFiles, PassesOverWhatIsMissingAndNamesWhatCannotBeOpened) {
  const TemporaryFolder folder;
  folder.Write("kept.txt", "bytes");
  const fs::path kept = folder.Path() / "kept.txt";
  // A missing file and a folder are both accepted beside an ordinary file.
  EXPECT_NO_THROW(SyncFiles({kept, folder.Path() / "gone.txt", folder.Path()}));

  // A path below a plain file fails with "not a directory" instead of "not found", so it does not
  // count as merely missing.
  const fs::path throughAFile = kept / "inner.txt";
  try {
    SyncFiles({throughAFile, kept});
    FAIL() << "a path through a file was synced";
  } catch (const fs::filesystem_error& error) {
    EXPECT_EQ(error.path1(), throughAFile);
    EXPECT_EQ(error.code(), std::errc::not_a_directory);
  }
}

}  // namespace
}  // namespace shelvora
