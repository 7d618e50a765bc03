/*
 * Checks where the vibration switch starts and that impacts reach the device only while it is on.
 */
#include "level/vibration_controller.h"

#include "support/game/game_test.h"

namespace shelvora {
namespace {

using Vibration = GameTest;

TEST_F(Vibration, StartsFromTheStoredSwitchOrElseFromWhatTheDeviceCan) {
  const struct {
    bool supported;
    std::optional<bool> stored;
    bool expected;
  } cases[] = {{true, {}, true}, {false, {}, false}, {true, false, false}, {false, true, true}};
  for (const auto& c : cases) {
    device.haptics.supported = c.supported;
    if (c.stored) DB::User().SetBVibrate(*c.stored);
    EXPECT_EQ(VibrationController::Instance()->IsShockOn(), c.expected);
    // The switch is read when the controller is created, so the old one must be gone before the
    // next case.
    VibrationController::Instance()->Object()->Destroy();
    Step();
  }
}

TEST_F(Vibration, PlaysOnlyWhileSwitchedOn) {
  const Ref<VibrationController> controller = VibrationController::Instance();
  controller->ImpactM();
  controller->SetShockOn(false);
  controller->ImpactH();
  controller->SetShockOn(true);
  controller->ImpactL();
  EXPECT_THAT(device.haptics.impacts, testing::ElementsAre(ImpactStrength::Medium, ImpactStrength::Light));
}

}  // namespace
}  // namespace shelvora
