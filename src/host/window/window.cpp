/*
 * Owns SDL's video system, one window and its OpenGL ES context, and translates between three
 * measures: SDL's window units, drawable pixels and the game's own pixels. The constructor sets
 * hints, starts SDL, then makes the window and the context, and the members are destroyed in the
 * reverse order. In a frame the game draws into Viewport, FillBars paints the rest and Present
 * shows it. Viewport is computed anew from the current drawable size at each call, so a resize
 * needs no handling here.
 */
#include "host/window/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#include "host/window/backdrop.h"
#include "host/window/letterbox.h"

namespace shelvora::host {
namespace {

constexpr glm::ivec2 kSmallestSize{180, 320};
constexpr int kTitleBarAllowance = 48;

// Left to itself SDL tries every driver, some of which print, and ends with one that shows nothing.
const char* DisplayDrivers() {
  if (!SDL_getenv("WAYLAND_DISPLAY")) return "x11";
  return "wayland,x11";
}

// Only shrinks, as the area is capped at the size asked for. With 720 by 1280 on a display with
// 1366 by 768 usable, the allowance leaves 720 in height and the window becomes 405 by 720.
glm::ivec2 FitToDisplay(glm::ivec2 size) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  const glm::ivec2 room = glm::max(glm::ivec2(usable.w, usable.h - kTitleBarAllowance), kSmallestSize);
  return Letterbox(size, glm::min(size, room)).size;
}

// SDL reads these attributes when it creates a window and a context, so this has to run before
// both.
void AskForGles3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

/// Not shared with the window's: it needs none of its objects.
class SpareWindowContext : public SpareContext {
 public:
  // Takes ownership of both handles.
  SpareWindowContext(SDL_Window* window, SDL_GLContext context) : _window(window), _context(context) {}
  SpareWindowContext(const SpareWindowContext&) = delete;
  ~SpareWindowContext() override {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
  }

  bool MakeCurrent() override { return SDL_GL_MakeCurrent(_window, _context) == 0; }
  // A context can be current on one thread at a time, so it is let go here before another thread
  // can take it.
  void Release() override { SDL_GL_MakeCurrent(_window, nullptr); }

 private:
  SDL_Window* _window;
  SDL_GLContext _context;
};

}  // namespace

// The hints come before SDL_Init, because the choice of driver is read there.
Window::Video::Video(Kind kind) {
  SDL_SetHint(SDL_HINT_APP_NAME, "Shelvora");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, kind == Kind::Unseen ? "offscreen" : DisplayDrivers());
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // SDL turns SIGINT and SIGTERM into a quit event, which only the owner of a real window reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::Unseen ? "1" : "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("Shelvora needs a display, and cannot open one ({}).", SDL_GetError()));
  }
}

Window::Video::~Video() { SDL_Quit(); }

// _shape keeps the size asked for, not the fitted one, so the rounding in FitToDisplay does not
// alter the proportions. If a later step throws, the members already built clean up after
// themselves.
Window::Window(Kind kind, glm::ivec2 size)
    : _kind(kind),
      _shape(size),
      _video(kind),
      _window(nullptr, SDL_DestroyWindow),
      _context(nullptr, SDL_GL_DeleteContext) {
  if (kind == Kind::OnScreen) size = FitToDisplay(size);
  AskForGles3();
  _window.reset(
      SDL_CreateWindow("Shelvora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
  if (!_context) {
    throw std::runtime_error(
        fmt::format("Shelvora needs OpenGL ES 3.0, which the graphics driver does not offer ({}).", SDL_GetError()));
  }
  // An unseen window is never swapped or resized by hand, so the rest does not concern it.
  if (kind == Kind::Unseen) return;
  SDL_SetWindowMinimumSize(_window.get(), kSmallestSize.x, kSmallestSize.y);
  // A late frame is better torn than held back for a whole refresh, where the driver offers that.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

void Window::SetIcon(Bitmap icon) {
  // The surface borrows the icon's pixels instead of copying them. SDL keeps its own copy of the
  // icon, so the surface can be freed on return.
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                         icon.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  SDL_SetWindowIcon(_window.get(), surface.get());
}

void Window::Show() {
  SDL_ShowWindow(_window.get());
  SDL_RestoreWindow(_window.get());
  SDL_RaiseWindow(_window.get());
}

void Window::FillBars() {
  const Vec2 window = PixelSize();
  const Rect viewport = Viewport();
  // Where the shapes match, no backdrop is built and its shader is never loaded.
  if (viewport.size == window) return;
  if (!_backdrop) _backdrop = std::make_unique<Backdrop>();
  _backdrop->Draw(viewport, window);
}

void Window::Present() {
  if (_kind == Kind::Unseen) {
    // There is no swap to wait on, so this blocks until the commands have finished.
    glFinish();
  } else {
    SDL_GL_SwapWindow(_window.get());
  }
}

std::unique_ptr<SpareContext> Window::MakeSpareContext() {
  AskForGles3();
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) return nullptr;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  // Making a context makes it current.
  SDL_GL_MakeCurrent(_window.get(), _context.get());
  // Checked only after the window's own context is current again, so that a failure also leaves it
  // current.
  if (!context) {
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::make_unique<SpareWindowContext>(window, context);
}

Rect Window::Viewport() const { return Letterbox(_shape, PixelSize()); }

Vec2 Window::Size() const {
  glm::ivec2 size{0};
  SDL_GetWindowSize(_window.get(), &size.x, &size.y);
  return size;
}

// SDL counts y from the top and the game from the bottom, hence the flip. In a window of 800 by
// 640 units and 1600 by 1280 pixels, with the viewport at (440, 0), the point (400, 160) becomes
// (800, 960) and then (360, 960). A point on a bar lands outside the game's range.
Vec2 Window::ToScreen(Vec2 point) const {
  const Vec2 fraction = point / Size();
  return Vec2(fraction.x, 1 - fraction.y) * PixelSize() - Viewport().min;
}

Vec2 Window::PixelSize() const {
  glm::ivec2 size{0};
  SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
  return size;
}

}  // namespace shelvora::host
