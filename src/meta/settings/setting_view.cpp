/*
 * Opens the settings dialog from its entrance button and handles what the dialog offers: closing
 * it, quitting the game, clearing the account and opening the legal pages. Quitting and clearing
 * both ask first and act on a yes in the message box's callback. The close and quit buttons must
 * be set in the template, since they are used without a check.
 */
#include "meta/settings/setting_view.h"

#include "data/center/data_manager.h"
#include "data/center/storage/prefs_operator.h"
#include "data/records/db.h"
#include "engine/application.h"
#include "engine/device/device.h"
#include "framework/dialogs/tip_dialog.h"
#include "framework/events/event_mgr.h"
#include "meta/main_scene/main_scene_bottom_view.h"
#include "meta/settings/setting_control_switch_view.h"
#include "services/analytics/log_event.h"
#include "services/bridges/native_platform.h"
#include "toolkit/widgets/m_button.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

struct LegalSetting {
  std::string TermsOfUseUrl;
  std::string PrivacyPolicyUrl;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, TermsOfUseUrl, PrivacyPolicyUrl); }
};

// Read afresh at each click. When the table can't be loaded, a default LegalSetting stands in,
// with both addresses empty.
LegalSetting LoadLegalSetting() { return ResMgr::LoadJson<LegalSetting>("LegalSetting").value_or(LegalSetting()); }

// Wipes the stored preferences and starts the player's data afresh. The order matters: deleting
// after InitLocalDataAll could take away what it had just stored, and the event goes out once the
// data is new, so that listeners don't read the old state.
void ClearAccount() {
  PrefsOperator::DeleteAll();
  DataManager::I().InitLocalDataAll();
  EventMgr::EmitC<DataManager>(events::InitLocalDataAll);
  EventMgr::EmitC<MainSceneBottomView>(MainSceneBottomView::kGotoPanel, PanelButtonType::Home);
  // The displayed counts of these two props are set from the new bag, since they would otherwise
  // still be those of the old account.
  for (const PropID counted : {PropID::Money, PropID::DesignCoin}) {
    DB::Bag().ModifyShow(counted, DB::Bag().GetProp(counted));
  }
}

}  // namespace

REGISTER_COMPONENT(SettingEntrance);
REGISTER_COMPONENT(SettingView);

void SettingEntrance::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _clickButton);
}

void SettingEntrance::OnCreate() { _clickButton->AddClick(Bind(this, &SettingEntrance::Click)); }

void SettingEntrance::Click() {
  UIMgr::AddTopNode<DialogShow>("SettingDialog");
  LogEvent::I().HomeButtonClick("Setting");
}

void SettingView::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _quitBtn, _closeBtn, _contactUsBtn, _btnCloseAccount, _versionTex);
  // The two link methods are registered here as handlers, which is why OnFirstFrame adds no click
  // for them.
  ADD_HANDLER(fields, ClickUrlTermsOfUse);
  ADD_HANDLER(fields, ClickUrlPrivacyPolicy);
}

void SettingView::OnCreate() { _dialog = GetComponent<DialogShow>(); }

void SettingView::OnFirstFrame() {
  if (_versionTex) {
    // Setting the function doesn't fill the text by itself here; the call after it does so for the
    // first time.
    _versionTex->SetEventFunc(Bind(this, [this] { _versionTex->Set(Application::Version()); }));
    _versionTex->ExecuteEventFunc();
  }
  _closeBtn->AddClick(Bind(this, &SettingView::_ClickClose));
  _quitBtn->AddClick(Bind(this, &SettingView::_ClickQuit));
  if (_btnCloseAccount) _btnCloseAccount->AddClick(Bind(this, &SettingView::_ClickClearAccount));
  if (_contactUsBtn) _contactUsBtn->AddClick(Bind(this, &SettingView::_ClickContactUs));
}

void SettingView::_ClickClose() { _dialog->CloseSelf(); }

void SettingView::_ClickQuit() {
  TipDialog::Create(false)
      ->Show("Language38")
      ->TitleWord("Language20")
      ->YesButtonWord("Gamesetting5")
      ->NoButtonWord("Gamesetting4")
      ->AddCallback(Bind(this, [this](bool yes) {
        // A no leaves the settings dialog open and the game running.
        if (yes) Quit();
      }));
}

void SettingView::Quit() {
  // The system may end the game without ever closing this dialog, which is when the switches are stored otherwise.
  if (const auto switches = Object()->GetComponentInChildren<SettingControlSwitchView>()) switches->StoreSwitches();
  // Comes after StoreSwitches and before the quit, so that the save follows the last change to the
  // switches.
  PrefsOperator::Save();
  Helper::Quit();
}

void SettingView::_ClickClearAccount() {
  // A message box of its own, whose erasing button looks as final as it is.
  UIMgr::AddSuperNode<TipDialog>("Settings/ClearAccountDialog")->Show("Language32")->AddCallback([](bool yes) {
    // Unlike the callback for quitting, this one captures nothing and isn't bound to the view, so
    // it doesn't need the settings dialog to be still there.
    if (yes) ClearAccount();
  });
}

void SettingView::ClickUrlTermsOfUse() { Device::OpenUrl(LoadLegalSetting().TermsOfUseUrl); }

void SettingView::ClickUrlPrivacyPolicy() { Device::OpenUrl(LoadLegalSetting().PrivacyPolicyUrl); }

}  // namespace shelvora
