// Where a room's pictures and its part table are, by the ids of the room, a part and a colour.
#pragma once

#include <fmt/format.h>

#include <string>

namespace shelvora::BasePathHandler {

inline std::string PartPath(int room, int part, int color) {
  return fmt::format("Rooms/Room{0}/room_{0}_{1}_{2}", room, part, color);
}

/// The swatch on a colour card.
inline std::string ColorPath(int room, int part, int color) {
  return fmt::format("Rooms/Color{0}/room_{0}_{1}_{2}c", room, part, color);
}

inline std::string BackgroundPath(int room) { return fmt::format("Rooms/Room{0}/room_{0}AO", room); }
inline std::string CfgInfoPath(int room) { return fmt::format("Rooms/Room{}/cfgInfo", room); }

}  // namespace shelvora::BasePathHandler
