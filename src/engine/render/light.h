// The scene's light and fog.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

/// The defaults suit a camera that looks down on the pile.
struct Lighting {
  void Fields(FieldList& fields) { ADD_FIELDS(fields, color, intensity, skyColor, groundColor, shadowColor); }

  /// The way the light travels.
  Vec3 direction = FromEuler({58, 145, 0}) * kForward;
  Color color{1, 0.97f, 0.9f};
  float intensity = 0.68f;
  /// The ambient light on what faces up, and on what faces down.
  Color skyColor{0.74f, 0.75f, 0.79f};
  Color groundColor{0.5f, 0.42f, 0.42f};
  /// What full shadow multiplies by; alpha is its strength.
  Color shadowColor{0.36f, 0.22f, 0.24f, 0.6f};
};

/// The key light, which shines along its object's forward direction. Its fields are those of Lighting.
class Light : public Component {
 public:
  /// That of the light that was enabled last, or the defaults when none runs.
  static Lighting Current();

  void Fields(FieldList& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Lighting _lighting;
};

/// Meshes fade to the colour between the two distances in front of the camera, unless their material opts out.
struct Fog {
  /// None switches the fog off. It stays as set when another scene is loaded.
  static void Set(std::optional<Fog> fog);
  static std::optional<Fog> Current();

  Color color = kBlack;
  float start = 0;
  float end = 1;
};

}  // namespace shelvora
