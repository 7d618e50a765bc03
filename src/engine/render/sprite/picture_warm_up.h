// Fills the raster cache ahead of need, so that even a screen's first use after an install finds its pictures there.
#pragma once

#include <functional>
#include <thread>

#include "engine/render/sprite/raster_cache.h"

namespace shelvora {

/// Names a resource folder, such as "Backgrounds", whose pictures meshes show, so that they are rasterised at the size
/// at which a mesh shows them too. Called at static initialisation, as components are registered.
bool ShownOnMeshes(std::string folder);

/// On threads of its own at the lowest priority, it rasterises each shipped SVG picture, the largest first, at the
/// density at which the interface draws it, and then those that the shipped materials name and those of the folders
/// shown on meshes at the size at which a mesh shows them, unless the cache holds them already. It touches nothing but
/// the files of the resource folders and of the cache, and stops when it goes. It keeps the cache within its bounds
/// too.
class PictureWarmUp {
 public:
  /// Told, on its threads, of each picture that the cache holds once it is done with it: the SVG's text and the size.
  using Ready = std::function<void(const std::string& svg, glm::ivec2 size)>;
  /// Told, on its thread, that it tells of no more: it is done or stopping.
  using Done = std::function<void()>;

  PictureWarmUp(RasterCache cache, std::vector<std::filesystem::path> resourceFolders, float density,
                int threads = Threads(), Ready ready = {}, Done done = {});

  /// Half the processor's cores, at most four: enough to have the first screens' pictures ready in a first run while
  /// leaving the game's own threads theirs.
  static int Threads();

  /// The SVG files that a texture would be loaded from, the largest first.
  static std::vector<std::filesystem::path> ShippedSvgFiles(const std::vector<std::filesystem::path>& folders);
  /// What it does, on the calling thread and `threads - 1` more, which it waits for.
  static void Run(const RasterCache& cache, const std::vector<std::filesystem::path>& resourceFolders, float density,
                  const std::stop_token& stop = {}, int threads = 1, const Ready& ready = {});

 private:
  std::jthread _thread;
};

}  // namespace shelvora
