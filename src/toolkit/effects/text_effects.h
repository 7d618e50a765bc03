// Mesh effects for texts.
//
//     "TextVerticalGradientTwoColor": {"colorTop": "#FF0000", "colorBottom": "#00FF00"}
//     "CircleText": {"radius": 100, "spaceCoff": 1}
#pragma once

#include "engine/ui/mesh_effect.h"

namespace shelvora {

/// Gives the top edge of each glyph one colour and its bottom edge another.
class TextVerticalGradientTwoColor : public MeshEffect {
 public:
  void Fields(FieldList& fields) override;
  void ModifyMesh(UiMesh& mesh) override;

 private:
  Color _colorTop{1, 0, 0, 1};
  Color _colorBottom{0, 1, 0, 1};
};

/// Bends a line over the top of a circle about the object's origin. `spaceCoff` spreads the glyphs along it.
class CircleText : public MeshEffect {
 public:
  void Fields(FieldList& fields) override;
  void ModifyMesh(UiMesh& mesh) override;

 private:
  int _radius = 100;
  float _spaceCoff = 1;
};

}  // namespace shelvora
