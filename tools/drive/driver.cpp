/*
 * Runs the game frame by frame on a clock that moves with Step rather than with real time. Touch
 * only queues input; Tap and Drag put steps between the touches so that they fall in separate
 * frames. The scene loads in the first Step, which leaves room to change prefs after construction.
 * A window and renderer exist only when the options ask for drawing, and Shot draws the current
 * state without advancing it.
 */
#include "drive/driver.h"

#include <ctime>

#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "framework/events/event_mgr.h"
#include "host/window/window.h"

namespace shelvora::drive {
namespace {

using namespace std::chrono;

// Keeps the caller's folders ahead of the shipped ones.
std::vector<std::filesystem::path> ResourceFolders(std::vector<std::filesystem::path> folders) {
  std::ranges::copy(ShippedResourceFolders(), std::back_inserter(folders));
  return folders;
}

}  // namespace

system_clock::time_point ParseLocalTime(const std::string& text) {
  std::tm fields{};
  const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
  // strptime stops where the pattern ends, so the second test refuses trailing text, such as a "Z"
  // after the seconds.
  if (!rest || *rest != '\0') throw std::invalid_argument("not a time like 2026-01-05T10:00:00: " + text);
  // Lets mktime work out whether daylight saving applies; the zero from the initialiser would
  // claim that it does not.
  fields.tm_isdst = -1;
  return system_clock::from_time_t(std::mktime(&fields));
}

struct Driver::Display {
  Display(glm::ivec2 size, bool shown)
      : window(shown ? host::Window::Kind::OnScreen : host::Window::Kind::Unseen, size) {
    if (shown) window.Show();
  }

  // Must stay above the renderer, whose initialisers use it and which is destroyed first.
  host::Window window;
  Renderer renderer{[this] { return window.MakeSpareContext(); }, window.Viewport().size};
};

Driver::Driver(const DriverOptions& options)
    : _options(options),
      _clock(options.now),
      _device(options.dataFolder),
      _engine({.clock = _clock,
               .device = _device.Services(),
               .seed = options.seed,
               .resourceFolders = ResourceFolders(options.assetFolders),
               .dataFolder = options.dataFolder,
               .cacheFolder = options.cacheFolder}) {
  Screen::Set(options.size, host::kScreenDpi);
  if (options.drawing != Drawing::Never)
    _display = std::make_unique<Display>(options.size, options.drawing == Drawing::InWindow);
}

// Defined here because destroying the display needs its full type.
Driver::~Driver() = default;

void Driver::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    const steady_clock::time_point start = steady_clock::now();
    if (!_started) Scene::Load(_options.scene);
    _started = true;
    _clock.Advance(1.0 / 60);
    _engine.Frame(kFrameSeconds);
    // Relies on the order of the enumerators: modes from EveryFrame upwards draw here.
    if (_options.drawing >= Drawing::EveryFrame) Draw();
    // Includes drawing and, in the first frame, loading the scene, but not the afterFrame hook.
    _frameMilliseconds.push_back(duration<float, std::milli>(steady_clock::now() - start).count());
    afterFrame();
  }
}

void Driver::Touch(int fingerId, TouchPhase phase, Vec2 pixel) { Input::QueueTouch(fingerId, phase, FlipY(pixel)); }

void Driver::Tap(Vec2 pixel) {
  Touch(0, TouchPhase::Began, pixel);
  Step();
  Touch(0, TouchPhase::Ended, pixel);
  Step(2);
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  Touch(0, TouchPhase::Began, from);
  Step();
  for (int frame = 1; frame <= frames; ++frame) {
    // From x 100 to 200 in 4 frames this moves to 125, 150, 175 and 200, so the finger is at the
    // target before it lifts. The whole drag takes two steps more than its frames.
    Touch(0, TouchPhase::Moved, glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
  Touch(0, TouchPhase::Ended, to);
  Step();
}

void Driver::Click(std::string_view name) {
  const ShownUi ui = ReadShownUi();
  const ShownButton* button = ui.FindButton(name);
  if (!button) throw std::runtime_error("no shown button's path ends in " + std::string(name));
  // Without a reaching pixel the tap goes to the centre, where something else may receive it.
  Tap(ReachingPixel(*button).value_or(button->center));
}

void Driver::Pause() {
  _engine.SetFocused(false);
  _engine.SetPaused(true);
}

void Driver::Resume() {
  // Undoes Pause in reverse order, so focus returns last.
  _engine.SetPaused(false);
  _engine.SetFocused(true);
}

void Driver::Shot(const std::filesystem::path& file) {
  // Also throws when there is no display, before the next line uses it.
  Draw();
  _display->renderer.SavePng(file);
}

Stats Driver::TakeStats() {
  return {.objects = Scene::ObjectCount(),
          .tweens = Tweens::Count(),
          .listeners = EventMgr::ListenerCount(),
          .errors = Errors::Take(),
          .frameMilliseconds = std::exchange(_frameMilliseconds, {})};
}

void Driver::Draw() {
  if (!_display) throw std::runtime_error("a shot needs --draw or --shots");
  _display->renderer.Draw(_display->window.Viewport());
  _display->window.Present();
}

}  // namespace shelvora::drive
