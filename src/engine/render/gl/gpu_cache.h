// The graphics device's copies of resources: made when they are first drawn, and freed after the resource.
#pragma once

#include <unordered_map>

#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/program.h"

namespace shelvora {

/// A value for each of a number of objects, kept for as long as its object lives.
template <class T>
class PerOwner {
 public:
  T& operator[](const Owner& owner) { return _values[owner.Life()]; }
  void DropOrphans() {
    std::erase_if(_values, [](const auto& entry) { return entry.first.HasEnded(); });
  }

 private:
  struct Hash {
    std::size_t operator()(const Lifetime& life) const { return life.Hash(); }
  };
  std::unordered_map<Lifetime, T, Hash> _values;
};

class GpuCache {
 public:
  /// `density` is the screen's pixels to the UI unit.
  void BeginFrame(float density);

  /// Null for a shader that does not compile, which is reported the first time.
  Program* ProgramOf(const Shader& shader, ShaderFeatures features);
  /// Makes it the main texture.
  const GpuTexture& Bind(const Texture& texture, TextureUse use);
  void Draw(const Mesh& mesh, const MeshData::Part& part) { _meshes[mesh].Draw(mesh, part); }

 private:
  float _density = 1;
  PerOwner<std::map<ShaderFeatures, std::optional<Program>>> _programs;
  PerOwner<std::map<TextureUse, GpuTexture>> _textures;
  PerOwner<GpuMesh> _meshes;
};

/// A shader that the renderer cannot do without. Throws when it is missing.
Asset<Shader> RequireShader(const std::string& name);

}  // namespace shelvora
