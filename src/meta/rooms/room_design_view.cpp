/*
 * Turns a request for a room into the nodes that show it. The first frame and the events lead to
 * ChangeRoom; the model fetches the part table and calls back, and the view then creates the nodes
 * and has the model paint them. The model is shared with the colour and parts controls, which are
 * made in OnCreate because the parts' taps are bound to one of them.
 */
#include "meta/rooms/room_design_view.h"

#include "data/center/data_manager.h"
#include "data/records/db.h"
#include "engine/ui/image.h"
#include "framework/events/event_mgr.h"
#include "framework/res_mgr.h"
#include "framework/views/scene_mgr.h"
#include "services/analytics/log_event.h"
#include "toolkit/scene/component_extend.h"
#include "toolkit/widgets/m_button.h"

namespace shelvora {
namespace {

template <class T>
Ref<T> ActiveCopy(Ref<T> original, Ref<Node> parent) {
  const Ref<Node> copy = Scene::Clone(*original->Object(), parent);
  copy->SetActive(true);
  return copy->GetComponent<T>();
}

}  // namespace

REGISTER_COMPONENT(RoomDesignView);

Ref<RoomDesignView> RoomDesignView::Create() {
  return ResMgr::LoadAssetTemplate<RoomDesignView>("Rooms/RoomDesignView", SceneMgr::tfSecondCanvas->Find("DownRoot"));
}

void RoomDesignView::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _imgRoomNode, _tfPartLayer, _tfTouchLayer, _tfUINode, _imgRoomPartTemplate,
             _btnTouchPointTemplate);
}

void RoomDesignView::ChangeRoom(int roomId) {
  if (roomId == _pMode.RoomId()) return;
  const auto build = [this] {
    // Sets the parts and the background image that SetRoomData works on, so the order matters.
    CreateRoomNode();
    _pMode.SetRoomData();
  };
  _pMode.SetRoomId(roomId, Bind(this, build));
}

void RoomDesignView::UpdateRoomData() {
  // ChangeRoom returns at once for the room already shown. When the reloaded records point to that
  // same room, its parts therefore forget their colours and are painted again in place.
  if (_pMode.RoomId() != DB::RoomDesign().MaxId()) return ChangeRoom(DB::RoomDesign().MaxId());
  for (RoomParts& part : _pMode.ayParts) part.ForgetColor();
  _pMode.SetRoomData();
}

void RoomDesignView::DestroySelf() { ComponentExtend::DestroySelf(this); }

void RoomDesignView::OnCreate() {
  EventMgr::OnGC<RoomDesignView>(kDestroySelf, Bind(this, &RoomDesignView::DestroySelf));
  EventMgr::OnC<RoomDesignView>(kChangeRoom, Bind(this, &RoomDesignView::ChangeRoom));
  EventMgr::OnC<DataManager>(events::InitLocalDataAll, Bind(this, &RoomDesignView::UpdateRoomData));
  _pColorCtrl.emplace(&_pMode, _tfUINode);
  // Takes the address of the colour control, which must exist by now.
  _pPartsCtrl.emplace(&_pMode, &*_pColorCtrl);
}

void RoomDesignView::OnFirstFrame() {
  ChangeRoom(DB::RoomDesign().MaxId());
  // The model stores the new id as soon as it is asked, so the event names the right room even if
  // the table is still on its way.
  LogEvent::I().Track("Room_Open").Add("RoomID", _pMode.RoomId()).CommonAttr().Send();
}

void RoomDesignView::OnTeardown() {
  EventMgr::OffGC<RoomDesignView>(kDestroySelf, Bind(this, &RoomDesignView::DestroySelf));
  EventMgr::OffC<RoomDesignView>(kChangeRoom, Bind(this, &RoomDesignView::ChangeRoom));
  EventMgr::OffC<DataManager>(events::InitLocalDataAll, Bind(this, &RoomDesignView::UpdateRoomData));
}

void RoomDesignView::CreateRoomNode() {
  for (const cfgPartInfo& row : _pMode.RoomInfos()) {
    // The model finds a part by its position, so the rows go in by table order: the part with id 3
    // must land at index 2.
    _pMode.ayParts.emplace_back(_pMode.RoomId(), row, ActiveCopy(_imgRoomPartTemplate, _tfPartLayer),
                                ActiveCopy(_btnTouchPointTemplate, _tfTouchLayer),
                                Bind(&*_pPartsCtrl, &RoomPartsControl::ClickPart));
  }
  _pMode.imgBackground = _imgRoomNode;
}

}  // namespace shelvora
