// What fills the window beside the game's picture when their shapes differ.
#pragma once

#include "engine/core/math.h"

namespace shelvora::host {

/// Needs a current OpenGL ES 3 context, for as long as it lives. A backdrop that cannot be built leaves the bars
/// black and says so once.
class Backdrop {
 public:
  Backdrop();
  Backdrop(const Backdrop&) = delete;
  ~Backdrop();

  /// Draws into the window's own framebuffer around `game`, in pixels from the bottom left, and leaves `game` and
  /// the state of OpenGL as they were.
  void Draw(const Rect& game, Vec2 window);

 private:
  unsigned _program = 0;
  unsigned _vertexArray = 0;
  int _gameLocation = -1;
  int _unitLocation = -1;
};

/// The parts of the window outside `game`: none, the two beside it, or the two above and below it.
std::vector<Rect> Bars(const Rect& game, Vec2 window);

}  // namespace shelvora::host
