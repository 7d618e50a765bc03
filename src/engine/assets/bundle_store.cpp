/*
 * Finds a bundle on disk, downloads it when it is not there, and keeps opened archives in memory.
 * Fetch and FetchNow both go through StartDownload, which shares one request per cache file;
 * OnDownloaded then checks and stores the bytes. Success is not reported to the caller: it shows
 * in that LocalFile, and so IsLocal and Open, now find the file.
 */
#include "engine/assets/bundle_store.h"

#include <fmt/format.h>

#include "engine/storage/files.h"

namespace shelvora {
namespace {

namespace fs = std::filesystem;

constexpr double kDownloadTimeoutSeconds = 300;

/// The encoding leaves no slash, so no catalogue can name a place outside the folder.
fs::path CacheFileOf(const BundleInfo& bundle) {
  return AssetCacheFolder() / "Bundles" / (UrlEncode(bundle.version) + "@" + UrlEncode(bundle.name));
}

bool IsFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

}  // namespace

std::string BundleStore::Resolve(const AssetLocation& location) const {
  return _addressHook ? _addressHook(location) : location.address;
}

std::string BundleStore::AddressOf(const BundleInfo& bundle) const {
  return Resolve({.primaryKey = bundle.name, .address = bundle.address, .isBundle = true});
}

std::optional<fs::path> BundleStore::LocalFile(const BundleInfo& bundle) const {
  fs::path shipped = AddressOf(bundle);
  // A shipped copy wins over a downloaded one. An address outside the runtime folder, such as a
  // web address, falls through to the cache file.
  if (SafePathIn(_runtimePath, shipped.lexically_relative(_runtimePath).string()) && IsFile(shipped)) return shipped;
  if (fs::path cached = CacheFileOf(bundle); IsFile(cached)) return cached;
  return std::nullopt;
}

void BundleStore::Fetch(const BundleInfo& bundle, Action ended) {
  if (IsLocal(bundle)) {
    // Deferred even though there is nothing to fetch, so that `ended` does not run before Fetch
    // returns.
    Resources::Later(std::move(ended));
  } else {
    StartDownload(bundle).waiting.push_back(std::move(ended));
  }
}

void BundleStore::FetchNow(const BundleInfo& bundle) {
  if (!IsLocal(bundle)) StartDownload(bundle).request->Wait();
}

BundleStore::Download& BundleStore::StartDownload(const BundleInfo& bundle) {
  const fs::path file = CacheFileOf(bundle);
  Download& download = _downloads[file];
  // A null request marks an entry that was made just now; otherwise the caller joins the download
  // under way.
  if (!download.request) {
    download.request =
        HttpRequest::Create({.url = AddressOf(bundle), .timeout = kDownloadTimeoutSeconds},
                            Bind(this, [this, file](const HttpRequest& request) { OnDownloaded(file, request); }));
    download.request->Send();
  }
  return download;
}

void BundleStore::OnDownloaded(const fs::path& file, const HttpRequest& request) {
  // These run in the next frame, when the file has been written or the failure logged.
  for (Action& ended : _downloads.at(file).waiting) Resources::Later(std::move(ended));
  _downloads.erase(file);
  try {
    if (!request.Response()) throw std::runtime_error(request.ErrorMessage());
    if (!request.Succeeded()) throw std::runtime_error(fmt::format("status {}", request.Response()->status));
    Archive(request.Response()->body).Verify(file.parent_path());
    ReplaceFile(file, request.Response()->body);
  } catch (const std::runtime_error& error) {
    Log::Warning(fmt::format("cannot download {}: {}", request.Options().url, error.what()));
  }
}

const Archive* BundleStore::Open(const BundleInfo& bundle) {
  const std::optional<fs::path> file = LocalFile(bundle);
  if (!file) return nullptr;
  // Map nodes do not move, so the pointer stays good while other bundles are opened.
  if (const auto open = _open.find(*file); open != _open.end()) return &open->second;
  try {
    return &_open.try_emplace(*file, ReadWholeFile(*file)).first->second;
  } catch (const ArchiveError& error) {
    std::error_code ignored;
    fs::remove(CacheFileOf(bundle), ignored);  // so that the next load downloads it again
    throw ResourceError(*file, error.what());
  }
}

}  // namespace shelvora
