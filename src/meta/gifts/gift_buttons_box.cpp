/*
 * Shows the gifts that GiftDataMgr has placed in slots as a row of buttons, and opens a gift's
 * dialog at a press. RefreshButton is the full pass: the manager selects, the row matches its
 * number of buttons to the list, and init fills each one. A button's countdown ends in the same
 * pass, so an expired offer leaves by no longer being selected, while a purchase only takes its
 * own button away.
 */
#include "meta/gifts/gift_buttons_box.h"

#include <algorithm>
#include <cmath>

#include "data/records/db.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/events/event_mgr.h"
#include "meta/gifts/gift_data_mgr.h"
#include "meta/gifts/gift_pop.h"
#include "meta/gifts/gift_prop_dialog.h"
#include "services/analytics/log_event.h"
#include "services/purchases/iap_manager.h"
#include "toolkit/scene/component_extend.h"
#include "toolkit/tween/tween_extend.h"
#include "toolkit/util/m_util.h"
#include "toolkit/widgets/m_button.h"

namespace shelvora {
namespace {

constexpr events::Key kUpdateAccount = "Update_Account";
/// After an absence of this many days, the store's start sets off no pop-up.
constexpr int kLongAbsenceDays = 3;

std::string IconName(const cfgGift& gift, int index) {
  if (GiftRules::IsMultiStep(gift)) return "GiftIcon_3";
  return index == 0 ? "GiftIcon_2" : "GiftIcon_1";
}

std::string StepNames(const cfgGift& gift) {
  std::string names;
  for (const int index : GiftRules::Steps(gift)) {
    if (const cfgStores* store = GiftDataMgr::GetStoreCfgByIndex(index)) names += "|" + store->name;
  }
  // Each name was added with a bar before it, so "|a|b" becomes "a|b"; with no names the erase
  // does nothing.
  return names.erase(0, 1);
}

std::string ClockText(int seconds) { return MUtil::Helper::FormatTimerH(seconds); }

/// Destruction waits for the end of the frame, and until then the button must not count.
void Discard(Ref<GiftButton> button) {
  ComponentExtend::HideSelf(button);
  button->Object()->Destroy();
}

}  // namespace

REGISTER_COMPONENT(GiftButton);
REGISTER_COMPONENT(GiftButtonsBox);

void GiftButton::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _timerTxt, _openBtn, _icon);
}

void GiftButton::OnFirstFrame() { _openBtn->AddClick(Bind(this, &GiftButton::openClick)); }

void GiftButton::init(const cfgGift& gift, int index) {
  // A button may already show another gift, since RefreshButton keeps the buttons while their
  // number fits. The gift's fields are therefore written anew, and an earlier count is stopped in
  // either branch below.
  _giftCfg = &gift;
  _data = DB::GiftStalls().GetGiftDataById(gift.id);
  _storeCfg = GiftDataMgr::GetStoreCfg(gift);
  if (const Asset<Sprite> sprite = GiftPop::GetGiftIcon(IconName(gift, index))) {
    _icon->SetSprite(sprite);
    _icon->SetNativeSize();
  }

  if (gift.continueTime == cfgGift::kEndless || !_data) {
    Tweens::Kill(_timerTxt);
    ComponentExtend::HideSelf(_timerTxt);
  } else {
    const Ref<GiftButtonsBox> row = Object()->GetComponentInParent<GiftButtonsBox>();
    // This comes last because an offer that has already ended calls RefreshButton from within this
    // line, which may discard this very button.
    GiftButtonsBox::CDTimer(_timerTxt, _data->timer, Bind(row, &GiftButtonsBox::RefreshButton));
  }
}

void GiftButton::openClick() {
  if (GiftRules::IsMultiStep(*_giftCfg)) {
    GiftPropDialog::pop(*_giftCfg, _data);
    LogEvent::I().HomeIconClick(StepNames(*_giftCfg));
  } else if (_storeCfg) {
    GiftPop::pop(*_giftCfg, _data, _storeCfg);
    LogEvent::I().HomeIconClick(_storeCfg->name);
  }
}

void GiftButtonsBox::Create(Ref<Node> root) {
  if (!ins) ResMgr::LoadRes<GiftButtonsBox>("Gifts/ButtonsBox", root);
}

