/*
 * Brings the local configuration files up to the server's manifest. ComparisonVersion lists the
 * files whose versions differ, DownloadFiles fetches them one after another into a staging folder,
 * and Install unpacks and moves them once the set is complete. _localInfo ties the steps together:
 * OnFileResult records arrivals in it, HasEveryFile judges by it, and it is written out as the
 * next local manifest.
 */
#include "services/update/update_version.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/application.h"
#include "engine/assets/resources.h"
#include "engine/storage/archive.h"
#include "engine/storage/files.h"
#include "framework/res_mgr.h"
#include "services/update/hotter_config.h"
#include "toolkit/util/m_util.h"

namespace shelvora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kManifestName = "version_manifest.json";

bool IsZip(std::string_view name) { return name.ends_with("zip"); }

/// Disks and servers fail without any fault of ours, so that is logged and the update goes on without the step.
bool Attempt(std::string_view what, const std::function<void()>& step) {
  // Filesystem errors derive from std::runtime_error and end here too; a std::logic_error, such as
  // std::out_of_range, passes through.
  try {
    step();
    return true;
  } catch (const std::runtime_error& error) {
    Log::Warning(fmt::format("configuration update: cannot {}: {}", what, error.what()));
    return false;
  }
}

bool Lists(const VersionInfo& manifest, const std::string& name, const std::string& version) {
  return manifest.cfgs.contains(name) && manifest.cfgs.at(name) == version;
}

}  // namespace

REGISTER_COMPONENT(UpdateVersion);

// The staging folder lies inside the Temp folder, so removing Temp in MoveFiles also clears what
// other versions left there.
void UpdateVersion::OnCreate() {
  _downloadFolderPath = Application::DataFolder() / "Temp";
  _srcFolderPath = _downloadFolderPath / Application::Version();
  _destFolderPath = Application::DataFolder() / Application::Version();
}

std::string UpdateVersion::ServerUrl() {
  return fmt::format("{}/Drovanic3D/config/android/{}/", HotterConfig::ConfigUrl(), Application::Version());
}

void UpdateVersion::ComparisonVersion(std::string_view manifestText) {
  if (!Attempt("read the server's manifest", [&] { _onlineInfo = FromJson<VersionInfo>(manifestText); })) {
    func_finish();
    return;
  }
  // Emptied first, so a local manifest that is absent or unreadable counts as listing nothing, and
  // all files are fetched. With a:2, b:1 on the server and a:1, b:1 here, only a is queued.
  _localInfo = {};
  Attempt("read the local manifest", [&] {
    if (const auto text = ResMgr::LoadText(kManifestName, "")) _localInfo = FromJson<VersionInfo>(*text);
  });

  _downLoadFiles.clear();
  for (const auto& [name, version] : _onlineInfo.cfgs) {
    if (!Lists(_localInfo, name, version)) _downLoadFiles[name] = version;
  }
  StartRoutine(DownloadFiles());
}

Routine UpdateVersion::DownloadFiles() {
  const auto files = _downLoadFiles;  // a copy, since a new comparison may come while this waits
  for (const auto& file : files) {
    func_progress_add();
    const ResultHandler onResult =
        Bind(this, [this, file](const ResultInfo& result) { OnFileResult(file.first, file.second, result); });
    // A name that would lead out of the staging folder fails through the same handler, so
    // func_progress_del still answers func_progress_add.
    if (!SafePathIn(_srcFolderPath, file.first)) {
      onResult({.State = RequestState::Fail});
      continue;
    }
    const auto http = SingleHttp::CreateGet(ServerUrl() + UrlEncode(file.first, "/"), onResult);
    http->Send();
    co_await Until([&] { return !http->IsRequesting(); });
  }

  // With nothing to download this still holds, and Install runs on whatever is staged.
  if (HasEveryFile()) Install();
  // Written after Install, because a failed install empties _localInfo and the stored manifest
  // must show that. After a partial download it keeps the arrivals, which the next comparison then
  // skips.
  Attempt("write the manifest", [&] { ReplaceFile(_destFolderPath / kManifestName, ToJson(_localInfo)); });
  func_finish();
}

void UpdateVersion::OnFileResult(const std::string& name, const std::string& version, const ResultInfo& result) {
  func_progress_del();
  Attempt("download " + name, [&] {
    if (result.State != RequestState::Success) throw std::runtime_error("refused, or not to be had");
    const fs::path file = _srcFolderPath / name;
    if (IsZip(name)) Archive(result.Response->body).Verify(file.parent_path());
    ReplaceFile(file, result.Response->body);
    // Recorded last: if the request, the archive check or the write fails, the file still counts
    // as missing.
    _localInfo.cfgs[name] = version;
  });
}

bool UpdateVersion::HasEveryFile() const {
  return std::ranges::all_of(_onlineInfo.cfgs,
                             [&](const auto& entry) { return Lists(_localInfo, entry.first, entry.second); });
}

void UpdateVersion::Install() {
  const bool installed = Attempt("install the downloads", [&] {
    ExtractZipFiles();
    MoveFiles();
  });
  // Which files have arrived is unknown now. Forgetting them all makes the next attempt start over.
  if (!installed) _localInfo = {};
}

void UpdateVersion::ExtractZipFiles() {
  for (const auto& [name, version] : _localInfo.cfgs) {
    const std::optional<fs::path> file = SafePathIn(_srcFolderPath, name);
    // _localInfo also lists files installed by earlier updates, which are no longer staged and are
    // passed over here.
    if (!file || !IsZip(name) || !fs::is_regular_file(*file)) continue;
    Archive(ReadWholeFile(*file)).ExtractTo(file->parent_path());
    // Removed so that MoveFiles carries over the contents without the archive.
    fs::remove(*file);
  }
}

void UpdateVersion::MoveFiles() {
  if (fs::exists(_srcFolderPath)) MUtil::File::MoveDirectory(_srcFolderPath, _destFolderPath);
  fs::remove_all(_downloadFolderPath);
}

}  // namespace shelvora
