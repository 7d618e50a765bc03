/*
 * Draws a yellow debug rectangle each frame around what the camera on the same object shows at
 * depth _zValue.
 */
#include "toolkit/effects/draw_viewport.h"

#include "engine/render/debug_lines.h"
#include "toolkit/math/camera_extend.h"

namespace shelvora {
namespace {

constexpr Color kYellow{1, 1, 0, 1};

}  // namespace

REGISTER_COMPONENT(DrawViewport);

void DrawViewport::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _zValue);
}

void DrawViewport::OnUpdate() {
  // The points come row by row; the lines below take bottomRight before bottomLeft so that no side
  // becomes a diagonal.
  const auto [topLeft, topRight, bottomLeft, bottomRight] =
      CameraExtend::ViewportPoints(GetComponent<Camera>(), _zValue);
  DebugLines::Draw(topLeft, topRight, kYellow);
  DebugLines::Draw(topRight, bottomRight, kYellow);
  DebugLines::Draw(bottomRight, bottomLeft, kYellow);
  DebugLines::Draw(bottomLeft, topLeft, kYellow);
}

}  // namespace shelvora
