#include "engine/physics/body.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_math.h"

namespace shelvora {
namespace {

constexpr float kStaticFriction = 0.8f;
constexpr float kMostSpin = 15;
/// Bodies this near to one that moves or leaves may have been resting on it.
constexpr float kNeighbourGap = 0.1f;
/// How deep a body may dip into a wall; the solver needs some overlap to feel it.
constexpr float kWallDip = 0.05f;

// A pile left to itself would creep and roll for a long time. So a body that has lain on something for a while is
// braked, harder and harder, until it is still.
constexpr float kBrakeStartSeconds = 1.1f;
constexpr float kBrakeFullSeconds = 1.7f;
/// A body this fast is tumbling or falling, and its brake is released.
constexpr float kTumblingSpeed = 2.5f;

// A body is calm while it stays this near to one pose. Speeds would not tell: overlaps are undone without any.
constexpr float kCalmDistance = 0.04f;
constexpr float kCalmHalfAngleCosine = 0.9997f;

btVector3 Limited(const btVector3& vector, float most) {
  return vector.length2() > most * most ? vector.normalized() * most : vector;
}

struct Waker : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    static_cast<Body*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer())->Wake();
    return true;
  }
};

}  // namespace

Body::Body(btDiscreteDynamicsWorld& world, Ref<Collider> collider) : _world(world), _collider(collider) {}

Body::~Body() { Leave(); }

bool Body::IsWall() const { return _body && !_rigidbody && _shape->getShapeType() == BOX_SHAPE_PROXYTYPE; }

void Body::MatchComponents(Ref<PhysicsSettings> settings) {
  if (!_collider->IsRunning()) return Leave();
  if (!_rigidbody) _rigidbody = _collider->GetComponent<Rigidbody>();
  const Build wanted = WantedBuild(settings);
  if (_body && wanted == _build) return;
  Leave();
  _build = wanted;
  Enter();
}

Body::Build Body::WantedBuild(Ref<PhysicsSettings> settings) const {
  const Rigidbody* rigidbody = _rigidbody.Get();
  Build build{.scale = _collider->Scale(), .layer = _collider->Object()->Layer()};
  build.dynamic = rigidbody && rigidbody->IsRunning() && rigidbody->_constraints == RigidbodyConstraints::None;
  if (build.dynamic && rigidbody->_useGravity) {
    build.gravity = settings ? settings->Gravity() : PhysicsSettings::kDefaultGravity;
  }
  if (settings) build.collisionMask = settings->CollisionMask(build.layer);
  return build;
}

void Body::Enter() {
  _shape = _collider->MakeShape(Collider::Purpose::Collisions);
  _reach = _collider->Reach() * LargestMagnitude(_build.scale);

  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, _shape.get());
  info.m_startWorldTransform =
      btTransform(ToBullet(_collider->Object()->Rotation()), ToBullet(_collider->WorldCenter()));
  // Bullet multiplies the values of two bodies that touch, so a static one leaves the bounce to the other.
  info.m_friction = _rigidbody ? _rigidbody->_friction : kStaticFriction;
  info.m_restitution = _rigidbody ? _rigidbody->_bounce : 1;
  if (_build.dynamic) {
    info.m_mass = _rigidbody->Mass();
    _shape->calculateLocalInertia(info.m_mass, info.m_localInertia);
    info.m_linearDamping = _rigidbody->_linearDamping;
    info.m_angularDamping = _rigidbody->_angularDamping;
    info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = BT_LARGE_FLOAT;  // calm decides
  }

  _body = std::make_unique<btRigidBody>(info);
  _body->setUserPointer(this);
  _body->setFlags(BT_DISABLE_WORLD_GRAVITY);
  _body->setGravity(ToBullet(_build.gravity));
  if (_build.dynamic) {
    _body->setLinearVelocity(ToBullet(_rigidbody->_velocity));
    _body->setAngularVelocity(ToBullet(_rigidbody->_spin));
  }
  _world.addRigidBody(_body.get(), 1 << _build.layer, _build.collisionMask);
  WakeNeighbours();
  RememberPlace();
}

void Body::Leave() {
  if (!_body) return;
  WakeNeighbours();
  _world.removeRigidBody(_body.get());
  _body.reset();
  _shape.reset();
}

void Body::ReadScene(Walls walls) {
  if (!_body) return;
  if (_collider->Object()->WorldMatrix() != _matrix) Teleport(walls);
  if (_build.dynamic && std::exchange(_rigidbody->_pushed, false)) {
    _body->setLinearVelocity(Limited(ToBullet(_rigidbody->_velocity), _rigidbody->_maxSpeed));
    Wake();
  }
}

void Body::Teleport(Walls walls) {
  const Node& node = *_collider->Object();
  WakeNeighbours();
  _body->setCenterOfMassTransform(btTransform(ToBullet(node.Rotation()), ToBullet(_collider->WorldCenter())));
  const bool carried = node.Parent() == _parent && node.LocalPosition() == _localPosition;
  if (_build.dynamic && carried) StopAtWalls(_center, walls);
  _world.updateSingleAabb(_body.get());
  WakeNeighbours();
  Wake();
  RememberPlace();
}

