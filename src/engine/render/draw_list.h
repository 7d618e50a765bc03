// Flat, blended triangles drawn in the order given: how the interface and particles reach the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace shelvora {

class Material;
class Texture;

struct FlatVertex {
  Vec3 position{0};
  Vec2 uv{0};  ///< (0, 0) is the texture's top left.
  Color color;
};

/// What triangles are drawn with. The texture and material must outlive the frame's drawing.
struct Paint {
  const Texture* texture = nullptr;    ///< Null is plain white.
  const Material* material = nullptr;  ///< Null is texture times colour, blended by alpha.
  std::optional<Rect> clip;            ///< In screen pixels.

  bool operator==(const Paint&) const = default;
};

class DrawList {
 public:
  /// A run of indices that one draw call serves.
  struct Batch {
    Paint paint;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  /// Adds triangles whose vertices `toWorld` takes to the world, with their alpha scaled by `alpha`.
  void Add(const Paint& paint, std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices,
           const Mat4& toWorld, float alpha = 1);
  void Clear();

  const std::vector<FlatVertex>& Vertices() const { return _vertices; }
  const std::vector<std::uint32_t>& Indices() const { return _indices; }
  const std::vector<Batch>& Batches() const { return _batches; }

 private:
  std::vector<FlatVertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<Batch> _batches;
};

/// What a camera draws over its 3D picture: a canvas.
class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual int SortingOrder() const = 0;
  virtual void DrawOverlay(DrawList& list) = 0;
};

/// A component that a canvas draws in its place in the tree: a graphic, a skeleton, a particle system.
class CanvasDrawable {
 public:
  virtual ~CanvasDrawable() = default;
  /// `alpha` and `clip` are what the canvas groups and masks above the component leave.
  virtual void DrawOnCanvas(DrawList& list, float alpha, const std::optional<Rect>& clip) = 0;
};

}  // namespace shelvora
