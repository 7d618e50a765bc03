#include "engine/render/gl/gpu_cache.h"

namespace shelvora {

void GpuCache::BeginFrame(float density) {
  _density = density;
  _programsOfShaders.DropOrphans();
  _textures.DropOrphans();
  _meshes.DropOrphans();
}

void GpuCache::Prepare(std::span<const Picture> pictures) {
  bool broughtUp = false;
  for (const auto& [texture, use] : pictures) broughtUp |= _textures[*texture][use].Bind(*texture, use, _density);
  // The device is idle here, and keeping one picture's levels costs a frame with no new pictures little.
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
