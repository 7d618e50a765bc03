#include "engine/physics/collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/hull.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh/mesh.h"

namespace shelvora {
namespace {

/// A shape scaled to nothing would have no inertia.
constexpr float kLeastHalfSize = 0.01f;

/// Bullet bounds a hull by its turned box, which in a pile makes many more pairs to test than exact bounds do.
class TightHullShape : public btConvexHullShape {
 public:
  using btConvexHullShape::btConvexHullShape;

  void getAabb(const btTransform& pose, btVector3& min, btVector3& max) const override { getAabbSlow(pose, min, max); }
};

}  // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(ConvexCollider);

void Collider::OnCreate() { Physics::Add(this); }

void BoxCollider::Fields(FieldList& fields) {
  Collider::Fields(fields);
  ADD_FIELDS(fields, _center, _size);
}

std::unique_ptr<btConvexShape> BoxCollider::MakeShape(Purpose) const {
  return std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(_size * Scale()) / 2.f, kLeastHalfSize)));
}

void ConvexCollider::Fields(FieldList& fields) {
  Collider::Fields(fields);
  ADD_FIELDS(fields, _mesh, _follow);
}

void ConvexCollider::OnCreate() {
  if (!_mesh) throw std::runtime_error("a convex collider needs a mesh");
  _hull = Hull::Of(_mesh);
  Collider::OnCreate();
}

Vec3 ConvexCollider::Center() const { return _hull->center; }

float ConvexCollider::Reach() const { return _hull->reach; }

std::unique_ptr<btConvexShape> ConvexCollider::MakeShape(Purpose purpose) const {
  const std::vector<Vec3>& points = purpose == Purpose::Rays ? _hull->fine : _hull->coarse;
  auto shape = std::make_unique<TightHullShape>(&points[0].x, static_cast<int>(points.size()), sizeof(Vec3));
  shape->setLocalScaling(ToBullet(Scale()));
  return shape;
}

}  // namespace shelvora
