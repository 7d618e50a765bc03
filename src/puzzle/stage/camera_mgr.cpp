/*
 * Paints the background of the assigned camera in one configurable colour, once for each call of
 * Init.
 */
#include "puzzle/stage/camera_mgr.h"

#include "engine/render/camera.h"

namespace shelvora {

REGISTER_COMPONENT(CameraMgr);

void CameraMgr::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _useCamera, _transparentCubeColor);
}

void CameraMgr::Init() { _useCamera->SetClearColor(_transparentCubeColor); }

}  // namespace shelvora
