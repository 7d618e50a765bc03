// Keeps the asset loader pointed at the current version of the downloadable content.
#pragma once

#include "engine/assets/asset_loader.h"
#include "engine/scene/component.h"
#include "services/http/single_http.h"

namespace shelvora {

/// The answer of the resource-version service.
struct ResourceVersionServerData {
  int id = 0;
  std::string projId;
  /// Integers with points between them.
  std::string ver;
  std::string resource;
  int rate = 0;
  std::int64_t createAt = 0;
  /// The root address of the resources.
  std::string url;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, id, projId, ver, resource, rate, createAt, url); }
};

/// When created it installs the loader's address hook, which outlasts it, and drops a catalogue that another
/// version of the game has downloaded.
class CheckCatalogUpdate : public Component {
 public:
  static constexpr const char* saveLocalBundlesFolderName = "Bundles";
  static constexpr const char* minResourceVersion = "1.0.0";
  /// Also the root with which the catalogue is built.
  static std::string defaultResourceRootUrl();

  // These three are preferences.
  static std::string ResourceVersion();
  static void SetResourceVersion(const std::string& version);
  static std::string ResourceRootUrl();
  static void SetResourceRootUrl(const std::string& url);
  static std::string AppVersion();
  static void SetAppVersion(const std::string& version);

  /// A bundle's file if it ships with the game; else its address under the stored root and version.
  static std::string OnRedirectDownloadAddress(const AssetLocation& location);
  /// Takes over a newer version and its root, and then updates the catalogue. Ignores any other answer.
  void OnResourceVersion(const ResultInfo& result);
  Routine IEUpdateCatalog();

 private:
  void OnCreate() override;
  Routine InitializeLoader();
  /// The game ships with all its content, so it asks no server.
  void RequestServerVersion() {}
  /// Whether `version` is newer than the stored one.
  static bool _JudgeSatisfyConditionVersion(const std::string& version);
};

}  // namespace shelvora
