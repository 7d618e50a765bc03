// The fixture of scenarios about what stands around the pile: boosters, score and guides.
#pragma once

#include "data/records/db.h"
#include "drive/level_player.h"
#include "engine/scene/scene.h"
#include "puzzle/game_mgr.h"
#include "support/play/home_test.h"

namespace shelvora {

class HudTest : public HomeTest {
 protected:
  /// Every booster is unlocked here, and none is free.
  static constexpr int kPlainLevel = 10;

  /// Starts the game and enters the level by the play button. Returns when the pile has come to rest.
  void EnterLevel(int level, Prefs::Values prefs = {});
  /// Sets up that level in the same scene, as a restart does.
  void RestartAt(int level);

  /// Picks a good of the pile that `wanted` accepts, turning the pile until one lies open.
  Ref<Element> PickGood(const std::function<bool(const drive::ShownGood&)>& wanted);
  Ref<Element> PickAny();
  /// Each returns in the frame in which the platform has judged the two goods.
  void FusePair();
  void PlaceMismatch();
  /// A mismatch, and the wait until its goods are back in the pile.
  void LoseHeart();

  static int Hearts() { return drive::ReadShownLevel().hearts; }
  static int Stars() { return drive::ReadShownLevel().stars; }
  static int PlacedGoods();
  static int PickableGoods();
  static ElementList OutlinedGoods();
  /// The object at a path below the level's screen. Throws when there is none.
  static Node& Hud(const std::string& path) { return *Scene::Find("Main Canvas/MainRootUI/GameScene")->Find(path); }

 private:
  int _turns = 0;
};

}  // namespace shelvora
