// The fixture of tests that need a running engine, but no window and no started game.
#pragma once

#include <gmock/gmock.h>

#include "drive/scripted/scripted_device.h"
#include "drive/scripted/temporary_folder.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace shelvora {

/// Resources are looked up in `assets`, then in tests/assets, then among the shipped ones. A test fails if it
/// leaves a reported error untaken.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrameSeconds = 1.f / 60;

  EngineTest();
  ~EngineTest() override;

  void Step(int frames = 1);
  void StepSeconds(float seconds);
  /// Instantiates a template given as JSON text.
  Ref<Node> Spawn(std::string_view json, Ref<Node> parent = nullptr);

  TemporaryFolder assets;
  TemporaryFolder data;
  SteppedClock clock;
  drive::ScriptedDevice device;
  std::optional<Engine> engine;

 private:
  int _spawned = 0;
};

/// The message of the exception that `step` throws; empty when it throws none.
std::string ErrorOf(const std::function<void()>& step);

}  // namespace shelvora
