// What happens when the tables do not give a level that can be played.
#pragma once

#include <stdexcept>
#include <string_view>

namespace shelvora {

/// The message names the row that is at fault, as in "cfgModel 12".
struct LevelError : std::runtime_error {
  LevelError(std::string_view table, int row);
};

/// Tells the player, and leads back to the main scene. It costs no energy.
void AbandonLevel(const LevelError& error);

}  // namespace shelvora
