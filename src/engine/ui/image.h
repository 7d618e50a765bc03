// A sprite in a rectangle; without a sprite, a plain colour. Besides a graphic's fields, with these defaults:
//
//     "Image": {"sprite": "", "preserveAspect": false, "borderScale": 1, "alphaHitThreshold": 0,
//               "fillMethod": "None", "fillAmount": 1, "fillReversed": false}
//
// A sprite with a border is sliced, unless its aspect is preserved. The border is scaled by "borderScale" and
// shrinks where it would not fit. A sprite that is sliced along one axis only, like a pill, keeps the shape of
// its ends at any thickness.
#pragma once

#include "engine/render/sprite/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

namespace shelvora {

/// Filling runs from the left, from the bottom, or clockwise from the top; the other way when reversed. A sliced
/// bar gets shorter and keeps both its ends, any other picture is cut off.
enum class FillMethod { None, Horizontal, Vertical, Radial };
ENUM_NAMES(FillMethod, None, Horizontal, Vertical, Radial)

class Image : public Graphic, public LayoutSource {
 public:
  void Fields(FieldList& fields) override;

  const Asset<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(Asset<Sprite> sprite) { Change(_sprite, std::move(sprite)); }
  float FillAmount() const { return _fillAmount; }
  /// Held within 0 to 1; what is not a number counts as 0.
  void SetFillAmount(float amount) { Change(_fillAmount, amount > 0 ? std::min(amount, 1.f) : 0.f); }
  /// Touches pass through where the sprite's alpha is below the threshold.
  void SetAlphaHitThreshold(float threshold) { _alphaHitThreshold = threshold; }
  /// Gives the object the size of the sprite, if there is one.
  void SetNativeSize();

  const Texture* MainTexture() const override { return _sprite ? _sprite->GetTexture().get() : nullptr; }
  bool IsHit(Vec2 point) const override;
  LayoutSize Measure(int axis) const override;

 protected:
  void BuildMesh(UiMesh& mesh) override;

 private:
  /// The four edges of the slices along one axis: where they are drawn, and at which fraction of the sprite.
  struct Slices {
    std::array<float, 4> drawn;
    std::array<float, 4> source;
  };

  bool IsSliced() const { return _sprite && !_preserveAspect && _sprite->Border() != Vec4(0); }
  Rect DrawnRect() const;
  Slices SlicesOf(const Rect& rect, int axis) const;
  Rect UvOf(const Rect& fraction) const;
  void AddSliced(UiMesh& mesh, const Rect& rect) const;
  void AddRadial(UiMesh& mesh, const Rect& rect) const;

  Asset<Sprite> _sprite;
  bool _preserveAspect = false;
  float _borderScale = 1;
  float _alphaHitThreshold = 0;
  FillMethod _fillMethod = FillMethod::None;
  float _fillAmount = 1;
  bool _fillReversed = false;
};

}  // namespace shelvora
