// Lets a template open a dialog without any code of its own.
//
//     "DialogOpener": {}, "MButton": {"onClick": {"target": ".", "call": "OpenDialog", "argument": "StoreDialog"}}
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class DialogOpener : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// Stacks the template on the top layer. The dialog opens itself, as a DialogShow with "IsStartOpenSelf" does.
  void OpenDialog(const std::string& path);
};

}  // namespace shelvora
