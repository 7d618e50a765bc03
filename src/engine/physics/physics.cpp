#include "engine/physics/physics.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/body.h"
#include "engine/physics/bullet_math.h"

namespace shelvora {
namespace {

constexpr int kMostBodies = 4096;
/// Bodies farther out than this still collide, only at a higher cost.
constexpr float kWorldHalfSize = 1000;
/// After a long frame the physics falls behind rather than making the next frame long too.
constexpr int kMostStepsPerFrame = 3;
constexpr float kSecondsToFallAsleep = 0.25f;
/// A contact holds a body up when its normal points upwards by this much at least.
constexpr float kLeastSupportSlope = 0.2f;

class World {
 public:
  World();

  void Add(Ref<Collider> collider);
  void Advance(float seconds);
  const std::vector<std::unique_ptr<Body>>& Bodies() const { return _bodies; }

  Ref<PhysicsSettings> settings;

 private:
  void Step();
  void MarkSupportedBodies();

  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  /// Not Bullet's tree, which orders its nodes by their addresses and so plays out differently in each run.
  bt32BitAxisSweep3 _broadphase{ToBullet(Vec3(-kWorldHalfSize)), ToBullet(Vec3(kWorldHalfSize)), kMostBodies, nullptr,
                                /*disableRaycastAccelerator=*/true};
  btSequentialImpulseConstraintSolver _solver;
  btDiscreteDynamicsWorld _bullet{&_dispatcher, &_broadphase, &_solver, &_configuration};
  std::vector<std::unique_ptr<Body>> _bodies;
  float _owedSeconds = 0;
};

World::World() {
  gDeactivationTime = kSecondsToFallAsleep;
  _bullet.setForceUpdateAllAabbs(false);
  // Overlaps are undone by moving the bodies apart, which gives them no speed.
  btContactSolverInfo& solver = _bullet.getSolverInfo();
  solver.m_splitImpulse = true;
}

void World::Add(Ref<Collider> collider) {
  std::erase_if(_bodies, [](const auto& body) { return !body->GetCollider(); });
  if (std::ssize(_bodies) >= kMostBodies) throw std::runtime_error("too many colliders");
  _bodies.push_back(std::make_unique<Body>(_bullet, collider));
}

void World::Advance(float seconds) {
  // Rounding to the nearest step gives one step a frame even when the frames' times waver.
  _owedSeconds = std::min(_owedSeconds + seconds, kMostStepsPerFrame * kPhysicsStepSeconds);
  for (; _owedSeconds > kPhysicsStepSeconds / 2; _owedSeconds -= kPhysicsStepSeconds) Step();
}

void World::Step() {
  std::erase_if(_bodies, [](const auto& body) { return !body->GetCollider(); });
  std::vector<const Body*> walls;
  for (const auto& body : _bodies) {
    body->MatchComponents(settings && settings->IsRunning() ? settings : nullptr);
    if (!body->IsWall()) continue;
    body->ReadScene({});
    walls.push_back(body.get());
  }
  for (const auto& body : _bodies) body->ReadScene(walls);

  _bullet.stepSimulation(kPhysicsStepSeconds, 0);
  MarkSupportedBodies();
  for (const auto& body : _bodies) body->WriteScene(walls);
}

void World::MarkSupportedBodies() {
  for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& contacts = *_dispatcher.getManifoldByIndexInternal(i);
    if (contacts.getNumContacts() == 0) continue;
    const float slope = contacts.getContactPoint(0).m_normalWorldOnB.y();
    if (std::abs(slope) < kLeastSupportSlope) continue;
    const btCollisionObject* upper = slope > 0 ? contacts.getBody0() : contacts.getBody1();
    static_cast<Body*>(upper->getUserPointer())->MarkSupported();
  }
}

/// Made on first use.
std::unique_ptr<World> world;

World& TheWorld() {
  if (!world) world = std::make_unique<World>();
  return *world;
}

/// How far along the ray it enters the collider, if it does within `maxDistance`.
std::optional<float> Intersect(const Collider& collider, const Ray& ray, float maxDistance) {
  const Vec3 center = collider.WorldCenter();
  const float reach = collider.Reach() * LargestMagnitude(collider.Scale());
  const float nearest = std::clamp(glm::dot(center - ray.origin, ray.direction), 0.f, maxDistance);
  if (glm::distance(ray.origin + ray.direction * nearest, center) > reach) return std::nullopt;

  const std::unique_ptr<btConvexShape> shape = collider.MakeShape(Collider::Purpose::Rays);
  const float length = std::min(maxDistance, nearest + reach);
  const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.origin));
  const btTransform to(btQuaternion::getIdentity(), ToBullet(ray.origin + ray.direction * length));
  const btTransform pose(ToBullet(collider.Object()->Rotation()), ToBullet(center));
  btCollisionObject object;
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::rayTestSingle(from, to, &object, shape.get(), pose, result);
  return result.hasHit() ? std::optional(result.m_closestHitFraction * length) : std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(PhysicsSettings);

void PhysicsSettings::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _gravity, _ignore);
}

void PhysicsSettings::OnEnable() { Physics::Use(this); }

int PhysicsSettings::CollisionMask(int layer) const {
  int mask = kAllLayers;
  for (const Ignored& ignored : _ignore) {
    for (const int other : ignored.others) {
      if (ignored.layer == layer) mask &= ~(1 << other);
      if (other == layer) mask &= ~(1 << ignored.layer);
    }
  }
  return mask;
}

namespace Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask) {
  std::optional<RaycastHit> hit;
  for (const auto& body : TheWorld().Bodies()) {
    const Collider* collider = body->GetCollider().Get();
    if (!collider || !collider->IsRunning() || (layerMask & (1 << collider->Object()->Layer())) == 0) continue;
    if (const std::optional<float> distance = Intersect(*collider, ray, hit ? hit->distance : maxDistance)) {
      hit = RaycastHit{collider->Object(), ray.origin + ray.direction * *distance, *distance};
    }
  }
  return hit;
}

void Add(Ref<Collider> collider) { TheWorld().Add(collider); }

void Use(Ref<PhysicsSettings> settings) { TheWorld().settings = settings; }

void Step(float seconds) {
  if (world) world->Advance(seconds);
}

void Stop() { world.reset(); }

}  // namespace Physics
}  // namespace shelvora
