/*
 * Keeps one frame's lines, discarding older ones lazily on the next call.
 */
#include "engine/render/debug_lines.h"

#include <utility>
#include <vector>

#include "engine/core/game_time.h"

namespace shelvora {
namespace {

std::vector<DebugLines::Line> lines;
std::uint64_t frameOfLines = 0;

void DropOldLines() {
  // Reading drops them too, so old lines vanish even in a frame that draws none.
  if (std::exchange(frameOfLines, Time::Frame()) != Time::Frame()) lines.clear();
}

}  // namespace

void DebugLines::Draw(Vec3 from, Vec3 to, Color color) {
  DropOldLines();
  lines.push_back({from, to, color});
}

std::span<const DebugLines::Line> DebugLines::OfThisFrame() {
  DropOldLines();
  return lines;
}

}  // namespace shelvora
