/*
 * Works out which part of the ground the camera shows in the game's rectangle and moves three
 * walls to its edges. Init must run before the side, back and forward boundaries are read, as they
 * all rest on the three numbers that it sets.
 */
#include "puzzle/stage/boundary_control.h"

#include "engine/render/camera.h"
#include "framework/views/scene_mgr.h"

namespace shelvora {
namespace {

// Changes one coordinate, picked by the member pointer, and keeps the other two.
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
  // The depth of ground in view: from a height of 10 with a field of view of 90 degrees, 2 * 10 *
  // tan(45°) = 20.
  const float depth = 2 * gameCamera->Object()->Position().y * std::tan(glm::radians(gameCamera->FieldOfView()) / 2);
  const float groundPerUnit = depth / SceneMgr::info.height;
  const float middle = gameRect->LocalPosition().y;
  const float halfHeight = gameRect->Size().y / 2;

  _halfWidth = depth * gameCamera->Aspect() / 2;
  // With a depth of 20 and a screen height of 2000, a unit of the rectangle is 0.01 of ground, so
  // a middle of 100 and a half height of 600 give -5 here and 7 for the forward edge.
  _back = (middle - halfHeight) * groundPerUnit;
  _forward = (middle + halfHeight) * groundPerUnit;
  PlaceWalls(isHasShape);
}

void BoundaryControl::PlaceWalls(bool isHasShape) const {
  MoveAlong(*_leftWallTf, &Vec3::x, CorrectLeftBoundary());
  MoveAlong(*_rightWallTf, &Vec3::x, CorrectRightBoundary());
  MoveAlong(*_forwardWallTf, &Vec3::z, CorrectForwardBoundary());
  if (!isHasShape) return;
  for (const Ref<Node>& wall : {_leftWallTf, _rightWallTf, _forwardWallTf}) wall->SetLocalRotation(kNoRotation);
}

}  // namespace shelvora
