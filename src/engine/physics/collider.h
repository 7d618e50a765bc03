// Colliders: the shapes that bodies bump into and rays hit. One without a Rigidbody on its object is static: it
// stays where the scene puts it. All follow their object's scale.
#pragma once

#include "engine/assets/resources.h"
#include "engine/scene/component.h"

class btConvexShape;

namespace shelvora {

class Mesh;
struct Hull;

class Collider : public Component {
 public:
  enum class Purpose { Collisions, Rays };

  /// In the object's space, before Scale().
  virtual Vec3 Center() const = 0;
  /// The radius of a sphere about the centre that holds the whole shape, before Scale().
  virtual float Reach() const = 0;
  /// What the shape is scaled by on top of its object's transform.
  virtual Vec3 OwnScale() const { return Vec3(1); }
  Vec3 Scale() const { return Object()->WorldScale() * OwnScale(); }
  Vec3 WorldCenter() const { return Object()->LocalToWorld(Center() * OwnScale()); }
  /// The shape about its centre, at the current Scale().
  virtual std::unique_ptr<btConvexShape> MakeShape(Purpose purpose) const = 0;

 protected:
  void OnCreate() override;
};

class BoxCollider : public Collider {
 public:
  void Fields(FieldList& fields) override;
  Vec3 Center() const override { return _center; }
  float Reach() const override { return glm::length(_size) / 2; }
  std::unique_ptr<btConvexShape> MakeShape(Purpose purpose) const override;

 private:
  Vec3 _center{0};
  Vec3 _size{1};
};

/// The convex hull of "mesh". It takes on the local scale of the child "follow", if there is one, and so is
/// mirrored with the model that the child shows.
class ConvexCollider : public Collider {
 public:
  void Fields(FieldList& fields) override;
  Vec3 Center() const override;
  float Reach() const override;
  Vec3 OwnScale() const override { return _follow ? _follow->LocalScale() : Vec3(1); }
  std::unique_ptr<btConvexShape> MakeShape(Purpose purpose) const override;

 private:
  void OnCreate() override;

  Asset<Mesh> _mesh;
  Ref<Node> _follow;
  std::shared_ptr<const Hull> _hull;
};

}  // namespace shelvora
