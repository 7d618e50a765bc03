#include "engine/render/sprite/picture_warm_up.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "engine/assets/resources.h"
#include "engine/render/sprite/svg_picture.h"

namespace shelvora {
namespace {

namespace fs = std::filesystem;

/// As a texture's load tries them.
constexpr std::array<std::string_view, 4> kPictureExtensions{".png", ".jpg", ".jpeg", ".svg"};

std::vector<std::string>& FoldersOnMeshes() {
  static std::vector<std::string> folders;
  return folders;
}

/// The pictures that the shipped materials name, by resource path: a material is a mesh's.
std::set<std::string> PicturesOfMaterials(const std::vector<fs::path>& folders) {
  constexpr std::string_view kExtension = ".material.json";
  std::set<std::string> pictures;
  for (const fs::path& folder : folders) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
      if (!entry->path().filename().string().ends_with(kExtension)) continue;
      try {
        const auto material = nlohmann::json::parse(ReadWholeFile(entry->path()), nullptr, false, true);
        if (!material.is_object() || !material.contains("textures") || !material["textures"].is_object()) continue;
        for (const auto& picture : material["textures"]) {
          if (picture.is_string()) pictures.insert(picture.get<std::string>());
        }
      } catch (const std::exception&) {
        // A broken material is reported where it is loaded.
      }
    }
  }
  return pictures;
}

void LowerPriority() { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19); }

/// Calls `job` once with each index below `count`, on the calling thread and `threads - 1` more. They take the indices
/// in order, but for one of the more, which takes them from the end: the largest pictures come first, so that no
/// frame has to rasterise one of them, and the many small ones that a screen shows are soon ready too.
void InParallel(std::size_t count, int threads, const std::stop_token& stop,
                const std::function<void(std::size_t)>& job) {
  std::mutex mutex;
  std::size_t front = 0;
  std::size_t back = count;
  const auto work = [&](bool fromBack) {
    while (!stop.stop_requested()) {
      std::size_t i = 0;
      {
        const std::scoped_lock lock(mutex);
        if (front == back) return;
        i = fromBack ? --back : front++;
      }
      job(i);
    }
  };
  std::vector<std::jthread> helpers;
  for (int i = 1; i < threads && static_cast<std::size_t>(i) < count; ++i) {
    helpers.emplace_back([&, fromBack = i == 1] {
      LowerPriority();
      work(fromBack);
    });
  }
  work(false);
}

/// Rasterises it unless the cache holds it.
void Keep(const RasterCache& cache, const SvgPicture& picture, float density, const PictureWarmUp::Ready& ready) {
  const glm::ivec2 size = picture.PixelsAt(density);
  if (!cache.Has(picture.text, size)) cache.Keep(picture.text, picture.Rasterise(density));
  if (ready) ready(picture.text, size);
}

}  // namespace

bool ShownOnMeshes(std::string folder) {
  FoldersOnMeshes().push_back(std::move(folder));
  return true;
}

PictureWarmUp::PictureWarmUp(RasterCache cache, std::vector<fs::path> resourceFolders, float density, int threads,
                             Ready ready, Done done)
    : _thread([cache = std::move(cache), folders = std::move(resourceFolders), density, threads,
               ready = std::move(ready), done = std::move(done)](const std::stop_token& stop) {
        LowerPriority();
        // Trimmed before and after, so that the pictures of this size, the newest, are the ones kept.
        cache.Trim();
        Run(cache, folders, density, stop, threads, ready);
        if (done) done();
        if (!stop.stop_requested()) cache.Trim();
      }) {}

int PictureWarmUp::Threads() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 4); }

std::vector<fs::path> PictureWarmUp::ShippedSvgFiles(const std::vector<fs::path>& folders) {
  // A resource's file lies in the first folder that has it with any extension, and the first extension wins there.
  std::map<fs::path, std::pair<std::size_t, fs::path>> chosen;  // by the resource's path: extension's rank, file
  for (const fs::path& folder : folders) {
    std::map<fs::path, std::pair<std::size_t, fs::path>> inFolder;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
      const fs::path& file = entry->path();
      const auto rank = std::ranges::find(kPictureExtensions, file.extension().string()) - kPictureExtensions.begin();
      if (rank == std::ssize(kPictureExtensions) || !entry->is_regular_file(error)) continue;
      const fs::path resource = file.lexically_relative(folder).replace_extension();
      const auto [known, isNew] = inFolder.try_emplace(resource, rank, file);
      if (!isNew && static_cast<std::size_t>(rank) < known->second.first) known->second = {rank, file};
    }
    for (auto& [resource, file] : inFolder) chosen.try_emplace(resource, std::move(file));
  }
  std::vector<std::pair<std::uintmax_t, fs::path>> svgs;
  for (const auto& [resource, file] : chosen) {
    std::error_code error;
    if (file.second.extension() == ".svg") svgs.emplace_back(fs::file_size(file.second, error), file.second);
  }
  std::ranges::sort(svgs, std::greater{});
  std::vector<fs::path> files;
  for (auto& [size, file] : svgs) files.push_back(std::move(file));
  return files;
}

void PictureWarmUp::Run(const RasterCache& cache, const std::vector<fs::path>& resourceFolders, float density,
                        const std::stop_token& stop, int threads, const Ready& ready) {
  const std::set<std::string> ofMaterials = PicturesOfMaterials(resourceFolders);
  const auto isOnMeshes = [&](const fs::path& file) {
    return std::ranges::any_of(resourceFolders, [&](const fs::path& folder) {
      const std::string resource = file.lexically_relative(folder).replace_extension().generic_string();
      return ofMaterials.contains(resource) || std::ranges::any_of(FoldersOnMeshes(), [&](const std::string& shown) {
               return resource.starts_with(shown) && resource.size() > shown.size() && resource[shown.size()] == '/';
             });
    });
  };
  const std::vector<fs::path> files = ShippedSvgFiles(resourceFolders);
  std::vector<std::optional<SvgPicture>> onMeshes(files.size());  // by the file's index, to keep their order
  InParallel(files.size(), threads, stop, [&](std::size_t i) {
    try {
      SvgPicture picture = SvgPicture::Read(ReadWholeFile(files[i]), files[i]);
      Keep(cache, picture, density * (picture.IsIcon() ? SvgPicture::kIconZoom : 1), ready);
      if (isOnMeshes(files[i])) onMeshes[i] = std::move(picture);
    } catch (const std::exception&) {
      // A broken picture is reported where it is drawn.
    }
  });
  std::erase(onMeshes, std::nullopt);
  InParallel(onMeshes.size(), threads, stop,
             [&](std::size_t i) { Keep(cache, *onMeshes[i], density * SvgPicture::kMeshZoom, ready); });
}

}  // namespace shelvora
