// The graphics device's copies of resources: made when they are first drawn, and freed after the resource.
#pragma once

#include <deque>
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

/// A texture that a frame is about to draw, and how.
struct Picture {
  const Texture* texture = nullptr;
  TextureUse use = TextureUse::Flat;
};

/// One that a later frame will draw.
struct PictureToCome {
  std::shared_ptr<const Texture> texture;
  TextureUse use = TextureUse::Flat;
};

class GpuCache {
 public:
  /// `density` is the screen's pixels to the UI unit.
  void BeginFrame(float density);
  /// Brings the copies of the frame's pictures up to date before anything is drawn, for a device may have to finish
  /// the drawing it was given before it can take a new picture. A frame that brings none up brings up instead those of
  /// `toCome` that are not up yet, from the first, for a few milliseconds, taking from it those it passes; or, when
  /// there are none, keeps one picture's mipmaps.
  void Prepare(std::span<const Picture> pictures, std::deque<PictureToCome>& toCome);

  /// Null for a shader that does not compile, which is reported the first time. A program outlives its shader and
  /// serves the shader's next load: a device may compile more of a program at its first draws, and loses that with it.
  Program* ProgramOf(const Shader& shader, ShaderFeatures features);
  /// The program of a shader's definition, as Program::Definition gives it, for a draw ahead of need: null, and quiet,
  /// for one that does not compile, unless a real draw met it first.
  Program* ProgramAhead(const std::string& definition, ShaderFeatures features);
  /// Makes it the main texture.
  const GpuTexture& Bind(const Texture& texture, TextureUse use);
  void Draw(const Mesh& mesh, const MeshData::Part& part, bool mirrored = false) {
    _meshes[mesh].Draw(mesh, part, mirrored);
  }

 private:
  /// The SVG pictures among them that their first upload would rasterise and the shared cache does not hold, by index,
  /// rasterised side by side when there are several: a screen's first frame in a first run may meet a dozen that the
  /// warm-up has not reached. Empty when there are not. (Threads of their own would keep memory of their own.)
  std::vector<std::optional<Bitmap>> RasteriseNew(std::span<const Picture> pictures);

  float _density = 1;
  /// By a shader's whole definition, not its source alone: a uniform that no material sets keeps what the program last
  /// had, so only shaders that are the same share a program.
  std::map<std::pair<std::string, ShaderFeatures>, std::optional<Program>> _programs;
  PerOwner<std::map<ShaderFeatures, Program*>> _programsOfShaders;
  PerOwner<std::map<TextureUse, GpuTexture>> _textures;
  PerOwner<GpuMesh> _meshes;
};

/// A shader that the renderer cannot do without. Throws when it is missing.
Asset<Shader> RequireShader(const std::string& name);

}  // namespace shelvora
