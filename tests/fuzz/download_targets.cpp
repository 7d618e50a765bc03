// What an update downloads.
#include "engine/assets/asset_loader.h"
#include "engine/assets/catalog.h"
#include "engine/scene/scene.h"
#include "engine/storage/archive.h"
#include "fuzz/targets.h"
#include "services/update/update_version.h"
#include "support/engine/zip_bytes.h"
#include "toolkit/text/string_extend.h"

namespace shelvora::fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ManifestSeeds() {
  return {R"({"cfgs":{"Json/cfgModel.json":"2","levels.zip":"7","../up":"1"}})", R"({"cfgs":{}})",
          R"({"address":"none://content/catalog","bundles":[{"name":"room4.zip","address":"none://content/room4.zip",)"
          R"("version":"2","size":81234,"assets":["Rooms/Room4/cfgInfo","Rooms/Room4/room_4AO"]}]})"};
}

void CompareManifest(FuzzGame& game, std::string_view text) {
  static const auto updater = Scene::Create("Updater")->AddComponent<UpdateVersion>();
  bool finished = false;
  updater->func_finish = Unowned([&] { finished = true; });
  updater->ComparisonVersion(text);
  // A file takes a frame or two, and its entry is longer than that.
  for (std::size_t frame = 0; frame <= text.size() && !finished; ++frame) game.Step();
  Require(finished, "the version step ends");
}

/// Only asks for sizes: loading would fetch from whatever address the catalogue gives.
void StoreCatalog(FuzzGame& game, std::string_view text) {
  Catalog catalog;
  if (!Accepts<JsonError>([&] { catalog = Catalog::Store(text, "hash"); })) return;
  Require(ToJson(Catalog::ReadCurrent()) == ToJson(catalog), "a stored catalogue reads back");
  AssetLoader::Initialize(nullptr);
  for (const BundleInfo& bundle : catalog.bundles) {
    for (const std::string& key : bundle.assets) Require(AssetLoader::DownloadSize(key) >= 0, "an asset has a size");
  }
  game.Step();
}

void ReadManifest(FuzzGame& game, std::string_view input) {
  CompareManifest(game, input);
  StoreCatalog(game, input);
}

enum ArchiveForm { kBytes, kEntryNames, kFormCount };

std::vector<std::string> ArchiveSeeds() {
  return {Choice(kBytes) + ZipBytes({{"Json/", ""}, {"Json/a.json", "[1]"}, {"b", "text"}}),
          Choice(kBytes) + ZipBytes({{"link", "..", true}, {"link/a", "text"}}),
          Choice(kEntryNames) + std::string("Json/\nJson/a.json\n./b"),
          Choice(kEntryNames) + std::string("a\nJson/../../b")};
}

/// Few mutations of an archive's bytes leave it whole, so the other form makes a sound one around any names.
std::string ArchiveBytes(std::string_view input) {
  if (TakeChoice(input, kFormCount) == kBytes) return std::string(input);
  std::vector<ZipEntry> entries;
  for (std::string& name : StringExtend::Split(input, '\n')) entries.push_back({std::move(name), "text"});
  return ZipBytes(entries);
}

void ExtractArchive(FuzzGame& /*game*/, std::string_view input) {
  const TemporaryFolder outer;
  const fs::path folder = outer.Path() / "inner";
  const std::string bytes = ArchiveBytes(input);
  Accepts<ArchiveError>([&] { Archive(bytes).Read("b"); });
  try {
    Archive(bytes).ExtractTo(folder);
  } catch (const ArchiveError&) {
    Require(!fs::exists(folder), "nothing of a refused archive is written");
  } catch (const fs::filesystem_error&) {  // a name is too long, or is both a file's and a folder's
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(outer.Path())) {
    Require(entry.path() == folder && entry.is_directory(), "all that is extracted lies in the folder");
  }
}

}  // namespace

Target Manifests() { return {"Manifests", ReadManifest, ManifestSeeds}; }

Target Archives() { return {"Archives", ExtractArchive, ArchiveSeeds}; }

}  // namespace shelvora::fuzz
