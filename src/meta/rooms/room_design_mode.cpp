/*
 * Changes the room in two steps. SetRoomId records the room, drops the old parts and asks for the
 * table; once that arrives, `onCompleted` lets the caller create the parts and set the background
 * image. SetRoomData then loads the background and paints the parts, so it has to follow their
 * creation.
 */
#include "meta/rooms/room_design_mode.h"

#include "data/config/config_manager.h"
#include "data/records/db.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "framework/res_mgr.h"
#include "meta/rooms/base_path_handler.h"

namespace shelvora {
namespace {

constexpr float kBackgroundFadeSeconds = 0.3f;

void HideAtOnce(Ref<Image> image) {
  Tweens::Kill(image);
  image->SetAlpha(0);
}

}  // namespace

bool RoomDesignMode::HasRoomToUnlock() const {
  // Room ids count from 1 here: of 5 rooms, room 4 can have a successor and room 5 cannot.
  return _nRoomId == DB::RoomDesign().MaxId() && _nRoomId < std::ssize(ConfigManager::cfgRoomDesignInfo);
}

Ref<RoomParts> RoomDesignMode::Part(int partId) {
  // Id 1 is at index 0.
  return partId >= 1 && partId <= std::ssize(ayParts) ? &ayParts[partId - 1] : nullptr;
}

void RoomDesignMode::SetRoomId(int roomId, Action onCompleted) {
  DB::RoomDesign().SetCurId(roomId);
  _nRoomId = roomId;
  for (RoomParts& part : ayParts) part.Dispose();
  ayParts.clear();
  _ayRoomInfos.reset();
  // There is no image until the first room has been built.
  if (imgBackground) HideAtOnce(imgBackground);

  const auto arrived = [this, onCompleted](const std::vector<cfgPartInfo>& table) {
    _ayRoomInfos = table;
    onCompleted();
  };
  // Replacing the owner drops the earlier request's callback, so a late table cannot be taken for
  // this room's.
  ResMgr::LoadAssetJsonAsync(BasePathHandler::CfgInfoPath(roomId), Bind(&_request.emplace(), arrived));
  PrefetchNextRoom();
}

void RoomDesignMode::SetRoomData() {
  if (!_ayRoomInfos) return;
  const auto fadeIn = [image = imgBackground](bool loaded) {
    // After a failed load the background stays transparent.
    if (!loaded) return;
    image->SetNativeSize();
    Tweens::Fade(image, 1, kBackgroundFadeSeconds);
  };
  HideAtOnce(imgBackground);
  ResMgr::LoadAssetSpriteAsync(imgBackground, BasePathHandler::BackgroundPath(_nRoomId), Bind(imgBackground, fadeIn));

  for (RoomParts& part : ayParts) {
    part.Place();
    part.SetPartImage();
  }
}

void RoomDesignMode::PrefetchNextRoom() const {
  const std::string table = BasePathHandler::CfgInfoPath(_nRoomId + 1);
  if (HasRoomToUnlock() && ResMgr::IsNeedDownload(table)) AssetLoader::QueueDownload(table, DownloadPriority::Normal);
}

}  // namespace shelvora
