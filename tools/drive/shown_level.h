// The running level as a player sees it.
#pragma once

#include <optional>

#include "puzzle/game_status.h"
#include "puzzle/goods/element.h"

namespace shelvora::drive {

struct ShownGood {
  Ref<Element> element;
  int model = 0;
  bool locked = false;
  /// Where a touch picks it; none while it is buried, locked, or barred by a guide.
  std::optional<Vec2> pixel;
};

struct ShownLevel {
  int number = 0;
  GameStatus status = GameStatus::None;
  int hearts = 0;
  int stars = 0;
  /// Those in the pile and on the platform.
  std::vector<ShownGood> goods;
};

/// None outside the level scene too.
GameStatus LevelStatus();
/// Throws when there is no level.
ShownLevel ReadShownLevel();

}  // namespace shelvora::drive
