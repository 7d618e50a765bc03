// The settings dialog, and the button that opens it.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class DialogShow;
class MButton;
class MText;

class SettingEntrance : public Component {
 public:
  void Fields(FieldList& fields) override;
  void Click();

 private:
  void OnCreate() override;

  Ref<MButton> _clickButton;
};

/// Sits beside a DialogShow. The contact and clear-account buttons and the version text are optional.
class SettingView : public Component {
 public:
  void Fields(FieldList& fields) override;

  // Both open an address of the table "LegalSetting" in the system's browser.
  void ClickUrlTermsOfUse();
  void ClickUrlPrivacyPolicy();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void _ClickClose();
  void _ClickQuit();
  void _ClickClearAccount();
  void _ClickContactUs() {}
  void Quit();

  Ref<MButton> _quitBtn, _closeBtn, _contactUsBtn, _btnCloseAccount;
  Ref<MText> _versionTex;
  Ref<DialogShow> _dialog;
};

}  // namespace shelvora
