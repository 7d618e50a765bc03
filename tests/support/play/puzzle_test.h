// The fixture of scenarios about the pile, the platform and the shelves.
#pragma once

#include "drive/level_player.h"
#include "puzzle/game_mgr.h"
#include "support/play/home_test.h"

namespace shelvora {

class ElementsData;

class PuzzleTest : public HomeTest {
 protected:
  /// No guide runs on this level, and all boosters are unlocked.
  static constexpr int kPlainLevel = 12;

  /// Starts the game and enters the level from the main scene. Returns in the frame in which the goods drop.
  void EnterLevel(int level = kPlainLevel);
  /// Enters a level of this many pairs, each of its own model, and lets the pile settle.
  void EnterSettled(int pairs);
  /// Gives the plain level this many pairs. Call it before the game starts.
  void UsePairs(int pairs);

  static ElementsData& Goods();
  /// The goods that a touch can pick.
  static std::vector<drive::ShownGood> OpenGoods();
  /// An open good of which `wanted` holds; the test fails when there is none.
  static drive::ShownGood Open(const std::function<bool(const Element&)>& wanted = nullptr);
  /// What lies in the slot, or null.
  static Ref<Element> InSlot(int index);

  Ref<Element> Pick(const std::function<bool(const Element&)>& wanted = nullptr);
  /// Each answers its two goods, in the order of their picking.
  std::array<Ref<Element>, 2> PickPair();
  std::array<Ref<Element>, 2> PickMismatch();
};

}  // namespace shelvora
