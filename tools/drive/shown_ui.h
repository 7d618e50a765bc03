// The interface as a player sees it: what is active, not faded out and on the screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/rect_node.h"

namespace shelvora::drive {

/// Between the driver's pixels, which count from the top left, and the engine's.
Vec2 FlipY(Vec2 point);

struct ShownButton {
  Ref<RectNode> node;
  std::string path;
  Vec2 center{0};
  Vec2 size{0};
  bool enabled = false;
};

struct ShownText {
  std::string path;
  std::string text;
};

/// Dialogs, buttons and texts are listed from the bottom to the top.
struct ShownUi {
  std::string scene;
  std::vector<std::string> dialogs;
  std::vector<ShownButton> buttons;
  std::vector<ShownText> texts;

  /// The topmost whose path ends in `name`, whole names before parts of one; null when there is none.
  const ShownButton* FindButton(std::string_view name) const;
  const ShownText* FindText(std::string_view name) const;
  /// The scene, dialogs and buttons, for the message of a failure.
  std::string Describe() const;
};

ShownUi ReadShownUi();

/// Whether a tap at the pixel would click the button.
bool Reaches(Vec2 pixel, const ShownButton& button);
/// A pixel at which a tap reaches the button, its centre if possible; none while it is covered.
std::optional<Vec2> ReachingPixel(const ShownButton& button);

}  // namespace shelvora::drive
