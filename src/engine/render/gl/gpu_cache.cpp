#include "engine/render/gl/gpu_cache.h"

namespace shelvora {

void GpuCache::BeginFrame(float density) {
  _density = density;
  _programs.DropOrphans();
  _textures.DropOrphans();
  _meshes.DropOrphans();
}

Program* GpuCache::ProgramOf(const Shader& shader, ShaderFeatures features) {
  const auto [entry, isNew] = _programs[shader].try_emplace(features);
  std::optional<Program>& program = entry->second;
  if (isNew) Errors::Guard("drawing", [&] { program.emplace(shader, features); });
  return program ? &*program : nullptr;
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