void GiftButtonsBox::CDTimer(Ref<Text> text, DateTime end, const Action& action) {
  Tweens::Kill(text);
  // Rounded up, so that no count ends while its offer still runs: the refresh would start it again without end.
  const int seconds = static_cast<int>(std::ceil(std::max(0.0, (end - DateTime::Now()).count())));
  // A rest of 59.2 seconds has become 60 here, so `action` comes about 0.8 seconds after the real
  // end.
  ComponentExtend::SetActive(text, seconds > 0);
  if (seconds == 0) return action();
  text->SetContent(ClockText(seconds));
  TweenExtend::TweenCounter(text, seconds, 0, static_cast<float>(seconds), &ClockText).OnComplete(action);
}

void GiftButtonsBox::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _tfContent, _cellGift);
}

void GiftButtonsBox::OnCreate() {
  IAPManager::I()->OnInitSuccEndCall = Bind(this, &GiftButtonsBox::OnIAPInItSuccEnd);
  EventMgr::On(kUpdateAccount, Bind(this, &GiftButtonsBox::RefreshButton));
  EventMgr::On(events::BuySuccess, Bind(this, &GiftButtonsBox::refreshButton));
  ComponentExtend::HideSelf(_cellGift);
  // Home panels are laid one over the other, and only the newest row is to be seen.
  if (ins) ComponentExtend::HideSelf(ins);
  ins = this;
  // The order matters: this pass fills the slots that the pop-up chooses from, and TryPopGift
  // clears the flag that lets the manager fill them.
  RefreshButton();
  GiftDataMgr::ins().TryPopGift();
}

void GiftButtonsBox::OnTeardown() {
  EventMgr::Off(kUpdateAccount, Bind(this, &GiftButtonsBox::RefreshButton));
  EventMgr::Off(events::BuySuccess, Bind(this, &GiftButtonsBox::refreshButton));
}

// Countdowns stand still in the background, while the offers' time runs on.
void GiftButtonsBox::OnAppPause(bool paused) {
  if (!paused) RefreshButton();
}

std::vector<Ref<GiftButton>> GiftButtonsBox::Buttons() const {
  // Child order is what pairs button i with gift i. Discarded buttons are inactive and so left
  // out, though they exist until the frame ends.
  std::vector<Ref<GiftButton>> buttons;
  for (const Ref<Node>& child : _tfContent->Children()) {
    const Ref<GiftButton> button = child->GetComponent<GiftButton>();
    if (button && child->IsActive()) buttons.push_back(button);
  }
  return buttons;
}

void GiftButtonsBox::MakeButtons(std::size_t count) {
  std::ranges::for_each(Buttons(), Discard);
  for (std::size_t i = 0; i < count; ++i) Scene::Clone(*_cellGift->Object(), _tfContent)->SetActive(true);
}

void GiftButtonsBox::RefreshButton() {
  GiftDataMgr::ins().GetTriggerMain();
  const std::vector<const cfgGift*>& gifts = GiftDataMgr::ins().ButtonShowGifts();
  // Any difference rebuilds the whole row: with three buttons and two gifts, all three are
  // discarded and two are cloned. `gifts` refers to the manager's own list, so a nested refresh
  // changes it under the loop below.
  if (Buttons().size() != gifts.size()) MakeButtons(gifts.size());
  // An offer that ends at this very moment refreshes the row from within init, so both lists are read afresh.
  for (int i = 0; i < std::ssize(gifts); ++i) Buttons()[i]->init(*gifts[i], i);
}

void GiftButtonsBox::refreshButton(const cfgStores& store) {
  for (const Ref<GiftButton>& button : Buttons()) {
    const cfgGift& gift = button->Gift();
    const bool sellsIt = std::ranges::count(GiftRules::Steps(gift), store.index) > 0;
    // GiftDataMgr hears of a purchase before this row does, so the step is already booked here. A
    // gift of three steps keeps its button after the second purchase and loses it after the third;
    // a gift of one step loses it at once.
    if (sellsIt && (!GiftRules::IsMultiStep(gift) || GiftRules::AreAllStepsBought(gift))) return Discard(button);
  }
}

void GiftButtonsBox::OnIAPInItSuccEnd() {
  if (UIMgr::Count() > 0 || GiftPop::ins) return;
  RefreshButton();
  // An absence of 2 days still lets the pop-up through, one of 3 does not. TryPopGift itself
  // refuses if the run's try is already spent.
  if (DB::GiftStalls().OfflineDays() < kLongAbsenceDays) GiftDataMgr::ins().TryPopGift();
}

}  // namespace shelvora
