/*
 * Tests the disk cache of rasterised SVGs and the warm-up that fills it ahead of use. An entry is
 * found by the picture's text and its pixel size, and damaged or missing files count as not found.
 * Textures go through one shared cache, while the warm-up is handed a cache and a list of folders.
 * Several tests plant pixels that no rasterising would give, so that reading from the cache can be
 * told from drawing anew.
 */
#include "engine/render/sprite/raster_cache.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <fstream>
#include <set>

#include "drive/scripted/temporary_folder.h"
#include "engine/assets/resources.h"
#include "engine/render/sprite/picture_warm_up.h"
#include "engine/render/sprite/texture.h"

namespace shelvora {
namespace {

namespace fs = std::filesystem;

// At a density of 1.5 this becomes 45 by 30, the size that the texture test looks up.
constexpr std::string_view kSvg = R"(<svg width="30" height="20"><circle cx="15" cy="10" r="8" fill="#c04"/></svg>)";

Bitmap Sample(int width, int height, std::uint8_t shade) {
  Bitmap bitmap(width, height, {shade, 20, 30, 255});
  // One pixel with four different channels, so swapped channels or a lost alpha would show. Both
  // sides must be at least 2 for it to exist.
  bitmap.At(1, 1) = {1, 2, 3, 4};
  return bitmap;
}

/// The one file that the cache holds.
fs::path OnlyFile(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  // The check does not end the test, so the access by at() below throws on an empty folder instead
  // of reading past the end.
  EXPECT_EQ(files.size(), 1u);
  return files.at(0);
}

fs::path OnlyFileNamed(const fs::path& folder, std::string_view ending) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().string().ends_with(ending)) files.push_back(entry.path());
  }
  EXPECT_EQ(files.size(), 1u);
  return files.at(0);
}

TEST(RasterCache, GivesBackThePixelsOfTheSameTextAtTheSameSizeOnly) {
  const TemporaryFolder folder;
  // The subfolder does not exist yet; keeping the first picture has to create it.
  const RasterCache cache(folder.Path() / "pictures");
  const Bitmap kept = Sample(6, 4, 200);
  EXPECT_FALSE(cache.Find(kSvg, {6, 4}));
  cache.Keep(kSvg, kept);
  EXPECT_TRUE(cache.Has(kSvg, {6, 4}));
  EXPECT_EQ(cache.Find(kSvg, {6, 4}).value(), kept);
  // As many pixels with the sides swapped, so a match by amount of data alone would be caught.
  EXPECT_FALSE(cache.Find(kSvg, {4, 6}));
  EXPECT_FALSE(cache.Find(std::string(kSvg) + " ", {6, 4})) << "a changed picture finds no stale pixels";
  EXPECT_FALSE(RasterCache().Find(kSvg, {6, 4})) << "without a folder";
}

TEST(RasterCache, PassesOverADamagedFileAndWritesItAnew) {
  // Each case harms the stored bytes in one way. The changed pixel leaves the length and the start
  // of the file as they were, so only a check of the content can notice it.
  const struct {
    const char* damage;
    std::function<void(std::string&)> apply;
  } cases[] = {
      {"empty", [](std::string& bytes) { bytes.clear(); }},
      {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() - 5); }},
      {"longer", [](std::string& bytes) { bytes += "x"; }},
      {"a pixel changed", [](std::string& bytes) { bytes[bytes.size() - 9] ^= 0x10; }},
      {"another kind of file", [](std::string& bytes) { bytes[0] = 'X'; }},
      {"the size changed", [](std::string& bytes) { bytes[8] = 5; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    const TemporaryFolder folder;
    const RasterCache cache(folder.Path());
    const Bitmap kept = Sample(6, 4, 90);
    cache.Keep(kSvg, kept);
    const fs::path file = OnlyFile(folder.Path());
    std::string bytes = ReadWholeFile(file);
    c.apply(bytes);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    EXPECT_FALSE(cache.Find(kSvg, {6, 4}));
    // Keeping must replace the damaged file and not skip it because one of that name is there.
    cache.Keep(kSvg, kept);
    EXPECT_EQ(cache.Find(kSvg, {6, 4}).value(), kept);
  }
}

TEST(RasterCache, AFolderThatCannotBeWrittenChangesNothingButSpeed) {
  const TemporaryFolder folder;
  // A plain file where a folder is needed makes creating the path fail whatever rights the test
  // runs with.
  std::ofstream(folder.Path() / "file") << "in the way";
  const RasterCache cache(folder.Path() / "file" / "pictures");
  const Bitmap kept = Sample(3, 3, 10);
  EXPECT_NO_THROW(cache.Keep(kSvg, kept));
  EXPECT_FALSE(cache.Find(kSvg, {3, 3}));
  EXPECT_FALSE(cache.Has(kSvg, {3, 3}));
}

