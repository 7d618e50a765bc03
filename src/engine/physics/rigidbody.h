// The component that lets the physics move an object.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

enum class RigidbodyConstraints { None, FreezeAll };
ENUM_NAMES(RigidbodyConstraints, None, FreezeAll)

enum class ForceMode {
  /// Acts for one step of the physics.
  Force,
  Impulse,
  /// An impulse that takes no account of the mass.
  VelocityChange,
};

/// Needs one collider, on the same object; that collider's centre is the centre of mass.
class Rigidbody : public Component {
 public:
  void Fields(FieldList& fields) override;

  void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
  /// A frozen body loses its speed and follows its node exactly. Others still rest on it.
  void SetConstraints(RigidbodyConstraints constraints);

  /// Does nothing to a frozen body.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  bool IsSleeping() const { return _sleeping; }

 private:
  friend class Body;

  float Mass() const;

  bool _useGravity = true;
  RigidbodyConstraints _constraints = RigidbodyConstraints::None;
  float _mass = 1;
  /// The shares of speed and of spin that are lost in a second, from 0 to 1.
  float _linearDamping = 0.05f;
  float _angularDamping = 0.8f;
  float _friction = 0.6f;
  float _bounce = 0;
  float _maxSpeed = 30;

  Vec3 _velocity{0};
  Vec3 _spin{0};
  bool _pushed = false;
  bool _sleeping = false;
};

}  // namespace shelvora
