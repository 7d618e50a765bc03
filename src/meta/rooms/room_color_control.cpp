/*
 * Runs the colour panel for one part of the room at a time. ShowPanel picks the part and fills the
 * cards, a tapped card previews its colour on the part, ClickBtnYes pays if it must and saves, and
 * HidePanel restores the saved colour and slides the panel away. The steps share _parts and
 * _curSelect, so selecting and confirming rely on ShowPanel having set the part.
 */
#include "meta/rooms/room_color_control.h"

#include "data/records/db.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "framework/dialogs/tip_dialog.h"
#include "framework/dialogs/waiting_dialog.h"
#include "framework/events/event_mgr.h"
#include "meta/main_scene/main_scene_bottom_view.h"
#include "meta/rooms/base_path_handler.h"
#include "meta/rooms/room_design_mode.h"
#include "meta/rooms/room_parts_control.h"
#include "services/analytics/log_event.h"
#include "toolkit/scene/component_extend.h"
#include "toolkit/widgets/m_button.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

using ComponentExtend::FindC;

constexpr float kSlideSeconds = 0.5f;
constexpr float kThreeCardSpacing = 45;
constexpr float kFourCardSpacing = 5;

}  // namespace

// Members are initialised in the order of their declaration, so _button must stay declared before
// the icon and the name, which are looked up beneath it.
RoomColorCard::RoomColorCard(int id, Ref<Node> card, const Callback<void(Ref<RoomColorCard>)>& selected)
    : _nId(id),
      _card(card),
      _button(FindC<MButton>(card, "Background")),
      _imgIcon(FindC<Image>(_button, "Icon")),
      _ttName(FindC<MText>(_button, "Text")) {
  _button->AddClick(Bind(this, [this, selected] { selected(this); }));
}

void RoomColorCard::SetShown(bool shown) { _card->SetActive(shown); }
void RoomColorCard::SetChosen(bool chosen) { _button->SetInteractable(!chosen); }

void RoomColorCard::SetIcon(int roomId, int partId, int colorId) {
  _ttName->Set(colorId);
  ResMgr::LoadAssetSprite(_imgIcon, BasePathHandler::ColorPath(roomId, partId, colorId));
}

RoomColorControl::RoomColorControl(Ref<RoomDesignMode> mode, Ref<Node> root)
    : _pMode(mode),
      _tfRoot(root),
      _tfBackground(root->Find("Background").As<RectNode>()),
      _ttHint(FindC<MText>(_tfBackground, "ImageHint/TextCount")),
      _colorLayoutH(FindC<HorizontalLayoutGroup>(_tfBackground, "ColorLayer")),
      _fPanelHeight(_tfBackground->Size().y) {
  _tfRoot->SetActive(false);
  // Starts a full panel height below its open position, so that the first opening has a way to
  // slide.
  ComponentExtend::SetAnchorPosY(_tfBackground, -_fPanelHeight);
  _tfRoot->GetComponent<MButton>()->AddClick(Bind(this, &RoomColorControl::HidePanel));
  FindC<MButton>(_tfBackground, "BtnNo")->AddClick(Bind(this, &RoomColorControl::HidePanel));
  FindC<MButton>(_tfBackground, "BtnYes")->AddClick(Bind(this, &RoomColorControl::ClickBtnYes));

  // Cards take the ids 1, 2, 3 and so on in the order of the child nodes. Their click handlers
  // hold the card's address, which stays good because a deque does not move its elements when one
  // is added at the end.
  int colorId = 0;
  for (const Ref<Node>& card : _colorLayoutH->Object()->Children()) {
    _ayColorCards.emplace_back(++colorId, card, Bind(this, &RoomColorControl::ClickBtnSelect));
  }
}