TEST(RasterCache, TrimsTheFilesUsedLeastRecentlyAndLeftoversOfDeadWriters) {
  const TemporaryFolder folder;
  const RasterCache cache(folder.Path());
  const auto age = [](const fs::path& file, int minutes) {
    // Sets the file's time back, so that the order of use does not hang on how fast the test runs
    // or how finely the disk keeps time.
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(minutes));
  };
  const auto fileAt = [&](glm::ivec2 size) {
    cache.Keep(kSvg, Sample(size.x, size.y, 1));
    // The size is part of the file name, which tells the entries of one picture apart.
    return OnlyFileNamed(folder.Path(), fmt::format("-{}x{}.raster", size.x, size.y));
  };
  // Four sizes of one picture, as large on disk, used the longer ago the earlier they come.
  const std::array<glm::ivec2, 4> sizes{{{2, 6}, {3, 4}, {4, 3}, {6, 2}}};
  std::vector<fs::path> files;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    files.push_back(fileAt(sizes[i]));
    // Gives ages of 40, 30, 20 and 10 minutes in the order of the sizes.
    age(files.back(), 40 - 10 * static_cast<int>(i));
  }
  const std::uintmax_t each = fs::file_size(files[0]);
  // These two lookups are part of the setup: they renew the times of the two oldest files, which
  // leaves files[2] and files[3] as the least recently used.
  ASSERT_TRUE(cache.Find(kSvg, sizes[0])) << "a file read counts as used: the oldest becomes the newest";
  ASSERT_TRUE(cache.Has(kSvg, sizes[1])) << "so does one found there";

  // Both look like unfinished writes of an entry. One is made two hours old and must go; the other
  // is new and might still be in progress, so it must stay.
  const fs::path deadWriter = files[2].string() + ".12-34";
  const fs::path liveWriter = files[2].string() + ".56-78";
  std::ofstream(deadWriter) << "half";
  std::ofstream(liveWriter) << "half";
  age(deadWriter, 120);
  std::ofstream(folder.Path() / "notes.txt") << "someone else's";
  age(folder.Path() / "notes.txt", 500);

  // One byte short of three files, so just two of the four fit.
  cache.Trim(3 * each - 1);
  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(folder.Path())) left.push_back(entry.path());
  // The notes are the oldest file of all but do not belong to the cache, so trimming leaves them
  // alone.
  EXPECT_THAT(left, testing::UnorderedElementsAre(files[0], files[1], liveWriter, folder.Path() / "notes.txt"));

  cache.Trim(0);
  EXPECT_FALSE(cache.Find(kSvg, sizes[0]));
  EXPECT_TRUE(fs::exists(folder.Path() / "notes.txt"));
  // Trimming must also cope with a folder that does not exist and with a cache that has none.
  EXPECT_NO_THROW(RasterCache(folder.Path() / "missing").Trim(0));
  EXPECT_NO_THROW(RasterCache().Trim(0));
}

class SharedRasterCache : public testing::Test {
 protected:
  // The shared cache outlives a test, so it is taken off the folder here; the body of a destructor
  // runs before the members, and thus the folder, are destroyed.
  ~SharedRasterCache() override { RasterCache::Start({}); }
  TemporaryFolder folder;
};

TEST_F(SharedRasterCache, ATextureRasterisesOnceForEachSizeAndLooksTheSameFromTheCache) {
  const auto texture = Texture::Decode(std::string(kSvg), "Dot.svg");
  // Drawn before a cache folder is set, as the reference for what comes out of the cache.
  const Bitmap fresh = texture->Rasterise(1.5f);

  RasterCache::Start(folder.Path());
  // The first call with a cache draws and keeps the picture; the same call further down finds it
  // there.
  EXPECT_EQ(texture->Rasterise(1.5f), fresh);
  const std::optional<Bitmap> kept = RasterCache::Shared().Find(kSvg, {45, 30});
  ASSERT_TRUE(kept);
  EXPECT_EQ(*kept, fresh);
  EXPECT_EQ(texture->Rasterise(1.5f), fresh);

  // What the cache holds is what is drawn, without a second rasterising.
  const Bitmap other = Sample(45, 30, 7);
  // Overwrites the entry with pixels that the SVG would not give, so getting them back proves that
  // the cache was read.
  RasterCache::Shared().Keep(kSvg, other);
  EXPECT_EQ(texture->Rasterise(1.5f), other);
  // Another density means another size, so the planted pixels must not be used: the width is the
  // SVG's own 30.
  EXPECT_EQ(texture->Rasterise(1).width, 30);

  // A new, still missing folder holds no planted entry, so the real picture is drawn again.
  RasterCache::Start(folder.Path() / "missing" / "deeper");
  EXPECT_EQ(texture->Rasterise(1.5f), fresh);
}

