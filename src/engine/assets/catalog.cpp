/*
 * Keeps the downloaded catalogue and its hash as two files in the cache folder, and picks the
 * catalogue to use. Reading and storing share ParseDownloaded, so both apply the same checks. A
 * stored catalogue that cannot be read or parsed is logged and treated as absent, which brings the
 * shipped one back.
 */
#include "engine/assets/catalog.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/assets/resources.h"
#include "engine/storage/files.h"

namespace shelvora {
namespace {

namespace fs = std::filesystem;

fs::path CatalogFile() { return AssetCacheFolder() / "catalog_info.json"; }
fs::path HashFile() { return AssetCacheFolder() / "catalog_info.hash"; }

Catalog ParseDownloaded(std::string_view text) {
  auto catalog = FromJson<Catalog>(text, "the downloaded catalogue");
  // Without an address it could never be replaced; and a server's error object must not pass for a catalogue.
  if (catalog.address.empty()) throw JsonError("the downloaded catalogue has no address");
  return catalog;
}

std::optional<Catalog> ReadDownloaded() {
  if (std::error_code ignored; !fs::exists(CatalogFile(), ignored)) return std::nullopt;
  try {
    return ParseDownloaded(ReadWholeFile(CatalogFile()));
  } catch (const std::runtime_error& error) {
    Log::Warning(error.what());
    return std::nullopt;
  }
}

}  // namespace

// The first bundle that lists the key wins. The pointer goes into `bundles`, so it is void once
// that vector changes or the catalogue is destroyed.
const BundleInfo* Catalog::BundleOf(const std::string& key) const {
  const auto holdsKey = [&](const BundleInfo& bundle) { return std::ranges::count(bundle.assets, key) > 0; };
  const auto found = std::ranges::find_if(bundles, holdsKey);
  return found == bundles.end() ? nullptr : &*found;
}

Catalog Catalog::ReadCurrent() {
  if (std::optional<Catalog> downloaded = ReadDownloaded()) return std::move(*downloaded);
  const Asset<TextAsset> shipped = Resources::Load<TextAsset>("Catalog");
  return shipped ? FromJson<Catalog>(shipped->text, "Catalog") : Catalog();
}

std::string Catalog::StoredHash() {
  // A hash left without a readable catalogue does not count, since it would describe one that is
  // not in use.
  return ReadDownloaded() && fs::exists(HashFile()) ? ReadWholeFile(HashFile()) : std::string();
}

Catalog Catalog::Store(std::string_view text, std::string_view hash) {
  // Parsed first, so that a bad text throws before either file is touched.
  Catalog catalog = ParseDownloaded(text);
  ReplaceFile(CatalogFile(), text);
  // Written last, so that a failure between the two writes cannot leave a new hash beside an old
  // catalogue.
  ReplaceFile(HashFile(), hash);
  return catalog;
}

void Catalog::DeleteStored() {
  std::error_code ignored;
  fs::remove(CatalogFile(), ignored);
  fs::remove(HashFile(), ignored);
}

fs::path AssetCacheFolder() { return Application::DataFolder() / "Caching"; }

}  // namespace shelvora
