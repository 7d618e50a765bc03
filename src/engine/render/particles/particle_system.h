// Particle effects: pictures that are thrown out, drift and fade.
//
//     "ParticleSystem": {"texture": "Effects/Sparkle", "material": "Materials/Additive", "bursts": [{"count": 12}],
//       "lifetime": [0.4, 0.7], "speed": [2, 4], "size": [0.3, 0.5], "drag": 3, "alphaOverLife": [1, 1, 0]}
//
// On a RectNode the canvas draws them, and lengths are UI units. Elsewhere they face the camera and lie over the
// meshes. They move and scale with their object unless "worldSpace" is set.
#pragma once

#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh/material.h"
#include "engine/scene/component.h"

namespace shelvora {

/// Each particle gets a value between the two. Written as [min, max] or as one number.
struct FloatRange {
  float min = 0;
  float max = 0;
};

template <>
struct Codec<FloatRange> {
  static void Read(FloatRange& range, const JsonIn& in);
};

/// Where particles start and which way they leave, in the object's space.
enum class ParticleShape {
  Circle,  ///< Within `radius` in the xy plane, outwards.
  Ring,    ///< On the rim of that circle, outwards; a negative speed draws them in.
  Cone,    ///< Within `radius` along x; up, or up to `angle` degrees to either side.
  Box,     ///< Within `box`; they leave like those of a cone.
};
ENUM_NAMES(ParticleShape, Circle, Ring, Cone, Box)

/// The template fields of a particle system. Times are seconds and angles degrees.
struct ParticleSettings {
  struct Burst {
    void Fields(FieldList& fields) { ADD_FIELDS(fields, time, count); }

    float time = 0;
    int count = 0;
  };

  void Fields(FieldList& fields);

  Asset<Texture> texture;
  Asset<Material> material;
  bool playOnEnable = true;
  bool worldSpace = false;

  bool emission = true;
  float duration = 1;
  bool loop = false;
  float delay = 0;
  float rate = 0;  ///< Particles a second.
  std::vector<Burst> bursts;

  ParticleShape shape = ParticleShape::Circle;
  float radius = 0;
  float angle = 0;
  Vec3 box{0};

  FloatRange lifetime{1, 1};
  FloatRange speed;
  FloatRange size{1, 1};  ///< The width; the height keeps the texture's proportions.
  FloatRange rotation;
  FloatRange spin;
  std::vector<Color> colors;  ///< Each particle takes one. White unless given.
  Vec3 gravity{0};            ///< An acceleration, in the object's space.
  float drag = 0;
  /// Factors at even steps from birth to death.
  std::vector<float> sizeOverLife;
  std::vector<float> alphaOverLife;
};

class ParticleSystem : public Component, public CanvasDrawable {
 public:
  /// The running systems that no canvas draws.
  static const std::vector<Ref<ParticleSystem>>& AllInWorld();

  void Fields(FieldList& fields) override;

  const ParticleSettings& Settings() const { return _settings; }
  ParticleSettings& Settings() { return _settings; }

  /// Goes on after a pause. Otherwise emission starts from the beginning, unless it is under way.
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  /// Ends the emission; the particles live out their time.
  void Stop(bool withChildren = true);
  /// Not paused, and emitting or with particles left.
  bool IsPlaying() const { return !_paused && (_emitting || !_particles.empty()); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  /// `view` is the rotation of the camera that the particles face.
  void DrawInWorld(DrawList& list, Quat view) const;
  void DrawOnCanvas(DrawList& list, float alpha, const std::optional<Rect>& clip) override;

 private:
  struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    Color color;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  std::vector<Ref<ParticleSystem>> Family(bool withChildren);
  void Move(float seconds);
  void AdvanceEmission(float seconds);
  void Emit(int count);
  Ray PickStart();
  float Pick(FloatRange range) { return range.min + (range.max - range.min) * _random.Range(0.f, 1.f); }
  void Draw(DrawList& list, Quat facing, float alpha, const std::optional<Rect>& clip) const;

  ParticleSettings _settings;
  RandomStream _random;
  std::vector<Particle> _particles;
  bool _emitting = false;
  bool _paused = false;
  float _time = 0;  // in this round of the emission; negative during the delay
  float _owed = 0;  // the fraction of a particle that the rate has not yet made whole
};

}  // namespace shelvora
