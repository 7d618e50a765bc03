#include "toolkit/scene/component_extend.h"

#include "engine/tween/tweens.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/text/text.h"

namespace shelvora::ComponentExtend {
namespace {

enum Axis { kX, kY, kZ };

constexpr std::string_view kPreviewRoot = "Canvas (Environment).";

template <class Vector>
Vector With(Vector vector, Axis axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace

void SetLocPos(AnyObject self, float x, float y, float z) { self->SetLocalPosition({x, y, z}); }
void SetLocPos(AnyObject self, float x, float y) { SetLocPos(self, x, y, self->LocalPosition().z); }
void SetLocPos(AnyObject self, Vec2 vec2) { SetLocPos(self, vec2.x, vec2.y); }
void SetLocPosX(AnyObject self, float x) { self->SetLocalPosition(With(self->LocalPosition(), kX, x)); }
void SetLocPosY(AnyObject self, float y) { self->SetLocalPosition(With(self->LocalPosition(), kY, y)); }
void SetLocPosZ(AnyObject self, float z) { self->SetLocalPosition(With(self->LocalPosition(), kZ, z)); }
void Set3DLocPosX(AnyObject self, float x) { SetLocPosX(self, x / 100); }
void SetPos(AnyObject self, float x, float y) { self->SetPosition({x, y, self->Position().z}); }
void SetScale(AnyObject self, float v) { self->SetLocalScale({v, v, self->LocalScale().z}); }
void SetScaleY(AnyObject self, float y) { self->SetLocalScale(With(self->LocalScale(), kY, y)); }
void SetScale3(AnyObject self, float v) { self->SetLocalScale(Vec3(v)); }
void SetRotation(AnyObject self, float z) { self->SetEulerAngles(With(self->EulerAngles(), kZ, z)); }
void SetLocRotation(AnyObject self, float z) { self->SetLocalEulerAngles(With(self->LocalEulerAngles(), kZ, z)); }

Ref<RectNode> AsRT(AnyObject self) { return dynamic_cast<RectNode*>(self.operator->()); }
shelvora::Rect Rect(AnyObject self) { return AsRT(self)->LocalRect(); }
void SetPivot(AnyObject self, float x, float y) { AsRT(self)->SetPivot({x, y}); }
void SetWidth(AnyObject self, float width) { SetSize(self, width, AsRT(self)->SizeDelta().y); }
void SetHeight(AnyObject self, float height) { SetSize(self, AsRT(self)->SizeDelta().x, height); }
void SetSize(AnyObject self, float width, float height) { AsRT(self)->SetSizeDelta({width, height}); }
void SetSize(AnyObject self, float size) { SetSize(self, size, size); }
void SetAnchorPos(AnyObject self, float x, float y) { SetAnchorPos(self, {x, y}); }
void SetAnchorPos(AnyObject self, Vec2 vec2) { AsRT(self)->SetAnchoredPosition(vec2); }
void SetAnchorPosX(AnyObject self, float x) { SetAnchorPos(self, x, AsRT(self)->AnchoredPosition().y); }
void SetAnchorPosY(AnyObject self, float y) { SetAnchorPos(self, AsRT(self)->AnchoredPosition().x, y); }

void ShowSelf(AnyObject self) { self->SetActive(true); }
void HideSelf(AnyObject self) { self->SetActive(false); }
void SetActive(AnyObject self, bool active) { self->SetActive(active); }
bool IsActive(AnyObject self) { return self->IsActive(); }

void DestroySelf(AnyObject self) {
  Tweens::Kill(self.Given());
  self->Destroy();
}

void DestroysInChildren(AnyObject self) {
  for (const Ref<Node>& child : self->Children()) DestroySelf(child);
}

std::vector<Ref<Node>> GetChildArray(AnyObject self) { return self->Children(); }
Ref<Node> Find(AnyObject self, std::string_view name) { return self->Find(name); }

std::string GetFullName(AnyObject self) {
  std::string name = self->Name();
  for (Ref<Node> above = self->Parent(); above; above = above->Parent()) name.insert(0, above->Name() + '.');
  for (std::size_t at = 0; (at = name.find(kPreviewRoot, at)) != std::string::npos;)
    name.erase(at, kPreviewRoot.size());
  return name;
}

void SetAlpha(Ref<Graphic> self, float alpha) { self->SetAlpha(alpha); }
void SetAlpha(Ref<Graphic> self, int alpha) { self->SetAlpha(static_cast<float>(alpha) / 255); }

void SetColors(AnyObject self, Color color) {
  for (const Ref<Graphic>& graphic : self->GetComponentsInChildren<Graphic>()) graphic->SetColor(color);
}

void SetShadowColors(AnyObject self, Color color) {
  for (const Ref<Shadow>& shadow : self->GetComponentsInChildren<Shadow>()) shadow->SetEffectColor(color);
  for (const Ref<Text>& text : self->GetComponentsInChildren<Text>()) {
    text->SetOutlineColor(color);
    if (text->ShadowColor().a > 0) text->SetShadowColor(color);
  }
}

void SetLayers(AnyObject self, int layer) {
  self->SetLayer(layer);
  for (const Ref<Node>& child : self->Children()) {
    if (child->IsActive()) SetLayers(child, layer);
  }
}

void SetLayers(AnyObject self, const std::string& layerName) {
  const std::string path = "Layers";
  const Asset<TextAsset> table = Resources::Load<TextAsset>(path);
  const auto layers = FromJson<OrderedMap<std::string, int>>(table ? table->text : "{}", path);
  if (!layers.contains(layerName)) throw std::invalid_argument("no layer is named \"" + layerName + "\"");
  SetLayers(self, layers.at(layerName));
}

float GetDistance(AnyObject one, AnyObject two) { return glm::distance(one->Position(), two->Position()); }

float ToAngle(AnyObject self, Vec2 pos) {
  const Vec3 local = self->WorldToLocal({pos, 0});
  if (local.x == 0 && local.y == 0) return std::numeric_limits<float>::quiet_NaN();
  return std::fmod(glm::degrees(std::atan2(local.x, -local.y)) + 360, 360.f);
}

Vec3 ConvertToWorld(Vec3 pos) {
  const Ref<Camera> camera = Camera::Main();
  const float depth = std::abs(camera->Object()->Position().z - pos.z);
  return camera->ScreenToWorld(With(camera->WorldToScreen(pos), kZ, depth));
}

Vec3 ConvertToWorld(AnyObject self) { return ConvertToWorld(self->Position()); }

Vec3 CameraToUIPos(Vec3 pos, Ref<Camera> camera) {
  return Camera::Main()->ViewportToWorld(camera->WorldToViewport(pos));
}

Vec3 CameraToUIPos(AnyObject self, Ref<Camera> camera) { return CameraToUIPos(self->Position(), camera); }

}  // namespace shelvora::ComponentExtend
