// The benchmark's measurements. Each plays the game from its start, so a process makes only one, and prints it.
#pragma once

#include "drive/driver.h"

namespace shelvora::bench {

/// The time from the process's start to a home panel that takes input, and the frames that follow there.
void MeasureStart();
/// The first frames after the drop of so many pairs, the level's restart, and the peak of memory.
void MeasureLevel(int pairs, drive::Drawing drawing);
struct HitchOptions {
  glm::ivec2 size{540, 960};
  /// Where a picture of each stage goes, if anywhere.
  std::filesystem::path shots;
};

/// The longest and the median frame of each thing that a player does for the first time, a line each, with tabs.
void MeasureHitches(const HitchOptions& options);
/// What the game holds while it is played through so many levels.
void MeasureLongRun(int levels);

}  // namespace shelvora::bench
