/*
 * Sets the badge once from the coins in the bag, then listens for panel changes and turns it off
 * at the room panel; nothing here turns it on again.
 */
#include "meta/rooms/room_design_entrance.h"

#include "data/records/db.h"
#include "framework/events/event_mgr.h"
#include "meta/main_scene/main_scene_bottom_view.h"

namespace shelvora {
namespace {

// The limit is inclusive: 5 coins show the badge, 4 do not.
constexpr int kCoinsForBadge = 5;
constexpr std::string_view kPanelChange = MainSceneBottomView::EventMainSceneBottomPanelChange;

}  // namespace

REGISTER_COMPONENT(RoomDesignEntrance);

void RoomDesignEntrance::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _objSign);
}

void RoomDesignEntrance::OnCreate() {
  _objSign->SetActive(DB::Bag().DesignCoin() >= kCoinsForBadge);
  EventMgr::On(kPanelChange, Bind(this, &RoomDesignEntrance::PanelChange));
}

void RoomDesignEntrance::OnTeardown() { EventMgr::Off(kPanelChange, Bind(this, &RoomDesignEntrance::PanelChange)); }

void RoomDesignEntrance::PanelChange(const std::string& name) {
  if (name == "Room") _objSign->SetActive(false);
}

}  // namespace shelvora
