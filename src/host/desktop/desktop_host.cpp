/*
 * Runs the engine in an SDL window on one thread of control: wait for the frame's time, take the
 * window's events, advance the engine, draw and present. While the window is minimised the loop
 * only waits for events and polls the notifier. The minimised flag decides between the two, and
 * its changes also pause or resume sound and engine.
 */
#include "host/desktop/desktop_host.h"

#include <SDL.h>
#include <glib.h>

#include <random>

#include "engine/application.h"
#include "engine/assets/resources.h"
#include "engine/device/screen.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "host/desktop/frame_pacer.h"
#include "host/desktop/input_events.h"
#include "host/desktop/speaker.h"
#include "host/phone/phone_screen.h"
#include "host/stand_ins/desktop_device.h"

namespace shelvora::host {
namespace {

using namespace std::chrono;

// The longest wait between two polls of the notifier while minimised, so it is polled about five
// times a second.
constexpr int kMinimisedPollMilliseconds = 200;

class SystemClock : public Clock {
 public:
  // Counts from the clock's construction on a steady clock, so that setting the system's time does
  // not make it jump.
  double RealSeconds() const override { return duration<double>(steady_clock::now() - _start).count(); }
  system_clock::time_point WallTime() const override { return system_clock::now(); }

 private:
  steady_clock::time_point _start = steady_clock::now();
};

std::filesystem::path DataFolder() { return std::filesystem::path(g_get_user_data_dir()) / "shelvora"; }
std::filesystem::path CacheFolder() { return std::filesystem::path(g_get_user_cache_dir()) / "shelvora"; }

std::uint64_t FreshSeed() {
  std::random_device entropy;
  return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

class DesktopHost {
 public:
  explicit DesktopHost(std::vector<std::filesystem::path> resourceFolders)
      : _engine({.clock = _clock,
                 .device = _device.Services(),
                 .seed = FreshSeed(),
                 .resourceFolders = std::move(resourceFolders),
                 .dataFolder = DataFolder(),
                 .cacheFolder = CacheFolder()}) {}

  void Run(const std::string& scene) {
    if (const auto icon = Resources::Find("Ui/WindowIcon", {".svg"})) {
      _window.SetIcon(RasteriseSvg(ReadWholeFile(*icon), *icon));
    }
    // The screen has its size before the scene loads, so whatever reads it there finds the
    // window's real size.
    Screen::Set(_window.Viewport().size, kScreenDpi);
    Scene::Load(scene);
    _window.Show();
    while (!Application::IsQuitRequested()) {
      if (_minimised) {
        Rest();
      } else {
        RunFrame();
      }
      _device.notifier.Poll(_clock.WallTime(), _minimised);
    }
  }

 private:
  void Rest() {
    // With a null event SDL leaves what arrived in the queue, for HandleEvents to take.
    SDL_WaitEventTimeout(nullptr, kMinimisedPollMilliseconds);
    HandleEvents();
  }

  void RunFrame() {
    const float seconds = _pacer.WaitForFrame(Application::TargetFrameRate());
    HandleEvents();
    // The events just handled may have minimised the window; the engine is then paused and nothing
    // is drawn.
    if (_minimised) return;

    // Read anew each frame, so a resize reaches the screen size and the drawing in the same frame.
    const Rect viewport = _window.Viewport();
    Screen::Set(viewport.size, kScreenDpi);
    _device.gyroscope.Advance(seconds);
    _engine.Frame(seconds);
    _renderer.Draw(viewport);
    _window.FillBars();
    _window.Present();
    (Application::KeepScreenAwake() ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
  }

  void HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      // Only asks for the end: the loop looks at the request before its next round, so the current
      // frame is still finished.
      if (event.type == SDL_QUIT) Application::RequestQuit();
      if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
      _input.Handle(event);
    }
  }

  void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        return SetMinimised(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        return SetMinimised(false);
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        SetMinimised(false);  // Wayland tells of no restoring
        return _engine.SetFocused(true);
      case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release may go to another window, which would leave a touch held down for good.
        _input.CancelTouches();
        return _engine.SetFocused(false);
    }
  }

  void SetMinimised(bool minimised) {
    // Repeated news of the same state stops here, such as a hiding after a minimising, so the
    // engine and speaker hear of changes only.
    if (std::exchange(_minimised, minimised) == minimised) return;
    if (minimised) {
      _input.CancelTouches();
      // RunFrame sets the screen saver each frame but does not run while minimised, so a game that
      // keeps the screen awake would go on doing so.
      SDL_EnableScreenSaver();
    }
    _speaker.SetPaused(minimised);
    _engine.SetPaused(minimised);
  }

  // Each needs those above it for as long as it lives.
  Window _window{Window::Kind::OnScreen, kDefaultScreenSize};
  SystemClock _clock;
  // The callback brings the window up through `this`, so it must not be called once the host is
  // gone.
  DesktopDevice _device{DataFolder(), Unowned([this] { _window.Show(); })};
  Engine _engine;
  Renderer _renderer{[this] { return _window.MakeSpareContext(); }, _window.Viewport().size};
  Speaker _speaker;
  InputEvents _input{_window};
  FramePacer _pacer;
  bool _minimised = false;
};

}  // namespace

int RunOnDesktop(const std::string& scene, std::vector<std::filesystem::path> resourceFolders) {
  try {
    // The host is a temporary: it is torn down before the status is returned, and on an exception
    // before the handler below runs. Errors from its construction are caught as well.
    DesktopHost(std::move(resourceFolders)).Run(scene);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Device::Alert(error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace shelvora::host
