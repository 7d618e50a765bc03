/*
 * Checks that an archive unpacks into a folder as a whole or not at all. Zip files are built in
 * memory, extracted into a temporary folder, and the folder is then read back or its entries
 * counted.
 */
#include "engine/storage/archive.h"

#include <gtest/gtest.h>

#include "drive/scripted/temporary_folder.h"
#include "engine/assets/resources.h"
#include "support/engine/zip_bytes.h"

namespace shelvora {
namespace {

namespace fs = std::filesystem;

TEST(Archive, ExtractsFoldersAndReplacesFiles) {
  const TemporaryFolder folder;
  folder.Write("a..b.txt", "old");
  const std::string large(100'000, 'x');
  // Two dots inside a name are no step upwards and must be accepted. No entry announces "deep/er",
  // so its folders have to be made on the way.
  Archive(ZipBytes({{"a..b.txt", "new"}, {"empty/"}, {"deep/er/b.txt", large}})).ExtractTo(folder.Path());
  EXPECT_EQ(ReadWholeFile(folder.Path() / "a..b.txt"), "new");
  // Compared inside EXPECT_TRUE so that a failure does not print 100,000 characters.
  EXPECT_TRUE(ReadWholeFile(folder.Path() / "deep/er/b.txt") == large);
  EXPECT_TRUE(fs::is_directory(folder.Path() / "empty"));
}

TEST(Archive, WritesNothingOfAnUnsafeOrDamagedArchive) {
  const TemporaryFolder root;
  const fs::path target = root.Path() / "target";
  fs::create_directory(target);
  // A link that leads out of the target, for the entry "door/out.txt" to go through.
  fs::create_directory_symlink(root.Path(), target / "door");
  // The good entry comes first, so extracting before everything is checked would leave fine.txt
  // behind.
  const auto with = [](const ZipEntry& entry) { return ZipBytes({{"fine.txt", "fine"}, entry}); };
  std::string flipped = with({"b.txt", "CONTENT"});
  // Changes one content byte and leaves the recorded checksum as it was.
  flipped[flipped.find("CONTENT")] = 'c';

  for (const std::string& bytes :
       {with({"../out.txt"}), with({"a/../../out.txt"}), with({root.Path() / "out.txt"}), with({"..\\out.txt"}),
        with({"link", "..", true}), with({"door/out.txt"}), flipped, flipped.substr(0, 40), std::string()}) {
    EXPECT_THROW(Archive(bytes).ExtractTo(target), ArchiveError);
    // The two entries are the target and its link. The iterator does not follow links to folders,
    // so nothing is counted twice.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(root.Path()), {}), 2);
  }
}

}  // namespace
}  // namespace shelvora
