// The SDL window and its OpenGL ES context.
#pragma once

#include <memory>

#include "engine/render/renderer.h"

struct SDL_Window;

namespace shelvora::host {

class Backdrop;

class Window {
 public:
  /// OnScreen shrinks to fit the display and stays hidden until Show. Unseen needs no display.
  enum class Kind { OnScreen, Unseen };

  /// Makes its context current. Throws, with one line for the player, without a display or OpenGL ES 3.
  Window(Kind kind, glm::ivec2 size);
  Window(const Window&) = delete;
  ~Window();

  void SetIcon(Bitmap icon);
  /// Also brings it back when it is minimised.
  void Show();
  /// Fills what lies beside the viewport with a backdrop, after the game has been drawn.
  void FillBars();
  /// Shows what was drawn; an unseen window waits until the drawing is done.
  void Present();
  /// A second context of the same device, on a hidden window of its own, or null where none can be made. It must go
  /// before the window. Leaves the window's context current.
  std::unique_ptr<SpareContext> MakeSpareContext();

  /// The part of the window that the game fills, in pixels from the bottom left. It keeps the first proportions.
  Rect Viewport() const;
  /// In the units of SDL's events, which on a dense display are larger than pixels.
  Vec2 Size() const;
  /// From a point of SDL's events to the game's screen pixels.
  Vec2 ToScreen(Vec2 point) const;

 private:
  struct Video {
    explicit Video(Kind kind);
    Video(const Video&) = delete;
    ~Video();
  };

  Vec2 PixelSize() const;

  Kind _kind;
  Vec2 _shape;
  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  std::unique_ptr<Backdrop> _backdrop;  // made when first needed, and gone before the context
};

}  // namespace shelvora::host
