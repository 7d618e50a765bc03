/*
 * Leads a click on a part to the colour panel and decides when the room is done. ActiveTouchBtn
 * arrives as an event, switches the parts' buttons and counts the unfinished parts; when none is
 * left, FinishRoom records the next room and then moves on to the collection panel.
 */
#include "meta/rooms/room_parts_control.h"

#include "data/records/db.h"
#include "framework/dialogs/waiting_dialog.h"
#include "framework/events/event_mgr.h"
#include "framework/tween_mgr.h"
#include "meta/main_scene/main_scene_bottom_view.h"
#include "meta/rooms/base_path_handler.h"
#include "meta/rooms/room_color_control.h"
#include "meta/rooms/room_design_mode.h"
#include "services/analytics/log_event.h"
#include "toolkit/math/saturating.h"

namespace shelvora {
namespace {

constexpr float kFinishLockSeconds = 1;
constexpr float kCollectionDelaySeconds = 0.5f;

}  // namespace

RoomPartsControl::RoomPartsControl(Ref<RoomDesignMode> mode, Ref<RoomColorControl> colorCtrl)
    : _pMode(mode), _pColorCtrl(colorCtrl) {
  EventMgr::OnC<RoomPartsControl>(kActiveTouchBtn, Bind(this, &RoomPartsControl::ActiveTouchBtn));
}

RoomPartsControl::~RoomPartsControl() {
  EventMgr::OffC<RoomPartsControl>(kActiveTouchBtn, Bind(this, &RoomPartsControl::ActiveTouchBtn));
}

void RoomPartsControl::ClickPart(Ref<MButton>, int partId) { _pColorCtrl->ShowPanel(partId); }

void RoomPartsControl::ActiveTouchBtn(bool active) {
  // With no parts the count would stay 0 and pass for a finished room.
  if (_pMode->ayParts.empty()) return;
  int unfinished = 0;
  for (RoomParts& part : _pMode->ayParts) {
    // Of five parts with one uncoloured, the count is 1 and the room stays open. Switching on
    // twice in a row counts five, so the finish isn't repeated.
    if (part.ActiveButton(active, true)) ++unfinished;
  }
  if (!active || unfinished > 0 || !_pMode->HasRoomToUnlock()) return;
  // The next room's table must need no download before this room is finished.
  if (!ResMgr::IsNeedDownload(BasePathHandler::CfgInfoPath(_pMode->RoomId() + 1))) FinishRoom();
}

void RoomPartsControl::FinishRoom() {
  LogEvent::I().Track("Room_Finish").Add("RoomID", _pMode->RoomId()).CommonAttr().Send();
  // The dialog's second outlasts the half-second delay before the change of panel.
  WaitingDialog::Open(kFinishLockSeconds);
  DB::RoomDesign().SetNextId(SaturatingAdd(DB::RoomDesign().MaxId(), 1));
  TweenMgr::DelayCall(kCollectionDelaySeconds, [] {
    EventMgr::EmitC<MainSceneBottomView>(MainSceneBottomView::kGotoPanel, PanelButtonType::Collect);
  });
}

}  // namespace shelvora
