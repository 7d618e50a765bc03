// A collider's counterpart in Bullet's world. Only the physics itself includes this.
#pragma once

#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

class btDiscreteDynamicsWorld;
class btRigidBody;

namespace shelvora {

inline constexpr float kPhysicsStepSeconds = 1.f / 60;

class Body {
 public:
  /// The static boxes, which no body's centre may cross.
  using Walls = std::span<const Body* const>;

  Body(btDiscreteDynamicsWorld& world, Ref<Collider> collider);
  Body(const Body&) = delete;
  ~Body();

  Ref<Collider> GetCollider() const { return _collider; }
  bool IsWall() const;

  /// Enters, leaves or re-enters the world, as the components now ask.
  void MatchComponents(Ref<PhysicsSettings> settings);
  /// Takes over what the game has done to the object since the last step.
  void ReadScene(Walls walls);
  /// In this step something holds the body up.
  void MarkSupported() { _supported = true; }
  /// Finishes a step, and moves the object to where the step has left the body.
  void WriteScene(Walls walls);
  void Wake();

 private:
  /// All that Bullet's body is built from.
  struct Build {
    bool dynamic = false;
    Vec3 scale{1};
    Vec3 gravity{0};
    int layer = 0;
    int collisionMask = kAllLayers;

    bool operator==(const Build&) const = default;
  };

  Build WantedBuild(Ref<PhysicsSettings> settings) const;
  void Enter();
  void Leave();
  void Teleport(Walls walls);
  void WakeNeighbours();
  void RememberPlace();
  void StopAtWalls(Vec3 from, Walls walls);
  void Brake();
  void StayAwakeUnlessCalm();

  btDiscreteDynamicsWorld& _world;
  Ref<Collider> _collider;
  Ref<Rigidbody> _rigidbody;
  Build _build;
  float _reach = 0;
  /// Both are null while the body is out of the world.
  std::unique_ptr<btConvexShape> _shape;
  std::unique_ptr<btRigidBody> _body;

  // Where the object was when body and scene last agreed.
  Mat4 _matrix{1};
  Vec3 _localPosition{0};
  Ref<Node> _parent;
  Vec3 _center{0};

  bool _supported = false;
  float _supportedSeconds = 0;
  // The pose near which the body has stayed while its time to fall asleep runs.
  Vec3 _calmCenter{0};
  Quat _calmRotation = kNoRotation;
};

}  // namespace shelvora