void Body::WriteScene(Walls walls) {
  if (!_body || !_build.dynamic) return;
  _rigidbody->_sleeping = !_body->isActive();
  if (_rigidbody->_sleeping) {
    _rigidbody->_velocity = _rigidbody->_spin = Vec3(0);
    _supportedSeconds = 0;
    _supported = false;
    return;
  }

  StopAtWalls(_center, walls);
  Brake();
  StayAwakeUnlessCalm();
  _rigidbody->_velocity = FromBullet(_body->getLinearVelocity());
  _rigidbody->_spin = FromBullet(_body->getAngularVelocity());

  Node& node = *_collider->Object();
  const Quat rotation = FromBullet(_body->getOrientation());
  node.SetRotation(rotation);
  node.SetPosition(FromBullet(_body->getCenterOfMassPosition()) - rotation * (_collider->Center() * _build.scale));
  RememberPlace();
}

void Body::Wake() {
  if (!_build.dynamic) return;
  _body->activate();
  _supportedSeconds = 0;
}

void Body::WakeNeighbours() {
  const btBroadphaseProxy& bounds = *_body->getBroadphaseHandle();
  const btVector3 gap(kNeighbourGap, kNeighbourGap, kNeighbourGap);
  Waker waker;
  _world.getBroadphase()->aabbTest(bounds.m_aabbMin - gap, bounds.m_aabbMax + gap, waker);
}

void Body::RememberPlace() {
  const Node& node = *_collider->Object();
  _matrix = node.WorldMatrix();
  _localPosition = node.LocalPosition();
  _parent = node.Parent();
  _center = FromBullet(_body->getCenterOfMassPosition());
}

/// Where the way from `from` to the body's place leads into the face of a wall, the body slides along that face.
void Body::StopAtWalls(Vec3 from, Walls walls) {
  btTransform& pose = _body->getWorldTransform();
  for (const Body* wall : walls) {
    if ((_build.collisionMask & (1 << wall->_build.layer)) == 0) continue;
    const btTransform& wallPose = wall->_body->getWorldTransform();
    const btVector3 half = static_cast<const btBoxShape&>(*wall->_shape).getHalfExtentsWithMargin();
    const btVector3 start = wallPose.invXform(ToBullet(from));
    const btVector3 end = wallPose.invXform(pose.getOrigin());

    for (int axis = 0; axis < 3; ++axis) {
      const float side = start[axis] < 0 ? -1 : 1;
      const float startHeight = side * start[axis] - half[axis];
      const float endHeight = side * end[axis] - half[axis];
      if (startHeight <= 0 || endHeight >= std::min(startHeight, _reach)) continue;

      const btVector3 normal = wallPose.getBasis().getColumn(axis) * side;
      const btVector3 down = -normal * pose.getBasis();
      const float restingHeight = _shape->localGetSupportingVertex(down).dot(down);
      const float leastHeight = std::min(startHeight, std::max(restingHeight - kWallDip, restingHeight / 2));
      if (endHeight >= leastHeight) continue;

      const btVector3 crossing = start.lerp(end, (startHeight - leastHeight) / (startHeight - endHeight)).absolute();
      const int u = (axis + 1) % 3;
      const int v = (axis + 2) % 3;
      if (crossing[u] <= half[u] && crossing[v] <= half[v]) pose.getOrigin() += normal * (leastHeight - endHeight);
    }
  }
}

void Body::Brake() {
  float kept = 1;
  if (_body->getLinearVelocity().length() > kTumblingSpeed) {
    _supportedSeconds = std::min(_supportedSeconds, kBrakeStartSeconds);
  }
  if (std::exchange(_supported, false)) {
    _supportedSeconds += kPhysicsStepSeconds;
    kept -= glm::smoothstep(kBrakeStartSeconds, kBrakeFullSeconds, _supportedSeconds);
  }
  _body->setLinearVelocity(Limited(_body->getLinearVelocity() * kept, _rigidbody->_maxSpeed));
  _body->setAngularVelocity(Limited(_body->getAngularVelocity() * kept, kMostSpin));
  if (kept == 1) return;

  // The step's own movement is braked too, or gravity would still topple the body, in slow motion.
  const Vec3 center = glm::mix(_center, FromBullet(_body->getCenterOfMassPosition()), kept);
  const Quat rotation = glm::slerp(_collider->Object()->Rotation(), FromBullet(_body->getOrientation()), kept);
  _body->setCenterOfMassTransform(btTransform(ToBullet(rotation), ToBullet(center)));
}

void Body::StayAwakeUnlessCalm() {
  const Vec3 center = FromBullet(_body->getCenterOfMassPosition());
  const Quat rotation = FromBullet(_body->getOrientation());
  if (glm::distance(center, _calmCenter) > kCalmDistance ||
      std::abs(glm::dot(rotation, _calmRotation)) < kCalmHalfAngleCosine) {
    _calmCenter = center;
    _calmRotation = rotation;
    _body->activate();
  }
}

}  // namespace shelvora