void RoomColorControl::ShowPanel(int partId) {
  const Ref<RoomParts> part = _pMode->Part(partId);
  if (!part) return;
  _parts = part;
  // Nothing is chosen for the new part yet, so yes has no effect until a card is tapped. Track
  // reads the room and the part from _parts, which is why that is set before the event is sent.
  _curSelect = nullptr;
  Track("Furniture_Open");
  _tfRoot->SetActive(true);

  _ttHint->SetContent(fmt::format("x{}", part->Info().partPrice));
  // Hides the price together with its surroundings for a part that has a colour, since ClickBtnYes
  // charges nothing for it.
  _ttHint->Object()->Parent()->SetActive(part->ColorId() == RoomParts::kUncolored);
  part->SetSelect(true);
  SetPanelData(part->Info());
  SetOpen(true);
}

void RoomColorControl::HidePanel() {
  if (_curSelect) _curSelect->SetChosen(false);
  // Takes back a preview by painting the part with its own ColorId. After a yes that is already
  // the new colour, so the same call leaves the purchase standing.
  if (_curSelect && _parts) _parts->SetPartColor(_parts->ColorId(), false);
  if (_parts) _parts->SetSelect(false);
  SetOpen(false);
}

void RoomColorControl::ClickBtnSelect(Ref<RoomColorCard> card) {
  if (_curSelect) _curSelect->SetChosen(false);
  card->SetChosen(true);
  _curSelect = card;
  _parts->SetPartColor(card->Id(), false);
  Track("Furniture_Change");
}

void RoomColorControl::ClickBtnYes() {
  if (!_curSelect) return;
  // The payment is tried only for an uncoloured part, as the second condition is not evaluated
  // otherwise. When it fails, the panel stays open with the preview on the part.
  if (_parts->ColorId() == RoomParts::kUncolored && !PayForPart()) {
    TipDialog::Create(true)->Show("Tip3");
    return;
  }
  Track("Furniture_Finish");
  // Must come before HidePanel, which would otherwise put the former colour back.
  _parts->SetPartColor(_curSelect->Id(), true);
  HidePanel();
}

void RoomColorControl::SetPanelData(const cfgPartInfo& info) {
  // Three colours show cards 1 to 3 with the wide spacing and hide a fourth; four show it with the
  // narrow one. Another count leaves the spacing as it was.
  const auto colors = std::ssize(info.unlockType);
  if (colors == 3) _colorLayoutH->SetSpacing(kThreeCardSpacing);
  if (colors == 4) _colorLayoutH->SetSpacing(kFourCardSpacing);
  for (RoomColorCard& card : _ayColorCards) {
    const bool shown = card.Id() <= colors;
    card.SetShown(shown);
    if (shown) card.SetIcon(_pMode->RoomId(), info.partId, card.Id());
  }
}

bool RoomColorControl::PayForPart() const {
  const int price = _parts->Info().partPrice;
  // An exact amount is enough: at a price of 30, 30 coins pay and leave 0, while 29 leave the bag
  // untouched.
  if (DB::Bag().DesignCoin() < price) return false;
  DB::Bag().Modify(PropID::DesignCoin, -price, "RoomDesign");
  return true;
}

void RoomColorControl::SetOpen(bool open) {
  WaitingDialog::Open(kSlideSeconds);
  // A closing slide left running would pull against the opening one, and would hide the root when
  // it ended.
  Tweens::Kill(_tfBackground);
  const Tween slide = Tweens::AnchoredMoveY(_tfBackground, open ? 0 : -_fPanelHeight, kSlideSeconds);
  // The root goes inactive only after the slide, or the panel would vanish at once instead of
  // moving down.
  if (!open) slide.OnComplete(Bind(this, [this] { _tfRoot->SetActive(false); }));
  // Both events carry the opposite of `open`: the touch buttons and the bottom bar are active
  // while the panel is not.
  EventMgr::EmitC<RoomPartsControl>(RoomPartsControl::kActiveTouchBtn, !open);
  EventMgr::EmitC<MainSceneBottomView>(MainSceneBottomView::kActivePanel, !open);
}

void RoomColorControl::Track(const std::string& event) const {
  LogEvent::I().Track(event).Add("RoomID", _parts->RoomId()).Add("FurnitureID", _parts->PartId()).CommonAttr().Send();
}

}  // namespace shelvora
