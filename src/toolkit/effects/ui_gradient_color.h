// Colours a graphic's vertices from a gradient that runs upwards or rightwards.
//
//     "UIGradientColor": {"GradientType": "Vertical", "Offset": 0, "gradient": {
//       "colorKeys": [{"time": 0, "value": "#FF9F3D"}, {"time": 1, "value": "#FFCF3F"}],
//       "alphaKeys": [{"time": 0, "value": 1}]}}
#pragma once

#include "engine/ui/mesh_effect.h"

namespace shelvora {

/// Keys are in the order of their times, from 0 to 1. Without any it is opaque white.
struct Gradient {
  template <class T>
  struct Key {
    void Fields(FieldList& fields) { ADD_FIELDS(fields, time, value); }

    float time = 0;
    T value{};
  };

  void Fields(FieldList& fields) { ADD_FIELDS(fields, colorKeys, alphaKeys); }
  Color Evaluate(float t) const;

  std::vector<Key<Color>> colorKeys;
  std::vector<Key<float>> alphaKeys;
};

enum class GradientAxis { Vertical, Horizontal };
ENUM_NAMES(GradientAxis, Vertical, Horizontal)

/// The vertices' own colours are not kept.
class UIGradientColor : public MeshEffect {
 public:
  void Fields(FieldList& fields) override;
  void ModifyMesh(UiMesh& mesh) override;

 private:
  GradientAxis _gradientType = GradientAxis::Vertical;
  float _offset = 0;
  Gradient _gradient;
};

}  // namespace shelvora