TEST(PictureWarmUp, RasterisesTheSvgsThatTexturesLoadAtTheInterfacesDensityLargestFirst) {
  const TemporaryFolder mine;
  const TemporaryFolder shipped;
  const TemporaryFolder cacheFolder;
  const std::string wide = R"(<svg width="400" height="100"><rect width="400" height="90" fill="#123"/></svg>)";
  const std::string icon = R"(<svg width="40" height="40"><rect width="30" height="40" fill="#456"/></svg>)";
  const std::string hidden = R"(<svg width="50" height="50"><rect width="50" height="50"/></svg>)";
  shipped.Write("Ui/Wide.svg", wide);
  shipped.Write("Ui/Icon.svg", icon);
  shipped.Write("Ui/Broken.svg", "<svg>");
  shipped.Write("Ui/Shadowed.svg", hidden);  // a PNG of the same path wins in the folder searched first
  mine.Write("Ui/Shadowed.png", "not drawn here");
  shipped.Write("Ui/Photo.svg", hidden);  // so does a PNG beside it
  shipped.Write("Ui/Photo.png", "not drawn here");
  // The order matters: a picture in the first folder hides one of the same path in the second,
  // whatever its kind.
  const std::vector<fs::path> folders{mine.Path(), shipped.Path()};

  // Sorted by size, 400 by 100 before 40 by 40, with the unreadable one last; it is listed here
  // but must not stop the run.
  EXPECT_THAT(PictureWarmUp::ShippedSvgFiles(folders),
              testing::ElementsAre(shipped.Path() / "Ui/Wide.svg", shipped.Path() / "Ui/Icon.svg",
                                   shipped.Path() / "Ui/Broken.svg"));

  const RasterCache cache(cacheFolder.Path());
  std::vector<std::pair<std::string, glm::ivec2>> told;
  const PictureWarmUp::Ready ready = [&](const std::string& svg, glm::ivec2 size) { told.emplace_back(svg, size); };
  // With a single thread the calls to ready come in the order of the work, which the exact list
  // below relies on.
  PictureWarmUp::Run(cache, folders, 0.5f, {}, 1, ready);
  const auto rasterised = [](const std::string& text, float density) {
    return SvgPicture::Read(text, "Picture.svg").Rasterise(density);
  };
  // At a density of 0.5 the wide picture becomes 200 by 50. The icon is drawn at twice that, a
  // density of 1, and stays 40 by 40. The broken picture is not told of.
  EXPECT_THAT(told, testing::ElementsAre(std::pair(wide, glm::ivec2(200, 50)), std::pair(icon, glm::ivec2(40, 40))))
      << "each picture in the cache, once it is there";
  EXPECT_EQ(cache.Find(wide, {200, 50}).value(), rasterised(wide, 0.5f));
  EXPECT_EQ(cache.Find(icon, {40, 40}).value(), rasterised(icon, 1)) << "icons are drawn at twice the density";
  EXPECT_FALSE(cache.Has(hidden, {25, 25}));

  // What is kept already is not rasterised again, and told of all the same.
  cache.Keep(wide, Sample(200, 50, 1));
  told.clear();
  PictureWarmUp::Run(cache, folders, 0.5f, {}, 1, ready);
  EXPECT_EQ(cache.Find(wide, {200, 50}).value(), Sample(200, 50, 1));
  EXPECT_EQ(told.size(), 2u);
}

TEST(PictureWarmUp, RasterisesWhatMeshesShowAlsoAtTheSizeAtWhichTheyShowIt) {
  const TemporaryFolder shipped;
  const TemporaryFolder cacheFolder;
  const std::string wall = R"(<svg width="200" height="100"><rect width="200" height="90" fill="#123"/></svg>)";
  const std::string floor = R"(<svg width="100" height="200"><rect width="90" height="200" fill="#456"/></svg>)";
  const std::string flat = R"(<svg width="100" height="100"><rect width="50" height="100" fill="#789"/></svg>)";
  shipped.Write("Shop/Wall.svg", wall);
  shipped.Write("Shop/Wall.material.json", R"({"shader": "Lit", "textures": {"_MainTex": "Shop/Wall"}})");
  // Text after the closing brace makes this invalid JSON. It must neither stop the run nor count
  // as naming the flat picture, which is checked at the end.
  shipped.Write("Broken.material.json", R"({"textures": ["Ui/Flat"]} and more)");
  shipped.Write("Floors/Boards.svg", floor);
  shipped.Write("Ui/Flat.svg", flat);
  // Marks a whole folder as shown on meshes, so the boards need no material that names them.
  ShownOnMeshes("Floors");

  const RasterCache cache(cacheFolder.Path());
  PictureWarmUp::Run(cache, {shipped.Path()}, 0.5f);
  const auto rasterised = [](const std::string& text, float density) {
    return SvgPicture::Read(text, "Picture.svg").Rasterise(density);
  };
  // The mesh size is the density times kMeshZoom: 200 by 100 becomes 150 by 75, a factor of 0.75
  // in all.
  EXPECT_EQ(cache.Find(wall, {150, 75}).value(), rasterised(wall, 0.5f * SvgPicture::kMeshZoom))
      << "named by a material";
  EXPECT_EQ(cache.Find(floor, {75, 150}).value(), rasterised(floor, 0.5f * SvgPicture::kMeshZoom)) << "in the folder";
  // Small enough to be icons, they are kept at twice the density for the interface too; the rest only so.
  EXPECT_TRUE(cache.Has(wall, {200, 100}));
  EXPECT_TRUE(cache.Has(flat, {100, 100}));
  // Neither a readable material nor a marked folder shows this one on a mesh, so the mesh size of
  // 75 must be absent.
  EXPECT_FALSE(cache.Has(flat, {75, 75}));
}

