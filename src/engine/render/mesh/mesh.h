// Models: "<path>.glb", or one of the built-in "Quad" (in the xy plane, facing back), "Cube" and "Sphere", each
// one unit across.
#pragma once

#include "engine/render/sprite/texture.h"

namespace shelvora {

/// The vertex lists are all of one length. Seen from outside, a triangle's corners run clockwise.
struct MeshData {
  /// A run of indices with one texture, or none.
  struct Part {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Asset<Texture> texture;
  };

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec4> colors;  ///< Linear. White unless given.
  std::vector<Vec2> uvs;     ///< (0, 0) is the texture's top left, and what all are unless given.
  std::vector<std::uint32_t> indices;
  std::vector<Part> parts;  ///< One for all indices unless given.
};

class Mesh : public Owner {
 public:
  static Asset<Mesh> Load(const std::string& path);

  explicit Mesh(MeshData data);

  const MeshData& Data() const { return _data; }
  const std::vector<Vec3>& Positions() const { return _data.positions; }
  const std::vector<Vec3>& Normals() const { return _data.normals; }
  /// The corners of the box around all positions.
  Vec3 BoundsMin() const { return _min; }
  Vec3 BoundsMax() const { return _max; }

  /// The fourth texture channel, where outlines keep smoothed normals. Empty until it is set.
  const std::vector<Vec3>& Channel3() const { return _channel3; }
  /// Throws unless there is one value for each vertex.
  void SetChannel3(std::vector<Vec3> values);
  /// Counts the changes, for the renderer.
  std::uint32_t Revision() const { return _revision; }

 private:
  MeshData _data;
  Vec3 _min{0};
  Vec3 _max{0};
  std::vector<Vec3> _channel3;
  std::uint32_t _revision = 0;
};

}  // namespace shelvora
