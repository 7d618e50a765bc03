// The loading view's version step, and the downloader of configuration files.
#pragma once

#include <filesystem>

#include "engine/scene/component.h"
#include "services/http/single_http.h"

namespace shelvora {

/// A manifest: the version of each configuration file, by its name below the configuration folder.
struct VersionInfo {
  OrderedMap<std::string, std::string> cfgs;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, cfgs); }
};

/// Downloads gather in a folder of their own. Only when all of them are there do they move to where the game
/// reads its local copies, so it never sees half an update; the next attempt fetches only what is missing.
class UpdateVersion : public Component {
 public:
  /// A file's download starts, and ends.
  Action func_progress_add;
  Action func_progress_del;
  /// The version step is done, whether or not it changed anything.
  Action func_finish;

  /// The folder on the server that holds this version's files, with its last slash.
  static std::string ServerUrl();

  /// The game ships with its configuration, so this finishes at once.
  void CheckVersion() { func_finish(); }

  /// Starts to download the files in which the server's manifest differs from the local one.
  void ComparisonVersion(std::string_view manifestText);
  Routine DownloadFiles();
  /// These two throw when they fail.
  void ExtractZipFiles();
  void MoveFiles();

 private:
  void OnCreate() override;
  void OnFileResult(const std::string& name, const std::string& version, const ResultInfo& result);
  bool HasEveryFile() const;
  void Install();

  VersionInfo _onlineInfo;
  VersionInfo _localInfo;
  OrderedMap<std::string, std::string> _downLoadFiles;
  std::filesystem::path _downloadFolderPath;
  std::filesystem::path _srcFolderPath;
  std::filesystem::path _destFolderPath;
};

}  // namespace shelvora
