// The asset loader's bundles: where they are, fetching those that are not here, and opening them.
#pragma once

#include <map>

#include "engine/assets/asset_loader.h"
#include "engine/assets/catalog.h"
#include "engine/net/http.h"
#include "engine/storage/archive.h"

namespace shelvora {

class BundleStore : public Owner {
 public:
  explicit BundleStore(std::filesystem::path runtimePath) : _runtimePath(std::move(runtimePath)) {}

  const std::filesystem::path& RuntimePath() const { return _runtimePath; }
  void SetAddressHook(AssetLoader::AddressHook hook) { _addressHook = std::move(hook); }
  std::string Resolve(const AssetLocation& location) const;

  bool IsLocal(const BundleInfo& bundle) const { return LocalFile(bundle).has_value(); }
  /// Downloads the bundle unless it is local, and calls `ended` in a later frame whether that worked or not.
  void Fetch(const BundleInfo& bundle, Action ended);
  /// The same, holding up the frame.
  void FetchNow(const BundleInfo& bundle);

  /// Null when the bundle is not local. It stays open until CloseAll. Throws when it is damaged.
  const Archive* Open(const BundleInfo& bundle);
  void CloseAll() { _open.clear(); }

 private:
  struct Download {
    std::shared_ptr<HttpRequest> request;
    std::vector<Action> waiting;
  };

  std::string AddressOf(const BundleInfo& bundle) const;
  std::optional<std::filesystem::path> LocalFile(const BundleInfo& bundle) const;
  Download& StartDownload(const BundleInfo& bundle);
  void OnDownloaded(const std::filesystem::path& file, const HttpRequest& request);

  std::filesystem::path _runtimePath;
  AssetLoader::AddressHook _addressHook;
  /// Both by the bundle's file.
  std::map<std::filesystem::path, Download> _downloads;
  std::map<std::filesystem::path, Archive> _open;
};

}  // namespace shelvora
