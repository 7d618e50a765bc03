/*
 * Offers OpenDialog as a handler; asking for the template as a UIBase leaves the kind of dialog
 * open.
 */
#include "framework/dialogs/dialog_opener.h"

#include "framework/views/ui_mgr.h"

namespace shelvora {

REGISTER_COMPONENT(DialogOpener);

void DialogOpener::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_HANDLER(fields, OpenDialog);
}

void DialogOpener::OpenDialog(const std::string& path) { UIMgr::AddTopNode<UIBase>(path); }

}  // namespace shelvora
