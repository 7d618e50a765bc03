// The host's own canvas and camera, above all that the game shows, and the language of its words.
#pragma once

#include "engine/scene/component.h"
#include "host/stand_ins/host_words.h"

namespace shelvora::host {

class Card;

class CardLayer {
 public:
  CardLayer() = default;
  explicit CardLayer(HostWords words) : _words(std::move(words)) {}

  /// Shows a template whose root has a Card, over any that are open, in the host's language.
  Ref<Card> Open(const std::string& templatePath, Callback<void(bool accepted)> closed);
  void SetBannerShown(bool shown);
  const HostWords& Words() const { return _words; }

 private:
  Ref<Node> CanvasNode();

  HostWords _words;
  Ref<Node> _root;
};

}  // namespace shelvora::host
