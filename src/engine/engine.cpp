#include "engine/engine.h"

#include <malloc.h>

#include "engine/application.h"
#include "engine/assets/asset_loader.h"
#include "engine/assets/resources.h"
#include "engine/audio/mixer.h"
#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/device/input.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite/raster_cache.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/input/pointer.h"
#include "engine/ui/layout/layout.h"

namespace shelvora {

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::vector<std::filesystem::path> ShippedResourceFolders() {
  return {ProgramFolder() / "assets", ProgramFolder() / "baked"};
}

namespace {

/// Keeps the memory that a frame frees for the next. glibc's bounds start at 128 KB and rise only when a large block
/// mapped apart is freed; below them, what a frame frees goes back to the system and the next frame faults it in again,
/// which makes steady play's slowest frames a quarter longer unless something of megabytes happens to be freed early.
void KeepFreedMemoryForReuse() {
#ifdef __GLIBC__
  constexpr int kLargestFromHeap = 8 << 20;  // blocks larger than this are mapped apart
  mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargestFromHeap);  // the free memory at the heap's top that is kept
#endif
}

}  // namespace

Engine::Engine(const EngineSetup& setup) {
  KeepFreedMemoryForReuse();
  Device::Start(setup.device);
  Time::Start(setup.clock);
  try {
    Prefs::Start(setup.dataFolder);
  } catch (...) {
    Device::Stop();  // no destructor follows, and the host's services are about to go
    throw;
  }
  Application::Start(setup.dataFolder);
  Random::Start(setup.seed);
  Resources::Start(setup.resourceFolders);
  RasterCache::Start(setup.cacheFolder);
  AssetLoader::Start(setup.resourceFolders.at(0));
}

Engine::~Engine() {
  SetPaused(true);
  Scene::NotifyQuit();
  Scene::Clear();
  Pointer::Stop();
  Tweens::Stop();
  Physics::Stop();

  HttpRequest::DropAll();
  AssetLoader::Stop();
  Audio::Stop();
  Resources::Stop();
  RasterCache::Start({});
  Prefs::Stop();
  Device::Stop();
}

void Engine::Frame(float seconds) {
  Time::BeginFrame(seconds);
  Input::BeginFrame();

  // Answers from outside.
  Device::DeliverPosted();
  HttpRequest::PollAll();
  Resources::FinishLoads();

  Scene::RunFirstFrames();

  // The world moves.
  Physics::Step(seconds);

  // The player acts.
  Pointer::Update();

  // The game responds.
  Scene::Update();
  Tweens::Step(seconds);
  Scene::StepRoutines();

  // What was made in this frame is set up before it is first drawn.
  Scene::RunFirstFrames();
  Scene::LateUpdate();

  // The frame's results settle.
  Scene::DestroyDoomed();
  Layout::Settle();
  Prefs::EndFrame();
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) == paused) return;
  if (paused) Input::CancelTouches();
  Scene::NotifyPause(paused);
  Prefs::EndFrame();  // a paused game may never see another frame
}

void Engine::SetFocused(bool focused) {
  if (std::exchange(_focused, focused) != focused) Scene::NotifyFocus(focused);
}

}  // namespace shelvora
