/*
 * Fills a room's card and plays its unlock. Initialized sets the name, the progress and the
 * thumbnail from the row and the saved colours; if the room is marked to open, a delayed call then
 * runs Unlock, which raises the highest open room and fades the old look into the new. The fill of
 * the progress bar is also the card's record of completeness, so it has to be set before anything
 * asks IsComplete.
 */
#include "meta/rooms/collect_item.h"

#include <fmt/format.h>

#include "data/records/db.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "framework/events/event_mgr.h"
#include "framework/res_mgr.h"
#include "framework/tween_mgr.h"
#include "meta/main_scene/main_scene_bottom_view.h"
#include "meta/rooms/room_design_view.h"
#include "toolkit/tween/tween_extend.h"
#include "toolkit/widgets/m_button.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

constexpr float kUnlockDelaySeconds = 0.6f;
constexpr float kUnlockFadeSeconds = 0.8f;
constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

float ColoredShare(const cfgRoomDesignInfo& room) {
  // With 3 entries and 8 parts the share is 0.375, and a room without an entry counts as 0.
  const auto colors = DB::RoomDesign().ColorIndex.TryGetValue(room.index);
  return colors ? static_cast<float>(colors->size()) / static_cast<float>(room.partCount) : 0;
}

}  // namespace

REGISTER_COMPONENT(BaseCellItem);
REGISTER_COMPONENT(CollectItem);

void BaseCellItem::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _height);
}

void CollectItem::Fields(FieldList& fields) {
  BaseCellItem::Fields(fields);
  ADD_FIELDS(fields, _tfComplete, _tfProgress, _ttRoomName, _ttProgress, _imgIcon, _tempIcon, _imgProgress, _button,
             _objLock);
  ADD_HANDLER(fields, ClickGoRoom);
}

void CollectItem::Initialized(const cfgRoomDesignInfo& info) {
  BaseCellItem::Initialized(info);
  StopUnlocking();
  _ttRoomName->SetBy(info.name);
  _imgProgress->SetFillAmount(ColoredShare(info));
  // The cast cuts the fraction off, so 37.5 reads 37% and an unfinished room is not rounded up to
  // 100%.
  _ttProgress->SetContent(fmt::format("{}%", static_cast<int>(_imgProgress->FillAmount() * 100)));
  _tfComplete->SetActive(IsComplete());
  SetThumbnail();
}

void CollectItem::ClickGoRoom(Ref<MButton>) {
  if (!_pInfo) return;
  EventMgr::EmitC<RoomDesignView>(RoomDesignView::kChangeRoom, _pInfo->index);
  EventMgr::EmitC<MainSceneBottomView>(MainSceneBottomView::kGotoPanel, PanelButtonType::Room);
}

// The list may recycle the card in the middle of an unlock, which must not go on for another room.
void CollectItem::StopUnlocking() {
  // The delayed unlock hangs on the card itself, the tint and the fade on their images, so they
  // are stopped separately.
  Tweens::Kill(this);
  Tweens::Kill(_imgIcon);
  Tweens::Kill(_tempIcon);
  _tempIcon->Object()->SetActive(false);
}

void CollectItem::SetThumbnail() {
  _set_thumbnail();
  const RoomDesign& rooms = DB::RoomDesign();
  // Unlock makes the two ids equal, so showing the card again does not play it twice.
  if (rooms.MaxId() != rooms.NextId() && _pInfo->index == rooms.NextId()) {
    TweenExtend::DelayCall(this, kUnlockDelaySeconds, Bind(this, &CollectItem::Unlock));
  }
}

void CollectItem::_set_thumbnail() {
  const bool unlocked = DB::RoomDesign().MaxId() >= _pInfo->index;
  _button->SetInteractable(unlocked);
  _tfProgress->SetActive(unlocked && !IsComplete());
  _objLock->SetActive(!unlocked);
  _imgIcon->SetColor(unlocked ? kWhite : kLockedTint);
  const std::string thumbnail = fmt::format("Rooms/Thumb{}/{}", _pInfo->index, IsComplete() ? "Normal" : "Gray");
  ResMgr::LoadAssetSpriteAsync(_imgIcon, thumbnail);
}

void CollectItem::Unlock() {
  // The saved id goes up first, because _set_thumbnail reads it to choose between the locked and
  // the open look.
  DB::RoomDesign().SetMaxId(DB::RoomDesign().NextId());
  // The old picture is copied before _set_thumbnail asks for a new one in its place.
  _tempIcon->SetSprite(_imgIcon->GetSprite());
  _tempIcon->Object()->SetActive(true);
  _set_thumbnail();

  const Action hideOldLook = Bind(this, [this] { _tempIcon->Object()->SetActive(false); });
  TweenExtend::TweenFade(_tempIcon, 1, 0, kUnlockFadeSeconds).OnComplete(hideOldLook);
  TweenMgr::Fade(_tfProgress, 0, 1, kUnlockFadeSeconds);
  // _set_thumbnail has just made the icon white; the tint has to start from the locked colour to
  // be seen.
  _imgIcon->SetColor(kLockedTint);
  Tweens::Tint(_imgIcon, kWhite, kUnlockFadeSeconds);
  EventMgr::EmitC<RoomDesignView>(RoomDesignView::kChangeRoom, _pInfo->index);
}

// The exact comparison holds because a count divided by itself is exactly 1 in floating point.
bool CollectItem::IsComplete() const { return _imgProgress->FillAmount() == 1; }

}  // namespace shelvora
