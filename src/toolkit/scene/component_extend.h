// One-line shortcuts on scene objects: placing, sizing, showing, finding, colouring and destroying them.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

namespace shelvora {

/// A parameter that takes a scene object or any component on it, by Ref or by pointer. Null throws.
class AnyObject {
 public:
  template <std::derived_from<Node> T>
  AnyObject(const Ref<T>& node) : _node(&*node), _given(node) {}
  template <std::derived_from<Component> T>
  AnyObject(const Ref<T>& component) : _node(component->Object().Get()), _given(component) {}
  template <std::derived_from<Owner> T>
  AnyObject(T* object) : AnyObject(Ref<T>(object)) {}

  Node* operator->() const { return _node; }
  /// The object or component itself.
  TweenTarget Given() const { return _given; }

 private:
  Node* _node;
  TweenTarget _given;
};

namespace ComponentExtend {

// Each of these keeps the coordinates that it does not name.

void SetLocPos(AnyObject self, float x, float y, float z);
void SetLocPos(AnyObject self, float x, float y);
void SetLocPos(AnyObject self, Vec2 vec2);
void SetLocPosX(AnyObject self, float x);
void SetLocPosY(AnyObject self, float y);
void SetLocPosZ(AnyObject self, float z);
/// Takes hundredths of a unit.
void Set3DLocPosX(AnyObject self, float x);
void SetPos(AnyObject self, float x, float y);
/// Along x and y.
void SetScale(AnyObject self, float v);
void SetScaleY(AnyObject self, float y);
void SetScale3(AnyObject self, float v);
void SetRotation(AnyObject self, float z);
void SetLocRotation(AnyObject self, float z);

/// Null when the object is no RectNode, for which the rest of this group throws.
Ref<RectNode> AsRT(AnyObject self);
shelvora::Rect Rect(AnyObject self);
void SetPivot(AnyObject self, float x, float y);
/// These four set the size delta.
void SetWidth(AnyObject self, float width);
void SetHeight(AnyObject self, float height);
void SetSize(AnyObject self, float width, float height);
void SetSize(AnyObject self, float size);
void SetAnchorPos(AnyObject self, float x, float y);
void SetAnchorPos(AnyObject self, Vec2 vec2);
void SetAnchorPosX(AnyObject self, float x);
void SetAnchorPosY(AnyObject self, float y);

void ShowSelf(AnyObject self);
void HideSelf(AnyObject self);
void SetActive(AnyObject self, bool active);
/// The object's own flag, whatever those above it say.
bool IsActive(AnyObject self);
/// Kills the tweens whose target is exactly what is given, and destroys its object.
void DestroySelf(AnyObject self);
void DestroysInChildren(AnyObject self);

std::vector<Ref<Node>> GetChildArray(AnyObject self);
Ref<Node> Find(AnyObject self, std::string_view name);
/// The names from the top of the tree down, joined by ".".
std::string GetFullName(AnyObject self);

template <class T>
Ref<T> GetC(AnyObject self) {
  return self->GetComponent<T>();
}

/// Both throw when there is no such object.
template <class T>
Ref<T> FindC(std::string_view path) {
  return GetC<T>(Scene::Find(path));
}

template <class T>
Ref<T> FindC(AnyObject self, std::string_view name) {
  return GetC<T>(self->Find(name));
}

template <class T>
bool IsNull(const Ref<T>& self) {
  return !self;
}

template <class T>
bool IsNoNull(const Ref<T>& self) {
  return !IsNull(self);
}

void SetAlpha(Ref<Graphic> self, float alpha);
/// From 0 to 255.
void SetAlpha(Ref<Graphic> self, int alpha);

// These reach the object and its active descendants.

void SetColors(AnyObject self, Color color);
/// Outlines count as shadows.
void SetShadowColors(AnyObject self, Color color);
void SetLayers(AnyObject self, int layer);
/// By a name of the table "Layers". Throws for any other.
void SetLayers(AnyObject self, const std::string& layerName);

float GetDistance(AnyObject one, AnyObject two);
/// The degrees from straight below the object to a point of the world, counter-clockwise: [0, 360).
float ToAngle(AnyObject self, Vec2 pos);
/// The point that the main camera shows in the same place, as far in front of it as the two differ in z.
Vec3 ConvertToWorld(Vec3 pos);
Vec3 ConvertToWorld(AnyObject self);
/// The point that the main camera shows where `camera` shows this one.
Vec3 CameraToUIPos(Vec3 pos, Ref<Camera> camera);
Vec3 CameraToUIPos(AnyObject self, Ref<Camera> camera);

}  // namespace ComponentExtend
}  // namespace shelvora
