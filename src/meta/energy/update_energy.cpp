/*
 * Keeps an energy display in step with the player's energy: an unlimited state, a full count, or a
 * count with the time to the next unit. Events, regained focus and a finished countdown all lead
 * to _RefreshUI, which reads EnergyMgr afresh and draws the whole state, so no handler needs the
 * values that its event carries. When a countdown completes, that refresh starts the next one if
 * one is due.
 */
#include "meta/energy/update_energy.h"

#include "data/center/data_manager.h"
#include "data/records/bag.h"
#include "framework/events/event_mgr.h"
#include "meta/energy/energy_mgr.h"
#include "meta/energy/energy_not_enough_dialog.h"
#include "services/analytics/log_event.h"
#include "toolkit/tween/tween_extend.h"
#include "toolkit/util/m_util.h"
#include "toolkit/widgets/m_button.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

constexpr char kFullWordKey[] = "Goldpig4";

}  // namespace

REGISTER_COMPONENT(UpdateEnergy);

void UpdateEnergy::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _energyValueTex, _timeValueTex, _addButton, _unlimitedEnergyIconObj);
}

void UpdateEnergy::OnCreate() {
  if (_addButton) _addButton->AddClick(Bind(this, &UpdateEnergy::_ClickAdd));
  if (_energyValueTex) _energyValueTex->SetContent("");
  if (_timeValueTex) _timeValueTex->SetContent("");
  EventMgr::On(Bag::Key_Update(PropID::Energy), Bind(this, &UpdateEnergy::_EnergyChange));
  EventMgr::On(EnergyMgr::EventUpdateEnergyAutoReplyUpLimitChange, Bind(this, &UpdateEnergy::LimitChanged));
  EventMgr::On(EnergyMgr::EventUpdateUnlimitedEnergyChange, Bind(this, &UpdateEnergy::_RefreshUI));
  EventMgr::OnC<DataManager>(events::InitLocalDataAll, Bind(this, &UpdateEnergy::_RefreshUI));
}

void UpdateEnergy::OnTeardown() {
  Tweens::Kill(_timeValueTex);
  EventMgr::Off(Bag::Key_Update(PropID::Energy), Bind(this, &UpdateEnergy::_EnergyChange));
  EventMgr::Off(EnergyMgr::EventUpdateEnergyAutoReplyUpLimitChange, Bind(this, &UpdateEnergy::LimitChanged));
  EventMgr::Off(EnergyMgr::EventUpdateUnlimitedEnergyChange, Bind(this, &UpdateEnergy::_RefreshUI));
  EventMgr::OffC<DataManager>(events::InitLocalDataAll, Bind(this, &UpdateEnergy::_RefreshUI));
}

void UpdateEnergy::OnAppFocus(bool focused) {
  // The countdown does not keep up with real time in the background, so it is set up again from
  // what the manager now reports.
  if (focused) _RefreshUI();
}

void UpdateEnergy::_ClickAdd() {
  EnergyNotEnoughDialog::Create();
  LogEvent::I().HomeButtonClick("LifeButton");
}

void UpdateEnergy::_RefreshUI() {
  // An earlier count is stopped first, since a branch below may start none, and the old one would
  // go on writing over the text.
  if (_timeValueTex) Tweens::Kill(_timeValueTex);
  if (EnergyMgr::I().JudgeConfiguredUnlimitedEnergy()) {
    ShowParts(true, false);
    SetWordFull(true);
  } else if (const int seconds = EnergyMgr::I().GetUnlimitedEnergy(); seconds > 0) {
    ShowParts(true, false);
    if (_timeValueTex) CountDown(seconds, &MUtil::Helper::FormatTimerD);
  } else {
    ShowRecovery();
  }
}

void UpdateEnergy::ShowRecovery() {
  const int energy = EnergyMgr::I().GetEnergy();
  const bool isFull = energy >= EnergyMgr::I().GetEnergyAutoRecoveryUpLimit();
  ShowParts(false, !isFull);
  if (_energyValueTex) _energyValueTex->SetContent(std::to_string(energy));
  if (!_timeValueTex) return;
  if (isFull) return SetWordFull(true);
  // Asking for this time starts a stopped recovery clock, which is why the full case has returned
  // before it.
  CountDown(EnergyMgr::I().GetToNextAutoRecoveryTime(),
            [](int seconds) { return MUtil::Helper::FormatTimer(seconds, true, true); });
}

void UpdateEnergy::ShowParts(bool unlimited, bool canAdd) {
  if (_addButton) _addButton->Object()->SetActive(canAdd);
  if (_unlimitedEnergyIconObj) _unlimitedEnergyIconObj->SetActive(unlimited);
  if (_energyValueTex) _energyValueTex->Object()->SetActive(!unlimited);
}

void UpdateEnergy::CountDown(int seconds, Callback<std::string(int)> format) {
  // Both callers have checked the time text. The count lasts as many seconds as it shows: 90 runs
  // down to 0 in 90 seconds, and the refresh then finds what comes next.
  SetWordFull(false);
  _timeValueTex->SetContent(format(seconds));
  TweenExtend::TweenCounter(Ref<Text>(_timeValueTex), seconds, 0, static_cast<float>(seconds), format)
      .OnComplete(Bind(this, &UpdateEnergy::_RefreshUI));
}

void UpdateEnergy::SetWordFull(bool active) {
  // Acts only on a change, so that repeated refreshes do not bind the text again; without a time
  // text the state stays as it was.
  if (!_timeValueTex || std::exchange(_isFull, active) == active) return;
  if (!active) return _timeValueTex->SetEventFunc({});
  _timeValueTex->SetEventFunc(Bind(this, [this] { _timeValueTex->SetBy(kFullWordKey); }));
  _timeValueTex->ExecuteEventFunc();
}

}  // namespace shelvora
