/*
 * Fits canvases to the screen, draws their object trees and finds what lies under a point. Drawing
 * and hit-testing share Walk, which passes a state of alpha, clip and raycast blocking down the
 * tree, narrowed at each node by its running filters. Both therefore see the same order and the
 * same limits. A nested canvas takes its camera and scale from the outermost one but is walked by
 * itself. Running canvases are kept in a list that OnEnable and OnDisable maintain.
 */
#include "engine/ui/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/device/screen.h"

namespace shelvora {
namespace {

std::vector<Ref<Canvas>> runningCanvases;

template <class T, class Visit>
void ForEachRunning(const Node& node, Visit visit) {
  for (const auto& component : node.Components()) {
    if (!component->IsRunning()) continue;
    if (T* match = dynamic_cast<T*>(component.get())) visit(*match);
  }
}

void Narrow(const Node& node, CanvasState& state) {
  ForEachRunning<CanvasFilter>(node, [&](const CanvasFilter& filter) { filter.Narrow(state); });
}

// A running nested canvas is left out of the outer walk, because it makes its own. Once disabled
// it is no longer in the list, and its objects are walked with the outer canvas.
bool StartsCanvas(const Node& node) {
  return std::ranges::any_of(runningCanvases, [&](const Ref<Canvas>& canvas) { return canvas->Object() == &node; });
}

/// Visits the active objects of one canvas in drawing order. A visit that answers false skips the children.
template <class Visit>
void Walk(Node& node, const CanvasState& state, const Visit& visit) {
  if (!visit(node, state)) return;
  for (int i = 0; i < node.ChildCount(); ++i) {
    Node& child = *node.Child(i);
    if (!child.IsActive() || StartsCanvas(child)) continue;
    // Each child narrows its own copy, so a filter on one does not affect its siblings.
    CanvasState narrowed = state;
    Narrow(child, narrowed);
    Walk(child, narrowed, visit);
  }
}

Mat4 LocalToScreen(const Node& node) {
  const Ref<Canvas> canvas = Canvas::Of(node);
  return canvas ? canvas->WorldToScreen() * node.WorldMatrix() : node.WorldMatrix();
}

// Inverts only the two flat axes and the shift. A node scaled to nothing or seen edge-on has no
// inverse, so there is no answer and it cannot be hit.
std::optional<Vec2> Unproject(const Mat4& localToScreen, Vec2 point) {
  const glm::mat2 axes(localToScreen);
  if (std::abs(glm::determinant(axes)) < 1e-8f) return std::nullopt;
  return glm::inverse(axes) * (point - Vec2(localToScreen[3]));
}

}  // namespace

REGISTER_COMPONENT(CanvasScaler);
REGISTER_COMPONENT(Canvas);

void CanvasScaler::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _referenceResolution);
}

float CanvasScaler::PixelsPerUnit() const {
  const Vec2 ratio = Screen::Size() / _referenceResolution;
  // The smaller ratio lets the whole reference area fit. A 1920x1080 screen with a 960x600
  // reference has ratios of 2 and 1.8, and takes 1.8.
  return std::min(ratio.x, ratio.y);
}

std::vector<Ref<Canvas>> Canvas::All() {
  std::vector<Ref<Canvas>> canvases;
  for (const Ref<Camera>& camera : Camera::All()) {
    for (const Ref<Overlay>& overlay : camera->Overlays()) {
      const Ref<Canvas> canvas = overlay.As<Canvas>();
      if (canvas && canvas->IsRunning()) canvases.push_back(canvas);
    }
  }
  // Canvases found through cameras come first and keep their overlay order. Only those after this
  // mark, which have no camera, are sorted, and equal sorting orders stay in the order of
  // enabling.
  const auto withCamera = std::ssize(canvases);
  std::ranges::copy_if(runningCanvases, std::back_inserter(canvases),
                       [](const Ref<Canvas>& canvas) { return !canvas->WorldCamera(); });
  std::ranges::stable_sort(canvases.begin() + withCamera, canvases.end(), {}, &Canvas::SortingOrder);
  return canvases;
}

Ref<Canvas> Canvas::Of(const Node& node) { return node.GetComponentInParent<Canvas>(); }

// Works from the root down, so that filters above the canvas count too, outer ones before inner.
CanvasState Canvas::StateOf(const Node& node) {
  CanvasState state = node.Parent() ? StateOf(*node.Parent()) : CanvasState();
  Narrow(node, state);
  return state;
}

void Canvas::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _camera, _sortingOrder, _planeDistance);
}

Ref<Camera> Canvas::WorldCamera() const {
  const Ref<Canvas> outer = Outer();
  return outer ? outer->WorldCamera() : _camera;
}

