// The physics world: every running collider, stepped at a fixed 60 Hz before the components' updates.
//
// The scene has the last word. Whatever changes a node's transform, or its parent's, teleports the body and wakes
// what it touched. Only a static box stops a body that its parent carries along, so a pile cannot be turned
// through the floor.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace shelvora {

class Collider;

inline constexpr int kAllLayers = -1;

struct RaycastHit {
  /// The object that carries the collider.
  Ref<Node> node;
  Vec3 point{0};
  float distance = 0;
};

/// The laws of a scene; without one, the defaults below hold.
///     "PhysicsSettings": {"gravity": [0, -30, 0], "ignore": [{"layer": 8, "others": [0, 7, 8]}]}
class PhysicsSettings : public Component {
 public:
  /// Stronger than the Earth's, or things two units across would seem to float down.
  static constexpr Vec3 kDefaultGravity{0, -30, 0};

  void Fields(FieldList& fields) override;

  Vec3 Gravity() const { return _gravity; }
  /// The mask of the layers that `layer` collides with.
  int CollisionMask(int layer) const;

 private:
  /// Layers that pass through each other.
  struct Ignored {
    int layer = 0;
    std::vector<int> others;

    void Fields(FieldList& fields) { ADD_FIELDS(fields, layer, others); }
  };

  void OnEnable() override;

  Vec3 _gravity = kDefaultGravity;
  std::vector<Ignored> _ignore;
};

namespace Physics {

/// The nearest collider along the ray whose layer is in the mask, with all objects where they are right now.
/// Asking changes nothing.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask = kAllLayers);

// For the engine.
void Add(Ref<Collider> collider);
void Use(Ref<PhysicsSettings> settings);
void Step(float seconds);
void Stop();

}  // namespace Physics
}  // namespace shelvora
