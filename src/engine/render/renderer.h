// Draws the scene with OpenGL ES 3.
#pragma once

#include <functional>
#include <memory>

#include "engine/render/sprite/texture.h"

namespace shelvora {

/// A second context of the window's device, made on the main thread, for one other thread to draw in: into a
/// framebuffer of its own, of the window's formats.
class SpareContext {
 public:
  virtual ~SpareContext() = default;
  /// On the other thread; false when it cannot be made current there.
  virtual bool MakeCurrent() = 0;
  /// On the same thread, when it is done.
  virtual void Release() = 0;
};

/// Makes a spare context on the main thread, or null when the device cannot.
using SpareContextMaker = std::function<std::unique_ptr<SpareContext>()>;

/// Names a picture that a screen about to show will draw, flat or on a mesh, for the renderer to bring up in frames
/// with time to spare, such as those of the fade before that screen, rather than in the screen's first frame. It is
/// held until then, so that a release of unused resources in between keeps it for the screen. A picture named again
/// before it is up keeps its place.
void DrawSoon(const Asset<Texture>& texture, bool onMesh);

/// The host makes one once a context is current, while the engine runs, and ends it before the context. The window
/// needs a depth buffer of 24 bits and a stencil buffer of 8, and no multisampling: on a GPU the renderer sees to that
/// itself.
class Renderer {
 public:
  /// Given a maker of spare contexts, a run that remembers no first draws makes them in a few, each on a thread of its
  /// own. Given the size of the viewport that it will draw first, it starts rasterising the pictures ahead of need at
  /// once, instead of at its first draw.
  explicit Renderer(const SpareContextMaker& makeSpare = {}, glm::ivec2 firstViewport = glm::ivec2(0));
  Renderer(const Renderer&) = delete;
  ~Renderer();

  /// Whether the processor does the drawing, in which case multisampling starts off.
  bool IsSoftware() const;
  void SetMultisampling(bool on);
  /// Whether DebugLines are shown. Off unless a developer's tool sets it.
  void SetShowDebugLines(bool show);

  /// Draws all cameras into the centred `viewport`, in pixels from the window's bottom left; the rest is black.
  /// A picture or shader that turns out broken is reported once and left out.
  void Draw(const Rect& viewport);
  /// The viewport as it was last drawn. Call before the window's buffers are swapped.
  Bitmap ReadPixels() const;
  void SavePng(const std::filesystem::path& file) const { WritePng(ReadPixels(), file); }

 private:
  class Backend;
  std::unique_ptr<Backend> _backend;
};

}  // namespace shelvora
