// A passing message.
#pragma once

#include "framework/dialogs/dialog_base.h"

namespace shelvora {

class MText;

class ToastDialog : public DialogBase {
 public:
  /// A toast with the text of the language key. The caller opens it.
  static Ref<ToastDialog> Create(const std::string& msg);
  /// Opens a toast, unless the one that this opened last is still there.
  static void CreateOnly(const std::string& msg);

  void Fields(FieldList& fields) override;

 private:
  static Ref<ToastDialog> CreateFrom(const std::string& path, const std::string& msg);

  static inline Ref<ToastDialog> _toastDialog;

  Ref<MText> _ttMsg;
};

}  // namespace shelvora
