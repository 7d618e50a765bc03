/*
 * Gathers pushes into a stored velocity as they come in; nothing here moves the object itself.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/body.h"

namespace shelvora {

REGISTER_COMPONENT(Rigidbody);

void Rigidbody::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _useGravity, _constraints, _mass, _linearDamping, _angularDamping, _friction, _bounce, _maxSpeed);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  _constraints = constraints;
  if (constraints == RigidbodyConstraints::FreezeAll) _velocity = _spin = Vec3(0);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (_constraints == RigidbodyConstraints::FreezeAll) return;
  // At 60 steps a second, a force of 120 on a mass of 2 adds 120 / 60 / 2 = 1 to the speed.
  if (mode == ForceMode::Force) force *= kPhysicsStepSeconds;
  if (mode != ForceMode::VelocityChange) force /= Mass();
  _velocity += force;
  _pushed = true;
}

float Rigidbody::Mass() const {
  // Keeps the division in AddForce finite when the mass field is zero.
  constexpr float kLeastMass = 1e-3f;
  return std::max(_mass, kLeastMass);
}

}  // namespace shelvora