float Canvas::PixelsPerUnit() const {
  if (const Ref<Canvas> outer = Outer()) return outer->PixelsPerUnit();
  const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
  return scaler ? scaler->PixelsPerUnit() : 1;
}

Mat4 Canvas::WorldToScreen() const {
  const Ref<Camera> camera = WorldCamera();
  if (!camera) return Mat4(1);
  const Vec2 half = Screen::Size() / 2.f;
  const Mat4 centred = glm::translate(Mat4(1), Vec3(half, 0));
  // Half the screen's height covers the camera's orthographic size: at 1080 pixels and a size of
  // 5, one world unit is 540 / 5 = 108 pixels. The shift puts the centre of the view in the middle
  // of the screen. Without a camera, world units are pixels already.
  return glm::scale(centred, Vec3(half.y / camera->OrthographicSize())) * camera->ViewMatrix();
}

Ref<Node> Canvas::Raycast(Vec2 point) const {
  const Mat4 worldToScreen = WorldToScreen();
  Ref<Node> topmost;
  Walk(*Object(), StateOf(*Object()), [&](Node& node, const CanvasState& state) {
    if (!state.blocksRaycasts || (state.clip && !state.clip->Contains(point))) return false;
    ForEachRunning<HitArea>(node, [&](const HitArea& area) {
      const std::optional<Vec2> local = Unproject(worldToScreen * node.WorldMatrix(), point);
      // The walk follows drawing order, so a later hit lies on top and replaces the earlier one.
      if (local && area.IsHit(*local)) topmost = &node;
    });
    return true;
  });
  return topmost;
}

void Canvas::DrawOverlay(DrawList& list) {
  if (!IsRunning()) return;
  Walk(*Object(), StateOf(*Object()), [&](const Node& node, const CanvasState& state) {
    // A node that is fully transparent or clipped to nothing is skipped with all its children.
    if (state.alpha <= 0 || (state.clip && state.clip->size.x * state.clip->size.y <= 0)) return false;
    ForEachRunning<CanvasDrawable>(
        node, [&](CanvasDrawable& drawable) { drawable.DrawOnCanvas(list, state.alpha, state.clip); });
    return true;
  });
}

void Canvas::OnCreate() {
  if (const Ref<Camera> camera = WorldCamera()) camera->AddOverlay({this, Life()});
  FitToScreen();
}

void Canvas::OnEnable() { runningCanvases.emplace_back(this); }
void Canvas::OnDisable() { std::erase(runningCanvases, this); }

Ref<Canvas> Canvas::Outer() const {
  const Ref<Node> parent = Object()->Parent();
  return parent ? Of(*parent) : nullptr;
}

void Canvas::FitToScreen() {
  // A nested canvas keeps its own rectangle; only the outermost one follows the screen.
  if (Outer()) return;
  RectNode& rect = RectOf(*this);
  const Vec2 size = Screen::Size() / PixelsPerUnit();
  // With a camera, the canvas is scaled to fill the view's height. At 1080 pixels and 1.8 pixels
  // per unit it is 600 units high, and a camera size of 5 shows 10 world units, so the scale is 10
  // / 600.
  const Vec3 scale(_camera ? 2 * _camera->OrthographicSize() / size.y : PixelsPerUnit());
  const Vec3 centre = _camera ? _camera->ViewportToWorld({0.5f, 0.5f, _planeDistance}) : Vec3(Screen::Size() / 2.f, 0);
  const Quat rotation = _camera ? _camera->Object()->Rotation() : kNoRotation;
  // Each change makes the whole tree work out its matrices again.
  if (rect.Size() != size) rect.SetSize(size);
  if (rect.LocalScale() != scale) rect.SetLocalScale(scale);
  if (rect.Rotation() != rotation) rect.SetRotation(rotation);
  if (rect.Position() != centre) rect.SetPosition(centre);
}

Rect ScreenRect(const RectNode& node) {
  const Mat4 toScreen = LocalToScreen(node);
  const Rect local = node.LocalRect();
  const Vec2 centre(toScreen * Vec4(local.Center(), 0, 1));
  // Adds up what both sides cover on each screen axis, which gives the upright box around a turned
  // rectangle. A 4x2 rectangle turned by 90 degrees yields 2x4.
  const Vec2 size = glm::abs(Vec2(toScreen[0]) * local.size.x) + glm::abs(Vec2(toScreen[1]) * local.size.y);
  return {centre - size / 2.f, size};
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 point) { return Unproject(LocalToScreen(node), point); }

// Throws when the component's object is a plain node without a rectangle.
RectNode& RectOf(const Component& component) {
  auto* rect = dynamic_cast<RectNode*>(component.Object().Get());
  if (!rect) throw std::logic_error(component.Object()->Path() + " needs a rectangle: give it a size or an anchor");
  return *rect;
}

}  // namespace shelvora
