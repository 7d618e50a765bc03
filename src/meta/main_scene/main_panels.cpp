/*
 * Turns the panels' hooks into events for the main scene and the room. PanelAwake and PanelDispose
 * form a pair, the second taking back what the first asked for. The base registers the hooks as
 * handlers, so a derived Fields has to call its base to keep them.
 */
#include "meta/main_scene/main_panels.h"

#include "data/config/constants.h"
#include "data/records/db.h"
#include "framework/events/event_mgr.h"
#include "meta/main_scene/main_scene_view.h"
#include "meta/rooms/collect_scroll_view.h"
#include "meta/rooms/room_parts_control.h"

namespace shelvora {
namespace {

constexpr float kDimmedAlpha = 0.8f;

}  // namespace

REGISTER_COMPONENT(CollectPanelView);
REGISTER_COMPONENT(RoomPanelView);
REGISTER_COMPONENT(SettingPanelView);
REGISTER_COMPONENT(StorePanelView);

void BaseMainPanel::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_HANDLER(fields, PanelAwake);
  ADD_HANDLER(fields, PanelStart);
  ADD_HANDLER(fields, PanelDispose);
}

void DimmingMainPanel::PanelAwake() { EventMgr::EmitC<MainSceneView>(MainSceneView::kSetMaskAlpha, kDimmedAlpha); }

// The mask has a single alpha and the last event wins, so when one dimming panel follows another,
// the old one must be disposed before the new one awakes.
void DimmingMainPanel::PanelDispose() { EventMgr::EmitC<MainSceneView>(MainSceneView::kSetMaskAlpha, 0.f); }

void RoomPanelView::PanelAwake() { EventMgr::EmitC<RoomPartsControl>(RoomPartsControl::kActiveTouchBtn, true); }

void RoomPanelView::PanelStart() {
  // At the unlock level itself the tutorial is already requested.
  if (DB::User().MaxLv() < base_const::UnlockRoomDesignTutorialsLevel) return;
  EventMgr::EmitC<MainSceneView>(MainSceneView::kEventTutorials, "RoomDesignTutorials");
}

void RoomPanelView::PanelDispose() { EventMgr::EmitC<RoomPartsControl>(RoomPartsControl::kActiveTouchBtn, false); }

void CollectPanelView::Fields(FieldList& fields) {
  DimmingMainPanel::Fields(fields);
  ADD_FIELDS(fields, _scrollView);
}

void CollectPanelView::OnFirstFrame() { _scrollView->InitCfgData(); }

}  // namespace shelvora