TEST(PictureWarmUp, OnSeveralThreadsKeepsWhatOneKeepsEachPictureOnce) {
  const TemporaryFolder shipped;
  std::vector<std::pair<std::string, glm::ivec2>> pictures;  // text, size in the cache at a density of 1
  for (int i = 1; i <= 9; ++i) {
    // Widths run from 240 to 560, so no two pictures share a file name by size.
    const int side = 200 + 40 * i;  // none an icon, of sizes that all differ
    const std::string text =
        fmt::format(R"(<svg width="{0}" height="60"><rect width="{0}" height="50" fill="#{1}{1}{1}"/></svg>)", side, i);
    shipped.Write(fmt::format("Floors/Board{}.svg", i), text);
    pictures.emplace_back(text, glm::ivec2(side, 60));
  }
  shipped.Write("Floors/Broken.svg", "<svg>");
  ShownOnMeshes("Floors");

  const TemporaryFolder alone;
  // The reference folder, against which the runs on several threads are compared.
  PictureWarmUp::Run(RasterCache(alone.Path()), {shipped.Path()}, 1);
  // Sixteen is more than the nine good pictures, so some threads may find little or nothing to do.
  for (const int threads : {2, 3, 4, 16}) {
    const TemporaryFolder together;
    PictureWarmUp::Run(RasterCache(together.Path()), {shipped.Path()}, 1, {}, threads);
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(together.Path())) files.insert(entry.path().filename().string());
    std::set<std::string> filesAlone;
    for (const auto& entry : fs::directory_iterator(alone.Path())) filesAlone.insert(entry.path().filename().string());
    // Comparing names also catches leftovers, because an unfinished write would add a name that
    // the other folder lacks.
    EXPECT_EQ(files, filesAlone) << threads << " threads";
    // Nine pictures at two sizes make 18 files, and the broken one adds none.
    EXPECT_EQ(files.size(), 2 * pictures.size()) << "at the interface's size and a mesh's, no half-written file";
    for (const auto& [text, size] : pictures) {
      // Rounded to whole pixels as the key needs: 240 by 60 with a zoom of 1.5 would be 360 by 90.
      const glm::ivec2 onMesh = glm::round(Vec2(size) * SvgPicture::kMeshZoom);
      EXPECT_EQ(RasterCache(together.Path()).Find(text, size), RasterCache(alone.Path()).Find(text, size));
      EXPECT_TRUE(RasterCache(together.Path()).Find(text, onMesh)) << threads << " threads, " << size.x;
    }
  }
}

TEST(PictureWarmUp, WorksOnAThreadOfItsOwnAndStopsWhenItGoes) {
  const TemporaryFolder shipped;
  const TemporaryFolder cacheFolder;
  const std::string wide = R"(<svg width="400" height="100"><rect width="400" height="90" fill="#123"/></svg>)";
  shipped.Write("Wide.svg", wide);
  const RasterCache cache(cacheFolder.Path());
  {
    // The constructor starts the work and the destructor ends it, so the inner scope must close
    // before the folders are destroyed.
    const PictureWarmUp warmUp(cache, {shipped.Path()}, 1);
    // Waits up to 10 seconds in steps of 10 milliseconds and leaves as soon as the picture is
    // there, so a slow machine does not fail the test and a fast one loses no time.
    for (int wait = 0; wait < 1000 && !cache.Has(wide, {400, 100}); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  // The entry outlasts the warm-up that made it. The block after this destroys another warm-up
  // right after its start, which must return cleanly even if its work has hardly begun.
  EXPECT_TRUE(cache.Find(wide, {400, 100}));
  { const PictureWarmUp stoppedAtOnce(cache, {shipped.Path()}, 2); }
}

}  // namespace
}  // namespace shelvora
