/*
 * Keeps the downloaded resources in step with the game's version and the server's. A hook rewrites
 * each address that the loader asks about, using the resource version and root address kept in the
 * preferences. When the game's version has changed since the last start, the stored catalog is
 * dropped, the loader is initialized and the server's version is requested. An answer with a
 * higher version is stored first, and then the catalog is updated.
 */
#include "services/update/check_catalog_update.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <ranges>

#include "data/center/storage/prefs_operator.h"
#include "engine/application.h"
#include "engine/assets/catalog.h"
#include "engine/storage/files.h"
#include "services/http/server_data.h"
#include "services/update/hotter_config.h"

namespace shelvora {
namespace {

constexpr const char* kResourceVersionKey = "HotterUpdate.ResourceVersion";
constexpr const char* kResourceRootUrlKey = "HotterUpdate.ResourceRootUrl";
constexpr const char* kAppVersionKey = "HotterUpdate.AppVersion";
constexpr const char* kPlatformFolder = "Android";

/// The numbers of "1.0.3"; none for a text that is not such a list.
std::vector<int> ParseVersion(std::string_view text) {
  std::vector<int> numbers;
  for (const auto part : std::views::split(text, '.')) {
    // Each number is parsed into its new place in the list. "1..3" fails on the empty part and
    // "1.0b" on the rest after the 0, and either gives an empty list.
    const auto [end, error] = std::from_chars(part.begin(), part.end(), numbers.emplace_back());
    if (error != std::errc() || end != part.end()) return {};
  }
  return numbers;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
  // again. `from` must not be empty, or the loop would not end.
  for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

/// The answer to one of the loader's operations, for a routine to wait for.
struct LoaderAnswer : Owner {
  void Take(bool answer) { value = answer; }

  // Empty until the loader answers, which keeps "no answer yet" apart from the answer false.
  std::optional<bool> value;
};

}  // namespace

REGISTER_COMPONENT(CheckCatalogUpdate);

std::string CheckCatalogUpdate::defaultResourceRootUrl() { return HotterConfig::ContentUrl() + "/Addressable"; }

std::string CheckCatalogUpdate::ResourceVersion() {
  return PrefsOperator::GetString(kResourceVersionKey, minResourceVersion);
}

void CheckCatalogUpdate::SetResourceVersion(const std::string& version) {
  PrefsOperator::SetString(kResourceVersionKey, version);
}

std::string CheckCatalogUpdate::ResourceRootUrl() {
  return PrefsOperator::GetString(kResourceRootUrlKey, defaultResourceRootUrl());
}

void CheckCatalogUpdate::SetResourceRootUrl(const std::string& url) {
  PrefsOperator::SetString(kResourceRootUrlKey, url);
}

std::string CheckCatalogUpdate::AppVersion() {
  return PrefsOperator::GetString(kAppVersionKey, Application::Version());
}

void CheckCatalogUpdate::SetAppVersion(const std::string& version) {
  PrefsOperator::SetString(kAppVersionKey, version);
}

void CheckCatalogUpdate::OnCreate() {
  // Set before the early return below, since addresses need redirecting on every start, not just
  // after an update.
  AssetLoader::SetAddressHook(&OnRedirectDownloadAddress);
  // A first start has nothing to reset, but the next version of the game has to find this one's number.
  if (!PrefsOperator::IsHave(kAppVersionKey)) SetAppVersion(Application::Version());
  if (AppVersion() == Application::Version()) return;

  // With "1.2" stored and "1.3" running, this stores "1.3", so the next start finds them equal and
  // the reset runs once for each change.
  SetAppVersion(Application::Version());
  Catalog::DeleteStored();
  StartRoutine(InitializeLoader());
}

Routine CheckCatalogUpdate::InitializeLoader() {
  LoaderAnswer initialized;
  AssetLoader::Initialize(Bind(&initialized, [&] { initialized.Take(true); }));
  AssetLoader::InitializeBackgroundLoader();
  // The server is asked only after the loader has reported that it is initialized.
  co_await Until([&] { return initialized.value.has_value(); });
  RequestServerVersion();
}

std::string CheckCatalogUpdate::OnRedirectDownloadAddress(const AssetLocation& location) {
  if (location.isBundle) {
    const auto shipped = SafePathIn(AssetLoader::RuntimePath() / saveLocalBundlesFolderName, location.primaryKey);
    // A bundle found in the game's own folder is used from there. The error code keeps a failed
    // lookup from throwing; the bundle then gets its server address.
    if (std::error_code ignored; shipped && std::filesystem::is_regular_file(*shipped, ignored)) return *shipped;
  }
  // The root that addresses were built with gives way to the current one: "<default
  // root>/ServerData/Android/x" becomes "<stored root>/Android/1.0.3/x" for version 1.0.3. Other
  // addresses pass unchanged. Both values are read at each call, so a new version counts from the
  // next address on.
  const std::string builtRoot = fmt::format("{}/ServerData/{}", defaultResourceRootUrl(), kPlatformFolder);
  const std::string currentRoot = fmt::format("{}/{}/{}", ResourceRootUrl(), kPlatformFolder, ResourceVersion());
  return ReplaceAll(location.address, builtRoot, currentRoot);
}

void CheckCatalogUpdate::OnResourceVersion(const ResultInfo& result) {
  const auto answer = ParsingServerData::ParsingData<ResourceVersionServerData>(result);
  if (!answer || answer->Code != 0 || !answer->Data || !_JudgeSatisfyConditionVersion(answer->Data->ver)) return;
  // Version and root are stored before the routine starts, because the address hook reads them
  // while the catalog is being updated.
  SetResourceVersion(answer->Data->ver);
  SetResourceRootUrl(answer->Data->url);
  StartRoutine(IEUpdateCatalog());
}

Routine CheckCatalogUpdate::IEUpdateCatalog() {
  LoaderAnswer hasUpdate;
  AssetLoader::CheckForCatalogUpdate(Bind(&hasUpdate, &LoaderAnswer::Take));
  co_await Until([&] { return hasUpdate.value.has_value(); });
  // Without a newer catalog the routine ends here, and the update is never started.
  if (!*hasUpdate.value) co_return;

  LoaderAnswer updated;
  AssetLoader::UpdateCatalog(Bind(&updated, &LoaderAnswer::Take));
  co_await Until([&] { return updated.value.has_value(); });
}

bool CheckCatalogUpdate::_JudgeSatisfyConditionVersion(const std::string& version) {
  const std::vector<int> offered = ParseVersion(version);
  const std::vector<int> stored = ParseVersion(ResourceVersion());
  const auto [ofOffered, ofStored] = std::ranges::mismatch(offered, stored);
  return ofOffered != offered.end() && ofStored != stored.end() && *ofOffered > *ofStored;
}

}  // namespace shelvora
