// Marks the place of a sprite in an authoring layout.
#pragma once

#include "engine/render/sprite/sprite.h"
#include "engine/scene/component.h"

namespace shelvora {

/// Layouts are only read, never shown, so nothing is drawn.
class SpriteRenderer : public Component {
 public:
  void Fields(FieldList& fields) override;

  const Asset<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }

 private:
  Asset<Sprite> _sprite;
};

}  // namespace shelvora
