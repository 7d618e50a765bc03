/*
 * Builds an engine on a scripted device, a stepped clock and temporary folders, so time passes
 * only when a test steps it. Teardown then checks that no reported error was left behind.
 */
#include "support/engine/engine_test.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"

namespace shelvora {

using namespace std::chrono;

EngineTest::EngineTest() : clock(sys_days(2026y / January / 5) + 10h) {
  std::vector<std::filesystem::path> folders = ShippedResourceFolders();
  // The test's own folder goes first, so a file written there hides a shipped one of the same
  // name.
  folders.insert(folders.begin(), {assets.Path(), ProgramFolder() / "test-assets"});
  engine.emplace(EngineSetup{
      .clock = clock, .device = device.Services(), .seed = 1, .resourceFolders = folders, .dataFolder = data.Path()});
}

EngineTest::~EngineTest() {
  // The engine goes before the check, so errors reported while it shuts down count as well.
  engine.reset();
  EXPECT_THAT(Errors::Take(), testing::IsEmpty());
}

void EngineTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    clock.Advance(kFrameSeconds);
    engine->Frame(kFrameSeconds);
  }
}

void EngineTest::StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

Ref<Node> EngineTest::Spawn(std::string_view json, Ref<Node> parent) {
  // The counter gives each template its own path, so a later spawn does not overwrite an earlier
  // file.
  const std::string path = "Spawned" + std::to_string(++_spawned);
  assets.Write(path + ".template.json", json);
  return Resources::Load<Template>(path)->Instantiate(parent);
}

std::string ErrorOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}

}  // namespace shelvora
