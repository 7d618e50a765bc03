// The asset loader: texts and sprites by key, with a cache. A key that the catalogue (catalog.h) puts in a
// bundle is downloaded when first needed; any other key is the path of a packaged resource.
#pragma once

#include "engine/assets/resources.h"

namespace shelvora {

class Sprite;

/// Something that the loader is about to fetch.
struct AssetLocation {
  /// A bundle's name.
  std::string primaryKey;
  /// As the catalogue gives it.
  std::string address;
  bool isBundle = false;
};

enum class DownloadPriority { Low, Normal, High };

namespace AssetLoader {

template <class T>
concept Loadable = std::same_as<T, TextAsset> || std::same_as<T, Sprite>;

/// The asset if the cache holds it, else null.
template <Loadable T>
Asset<T> Cached(const std::string& key);
/// Loads and caches, holding up the frame for a download. Null when it is not to be had; throws when it is broken.
template <Loadable T>
Asset<T> Load(const std::string& key);
/// Hands over the asset in a later frame; null when it is not to be had or, after an error report, broken.
template <Loadable T>
void LoadAsync(const std::string& key, Callback<void(Asset<T>)> loaded, bool useCache = true);

/// Drops one asset from the cache. Whoever holds it keeps it.
void Release(const std::shared_ptr<const void>& asset);
void ClearCache();
/// Lets go of the bundles that are held in memory. Their files stay.
void ReleaseDownloads();

/// The bytes to download before the key can be loaded. Nothing, for an error, when the key is unknown.
std::optional<std::int64_t> DownloadSize(const std::string& key);
/// Downloads what the key needs without loading it: one bundle at a time, the higher priority first.
void QueueDownload(const std::string& key, DownloadPriority priority = DownloadPriority::Normal);
/// Starts the download queue afresh, forgetting what waits in it.
void InitializeBackgroundLoader();

/// Reads the catalogue anew, and calls `done` in the next frame. The first use of the loader reads it too.
void Initialize(Action done);
/// Answers, in a later frame, whether the server could be asked and has another catalogue.
void CheckForCatalogUpdate(Callback<void(bool)> answer);
/// Downloads the server's catalogue and uses it from now on. Answers, in a later frame, whether that worked.
void UpdateCatalog(Callback<void(bool)> answer);

/// Answers the address to use instead: a web address, or the path of a file below RuntimePath().
using AddressHook = Callback<std::string(const AssetLocation&)>;
void SetAddressHook(AddressHook hook);
/// The folder below which bundles ship with the game.
const std::filesystem::path& RuntimePath();

/// What is written to the log. All is off at first.
struct Verbosity {
  bool loads = false;
  bool cacheReads = false;
  bool cacheWrites = false;
};
void SetVerbosity(Verbosity verbosity);

// For the engine.
void Start(std::filesystem::path runtimePath);
void Stop();

}  // namespace AssetLoader
}  // namespace shelvora
