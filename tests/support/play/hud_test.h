// The fixture of scenarios about what stands around the pile: boosters, score and guides.
#pragma once

#include "data/records/db.h"
#include "engine/scene/scene.h"
#include "support/play/puzzle_test.h"

namespace shelvora {

class HudTest : public PuzzleTest {
 protected:
  /// As EnterLevel, but returns when the pile has come to rest.
  void EnterAtRest(int level = kPlainLevel);
  /// Sets up that level in the same scene, as a restart does, and lets the pile settle.
  void RestartAt(int level);
  /// A mismatch, and the wait until its goods are back in the pile.
  void LoseHeart();

  static int Hearts() { return drive::ReadShownLevel().hearts; }
  static int Stars() { return drive::ReadShownLevel().stars; }
  static int PlacedGoods() { return (InSlot(0) ? 1 : 0) + (InSlot(1) ? 1 : 0); }
  static int PickableGoods() { return static_cast<int>(OpenGoods().size()); }
  static ElementList OutlinedGoods();
  /// The object at a path below the level's screen. Throws when there is none.
  static Node& Hud(const std::string& path) { return *Scene::Find("Main Canvas/MainRootUI/GameScene")->Find(path); }
};

}  // namespace shelvora
