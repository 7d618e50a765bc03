/*
 * Builds passing messages from a template each; a shared reference to the toast opened last keeps
 * the opened kind from piling up.
 */
#include "framework/dialogs/toast_dialog.h"

#include "toolkit/widgets/m_text.h"

namespace shelvora {

REGISTER_COMPONENT(ToastDialog);

Ref<ToastDialog> ToastDialog::Create(const std::string& msg) { return CreateFrom("ToastDialog", msg); }

void ToastDialog::CreateOnly(const std::string& msg) {
  if (_toastDialog) return;
  _toastDialog = CreateFrom("ToastOnlyDialog", msg);
  _toastDialog->OpenSelf();
}

void ToastDialog::Fields(FieldList& fields) {
  DialogBase::Fields(fields);
  ADD_FIELDS(fields, _ttMsg);
}

Ref<ToastDialog> ToastDialog::CreateFrom(const std::string& path, const std::string& msg) {
  const Ref<ToastDialog> toast = UIMgr::AddSuperNode<ToastDialog>(path);
  // The text is set before the toast is handed back, so it is in place when either caller opens
  // it.
  toast->_ttMsg->SetBy(msg);
  return toast;
}

}  // namespace shelvora
