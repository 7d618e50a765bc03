#include "engine/render/gl/gpu_cache.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <set>
#include <thread>

namespace shelvora {
namespace {

/// That a frame which brings none of its own pictures up spends on those to come, beyond the first: a few of the
/// small ones, or one large one.
constexpr std::chrono::milliseconds kTimeForPicturesToCome{6};

/// Threads, besides the one that draws, that rasterise a frame's new pictures: the device is idle meanwhile.
int RasterisingHelpers() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 4, 0, 3); }

}  // namespace

void GpuCache::BeginFrame(float density) {
  _density = density;
  _programsOfShaders.DropOrphans();
  _textures.DropOrphans();
  _meshes.DropOrphans();
}

std::vector<std::optional<Bitmap>> GpuCache::RasteriseNew(std::span<const Picture> pictures) {
  std::vector<std::pair<std::size_t, float>> due;  // by the picture's index, the density
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const auto& [texture, use] = pictures[i];
    const auto density = _textures[*texture][use].DensityToRasterise(*texture, use, _density);
    if (density && !texture->IsKeptAt(*density)) due.emplace_back(i, *density);
  }
  if (due.size() < 2) return {};
  std::set<std::pair<const Texture*, TextureUse>> seen;  // a picture drawn twice is rasterised once
  std::erase_if(due, [&](const auto& each) {
    return !seen.insert({pictures[each.first].texture, pictures[each.first].use}).second;
  });
  std::vector<std::optional<Bitmap>> rasterised(pictures.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t taken = next++; taken < due.size(); taken = next++) {
      const auto [i, density] = due[taken];
      try {
        rasterised[i] = pictures[i].texture->Rasterise(density);
      } catch (const std::exception&) {
        // Bind rasterises it again, and reports it.
      }
    }
  };
  {
    std::vector<std::jthread> helpers;
    for (int i = 0; i < RasterisingHelpers() && static_cast<std::size_t>(i + 1) < due.size(); ++i) {
      helpers.emplace_back(work);
    }
    work();
  }
  return rasterised;
}

void GpuCache::Prepare(std::span<const Picture> pictures, std::deque<PictureToCome>& toCome) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::optional<Bitmap>> rasterised = RasteriseNew(pictures);
  bool broughtUp = false;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const auto& [texture, use] = pictures[i];
    std::optional<Bitmap> made = rasterised.empty() ? std::nullopt : std::move(rasterised[i]);
    broughtUp |= _textures[*texture][use].Bind(*texture, use, _density, std::move(made));
  }
  // The device is idle here, and a few more pictures, or keeping one picture's levels, cost such a frame little.
  if (broughtUp) return;
  while (!toCome.empty()) {
    const auto [texture, use] = std::move(toCome.front());
    toCome.pop_front();
    broughtUp |= _textures[*texture][use].Bind(*texture, use, _density);
    if (broughtUp && std::chrono::steady_clock::now() - start > kTimeForPicturesToCome) return;
  }
  if (broughtUp) return;
  for (const auto& [texture, use] : pictures) {
    if (_textures[*texture][use].KeepMipmaps(*texture)) break;
  }
}

Program* GpuCache::ProgramOf(const Shader& shader, ShaderFeatures features) {
  const auto [known, isNewToShader] = _programsOfShaders[shader].try_emplace(features);
  if (!isNewToShader) return known->second;
  const auto [entry, isNew] = _programs.try_emplace({ToJson(shader), features});
  std::optional<Program>& program = entry->second;
  if (isNew) Errors::Guard("drawing", [&] { program.emplace(shader, features); });
  return known->second = program ? &*program : nullptr;
}

Program* GpuCache::ProgramAhead(const std::string& definition, ShaderFeatures features) {
  const auto key = std::pair(definition, features);
  if (const auto known = _programs.find(key); known != _programs.end())
    return known->second ? &*known->second : nullptr;
  try {
    Shader shader;
    ReadValue(shader, JsonDocument(definition).In());
    return &_programs[key].emplace(shader, features);
  } catch (const std::exception&) {
    return nullptr;  // a real draw reports it, should it come
  }
}

const GpuTexture& GpuCache::Bind(const Texture& texture, TextureUse use) {
  GpuTexture& copy = _textures[texture][use];
  copy.Bind(texture, use, _density);
  return copy;
}

Asset<Shader> RequireShader(const std::string& name) {
  Asset<Shader> shader = Shader::Find(name);
  if (!shader) throw ResourceError("Shaders/" + name + ".shader.json", "is missing");
  return shader;
}

}  // namespace shelvora
