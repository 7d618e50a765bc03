// A whole texture stretched over a rectangle. Besides a graphic's fields:
//
//     "RawImage": {"texture": "Backgrounds/Shop"}
#pragma once

#include "engine/render/sprite/texture.h"
#include "engine/ui/graphic.h"

namespace shelvora {

class RawImage : public Graphic {
 public:
  void Fields(FieldList& fields) override;

  const Asset<Texture>& GetTexture() const { return _texture; }
  void SetTexture(Asset<Texture> texture) { _texture = std::move(texture); }
  /// Gives the object the size of the texture, if there is one.
  void SetNativeSize();

  const Texture* MainTexture() const override { return _texture.get(); }

 private:
  Asset<Texture> _texture;
};

}  // namespace shelvora
