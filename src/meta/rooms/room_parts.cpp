/*
 * Drives one part's picture, touch point and selection frame. The saved colour is read from the
 * player's record at construction, SetPartImage loads the sprite of a colour, and SetPartColor
 * adds a fading copy of the old look for the change. Sprites load asynchronously and fades take
 * time, so the methods kill a running fade before they start another.
 */
#include "meta/rooms/room_parts.h"

#include "data/records/db.h"
#include "engine/animation/clip_player.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "framework/res_mgr.h"
#include "meta/rooms/base_path_handler.h"
#include "toolkit/scene/component_extend.h"
#include "toolkit/tween/tween_extend.h"
#include "toolkit/widgets/m_button.h"

namespace shelvora {
namespace {

using ComponentExtend::FindC;

constexpr float kFadeSeconds = 0.5f;
constexpr float kFaintestTouchableAlpha = 1.f / 255;
constexpr int kOutlineColor = 1;

void CopyPicture(const Image& from, Image& to) {
  to.SetSprite(from.GetSprite());
  to.SetNativeSize();
}

}  // namespace

// The initialisers lean on the order of the members: _pInfo is filled before its partId is looked
// up, and _imgMask is found before the grid inside it. Clicks on the picture and on the touch
// point reach the same listener.
RoomParts::RoomParts(int roomId, cfgPartInfo info, Ref<Image> image, Ref<MButton> touchPoint,
                     const ClickCallback& clicked)
    : _pInfo(std::move(info)),
      _nRoomId(roomId),
      _nColorId(DB::RoomDesign().GetColorIndex(roomId, _pInfo.partId)),
      _imgRoot(image),
      _imgMask(FindC<Image>(image, "ImageMask")),
      _imgGrid(FindC<Image>(_imgMask, "ImageGrid")),
      _imgTemp(FindC<Image>(image, "TempImage")),
      _btnPart(image->GetComponent<MButton>()),
      _button(touchPoint),
      _aniButton(FindC<ClipPlayer>(touchPoint, "ButtonAni")) {
  _imgRoot->SetAlphaHitThreshold(kFaintestTouchableAlpha);
  _imgRoot->Object()->SetName(fmt::format("Image{}", PartId()));
  _button->Object()->SetName(fmt::format("Button{}", PartId()));

  const MButton::Listener listener = Bind(this, [this, clicked](Ref<MButton> button) { clicked(button, PartId()); });
  _btnPart->AddClick(listener);
  _button->AddClick(listener);
  ActiveButton(false, false);
}

void RoomParts::Place() {
  _imgRoot->Object()->SetLocalPosition({_pInfo.partPoint, 0});
  _button->Object()->SetLocalPosition({_pInfo.btnPoint, 0});
}

bool RoomParts::ActiveButton(bool yes, bool animate) {
  // The result tells RoomPartsControl whether to count the part as unfinished. A repeated call
  // answers true before the colour is looked at, so that it can't pass for a finished room.
  if (_btnPart->Interactable() == yes) return true;
  _btnPart->SetInteractable(yes);
  _button->SetInteractable(yes);
  if (DB::RoomDesign().GetColorIndex(_nRoomId, PartId()) != kUncolored) return false;
  if (animate) _aniButton->Play(yes ? "Button_open_ani" : "Button_close_ani");
  return yes;
}

void RoomParts::SetPartImage(int colorId, bool animate) {
  const bool colored = colorId != kUncolored;
  const auto show = [this, colored, animate](bool /*loaded*/) {
    _imgRoot->SetNativeSize();
    _imgRoot->SetAlpha(colored ? 1 : 0);
    if (animate && colored) Tweens::Fade(_imgRoot, 1, kFadeSeconds);
  };
  // A fade still running would raise the alpha again while the new sprite loads. An uncoloured
  // part loads the sprite of colour 1 and stays at alpha 0, which gives it a shape without showing
  // it.
  Tweens::Kill(_imgRoot);
  _imgRoot->SetAlpha(0);
  const std::string path = BasePathHandler::PartPath(_nRoomId, PartId(), colored ? colorId : kOutlineColor);
  ResMgr::LoadAssetSpriteAsync(_imgRoot, path, Bind(this, show));
}

void RoomParts::SetSelect(bool yes) {
  if (std::exchange(_bOpenMask, yes) == yes) return;
  // The mask takes its shape at the first selection and keeps it for later ones.
  if (!_imgMask->GetSprite()) CopyPicture(*_imgRoot, *_imgMask);
  // Left running, an earlier fade-out would end by hiding the mask after it has been selected
  // again.
  Tweens::Kill(_imgGrid);
  if (yes) {
    _imgMask->Object()->SetActive(true);
    TweenExtend::TweenFade(_imgGrid, 0, 1, kFadeSeconds);
  } else {
    const Action hide = Bind(this, [this] { _imgMask->Object()->SetActive(false); });
    TweenExtend::TweenFade(_imgGrid, 1, 0, kFadeSeconds).OnComplete(hide);
  }
}

void RoomParts::SetPartColor(int colorId, bool save) {
  if (save) {
    if (colorId == _nColorId) return;
    _nColorId = DB::RoomDesign().SetColorIndex(_nRoomId, PartId(), colorId);
  }
  SetSelect(false);

  _imgTemp->Object()->SetActive(true);
  // The copy has to come before SetPartImage, which hides the root and replaces its sprite.
  CopyPicture(*_imgRoot, *_imgTemp);
  Tweens::Kill(_imgTemp);
  TweenExtend::TweenFade(_imgTemp, 1, 0, kFadeSeconds);
  SetPartImage(colorId, false);
}

void RoomParts::Dispose() {
  ComponentExtend::DestroySelf(_imgRoot);
  ComponentExtend::DestroySelf(_button);
}

}  // namespace shelvora
