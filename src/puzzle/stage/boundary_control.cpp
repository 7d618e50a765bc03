#include "puzzle/stage/boundary_control.h"

#include "engine/render/camera.h"
#include "framework/scene_mgr.h"

namespace shelvora {
namespace {

void MoveAlong(Node& wall, float Vec3::*axis, float to) {
  Vec3 position = wall.Position();
  position.*axis = to;
  wall.SetPosition(position);
}

}  // namespace

REGISTER_COMPONENT(BoundaryControl);

void BoundaryControl::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _leftWallTf, _rightWallTf, _forwardWallTf, _createForwardBoundaryOffset, _createBackBoundaryOffset,
             _createLeftBoundaryOffset, _createRightBoundaryOffset, _createUpBoundary, _createDownBoundary,
             _correctUpBoundary, _correctDownBoundary);
}

void BoundaryControl::Init(Ref<Camera> gameCamera, Ref<RectNode> gameRect, bool isHasShape) {
  const float depth = 2 * gameCamera->Object()->Position().y * std::tan(glm::radians(gameCamera->FieldOfView()) / 2);
  const float halfWidth = depth * gameCamera->Aspect() / 2;
  const float groundPerUnit = depth / SceneMgr::info.height;
  const float middle = gameRect->LocalPosition().y;
  const float halfHeight = gameRect->Size().y / 2;

  _correctBox = {.left = -halfWidth,
                 .right = halfWidth,
                 .back = (middle - halfHeight) * groundPerUnit,
                 .forward = (middle + halfHeight) * groundPerUnit,
                 .down = _correctDownBoundary,
                 .up = _correctUpBoundary};
  _createBox = {.left = _correctBox.left + _createLeftBoundaryOffset,
                .right = _correctBox.right + _createRightBoundaryOffset,
                .back = _correctBox.back + _createBackBoundaryOffset,
                .forward = _correctBox.forward + _createForwardBoundaryOffset,
                .down = _createDownBoundary,
                .up = _createUpBoundary};
  PlaceWalls(isHasShape);
}

void BoundaryControl::PlaceWalls(bool isHasShape) const {
  MoveAlong(*_leftWallTf, &Vec3::x, _correctBox.left);
  MoveAlong(*_rightWallTf, &Vec3::x, _correctBox.right);
  MoveAlong(*_forwardWallTf, &Vec3::z, _correctBox.forward);
  if (!isHasShape) return;
  for (const Ref<Node>& wall : {_leftWallTf, _rightWallTf, _forwardWallTf}) wall->SetLocalRotation(kNoRotation);
}

}  // namespace shelvora
