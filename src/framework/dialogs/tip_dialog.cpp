/*
 * Asks the player a question with one or two buttons. Create picks the button layout, the chained
 * setters fill in texts and callback, and Show opens the dialog. A click goes through Answer,
 * which closes the dialog and then passes on the choice.
 */
#include "framework/dialogs/tip_dialog.h"

#include "toolkit/widgets/m_button.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {

REGISTER_COMPONENT(TipDialog);

Ref<TipDialog> TipDialog::Create(bool noClose) {
  const Ref<TipDialog> dialog = UIMgr::AddSuperNode<TipDialog>("TipDialog");
  // With `noClose` the single yes button is shown; otherwise the pair with yes and no.
  dialog->_oneYesBtn->Object()->SetActive(noClose);
  dialog->_twoButtonsObj->SetActive(!noClose);
  return dialog;
}

void TipDialog::Fields(FieldList& fields) {
  DialogBase::Fields(fields);
  ADD_FIELDS(fields, _twoButtonsObj, _yesBtn, _noBtn, _oneYesBtn, _yesTex, _noTex, _oneYesTex, _contentTex, _titleTex);
}

Ref<TipDialog> TipDialog::Show(const std::string& key, const FormatArgs& param) {
  _contentTex->SetBy(key, param);
  OnOpen();
  return this;
}

Ref<TipDialog> TipDialog::TitleWord(const std::string& key, const FormatArgs& param) {
  _titleTex->SetBy(key, param);
  return this;
}

Ref<TipDialog> TipDialog::YesButtonWord(const std::string& key, const FormatArgs& param) {
  // Both yes labels are set, so the text is right in either layout.
  _yesTex->SetBy(key, param);
  _oneYesTex->SetBy(key, param);
  return this;
}

Ref<TipDialog> TipDialog::NoButtonWord(const std::string& key, const FormatArgs& param) {
  _noTex->SetBy(key, param);
  return this;
}

Ref<TipDialog> TipDialog::AddCallback(Callback<void(bool)> callback) {
  _onCallback = std::move(callback);
  return this;
}

void TipDialog::OnCreate() {
  // The base class sets up mask, canvas group and animation, which Answer needs for closing.
  DialogBase::OnCreate();
  _yesBtn->AddClick(Bind(this, [this] { Answer(true); }));
  _oneYesBtn->AddClick(Bind(this, [this] { Answer(true); }));
  _noBtn->AddClick(Bind(this, [this] { Answer(false); }));
}

void TipDialog::Answer(bool yes) {
  // The answer arrives after the closing animation, just before the dialog is disposed, so the
  // callback can still be set after Show.
  OnClose(Bind(this, [this, yes] { _onCallback(yes); }));
}

}  // namespace shelvora
