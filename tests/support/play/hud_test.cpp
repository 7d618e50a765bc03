/*
 * Adds waits to the level helpers, so that a test looks at the pile and the platform only after
 * things have settled.
 */
#include "support/play/hud_test.h"

#include "toolkit/effects/outline_3d.h"

namespace shelvora {
namespace {

constexpr float kSettlingSeconds = 3;

}  // namespace

void HudTest::EnterAtRest(int level) {
  EnterLevel(level);
  StepSeconds(kSettlingSeconds);
}

void HudTest::RestartAt(int level) {
  // The level must be stored before the reset, which sets the scene up anew for it.
  DB::User().SetMaxLv(level);
  GameMgr::I()->Reset();
  StepSeconds(kSettlingSeconds);
}

void HudTest::LoseHeart() {
  PickMismatch();
  StepUntil("an empty platform", [] { return PlacedGoods() == 0; });
  StepSeconds(kSettlingSeconds);
}

ElementList HudTest::OutlinedGoods() {
  ElementList outlined;
  for (const drive::ShownGood& good : drive::ReadShownLevel().goods) {
    // The outline's enabled state decides, so each shown good needs such a component among its
    // children.
    if (good.element->Self()->GetComponentInChildren<Outline3D>()->Enabled()) outlined.push_back(good.element);
  }
  return outlined;
}

}  // namespace shelvora
