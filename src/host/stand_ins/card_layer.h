// The host's own canvas and camera, above all that the game shows.
#pragma once

#include "engine/scene/component.h"

namespace shelvora::host {

class Card;

class CardLayer {
 public:
  /// Shows a template whose root has a Card, over any that are open.
  Ref<Card> Open(const std::string& templatePath, Callback<void(bool accepted)> closed);
  void SetBannerShown(bool shown);

 private:
  Ref<Node> CanvasNode();

  Ref<Node> _root;
};

}  // namespace shelvora::host
