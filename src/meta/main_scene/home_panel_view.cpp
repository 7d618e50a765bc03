/*
 * Connects the home panel's two buttons and its level text to the rest of the game. The play
 * button leads into the game or to the energy dialog, while the room button only sends the bottom
 * bar an event.
 */
#include "meta/main_scene/home_panel_view.h"

#include "data/records/db.h"
#include "framework/dialogs/black_cut_dialog.h"
#include "framework/dialogs/waiting_dialog.h"
#include "framework/events/event_mgr.h"
#include "meta/energy/energy_mgr.h"
#include "meta/energy/energy_not_enough_dialog.h"
#include "meta/main_scene/main_scene_bottom_view.h"
#include "meta/rooms/room_design_view.h"
#include "services/analytics/log_event.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

constexpr float kRoomInputLockSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(HomePanelView);

void HomePanelView::Fields(FieldList& fields) {
  BaseMainPanel::Fields(fields);
  ADD_FIELDS(fields, _tfRoomDesign, _tfLevel, _levelTex);
  ADD_HANDLER(fields, ClickGoLevel);
  ADD_HANDLER(fields, ClickGoRoomDesign);
}

void HomePanelView::PanelAwake() {
  // The larger of the two ids counts: 4 and 5 give room 5.
  const int newest = std::max(DB::RoomDesign().NextId(), DB::RoomDesign().MaxId());
  EventMgr::EmitC<RoomDesignView>(RoomDesignView::kChangeRoom, newest);
}

// A panel that a tween or a touch places is drawn before its first frame, and must not show the bare wording.
void HomePanelView::OnCreate() {
  _levelTex->SetEventFunc(Bind(this, &HomePanelView::ShowLevel));
  // Called directly as well as registered, so that the first number does not wait for the text to
  // ask for it.
  ShowLevel();
}

void HomePanelView::ShowLevel() { _levelTex->Set(DB::User().MaxLv()); }

void HomePanelView::ClickGoLevel() {
  // Logged before the energy check, so a click that ends in the energy dialog counts too.
  LogEvent::I().HomeButtonClick("Level");
  if (EnergyMgr::I().JudgeHaveEnergy()) {
    BlackCutDialog::EnterGame();
  } else {
    EnergyNotEnoughDialog::Create();
  }
}

void HomePanelView::ClickGoRoomDesign() {
  // Goes up before the event is sent, so that it covers the change of panel from the start.
  WaitingDialog::Open(kRoomInputLockSeconds);
  EventMgr::EmitC<MainSceneBottomView>(MainSceneBottomView::kGotoPanel, PanelButtonType::Room);
}

}  // namespace shelvora
