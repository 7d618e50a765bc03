// The message box, with one button or with yes and no.
#pragma once

#include "framework/dialogs/dialog_base.h"
#include "toolkit/text/composite_format.h"

namespace shelvora {

class MText;

/// Texts are given as language keys, with the parameters of their formats.
///     TipDialog::Create(false)->Show("Quit_Ask")->TitleWord("Quit")->AddCallback(Bind(this, &View::Answer));
class TipDialog : public DialogBase {
 public:
  /// With `noClose` there is only a yes button.
  static Ref<TipDialog> Create(bool noClose = true);

  void Fields(FieldList& fields) override;

  /// Sets the message and opens the box.
  Ref<TipDialog> Show(const std::string& key, const FormatArgs& param = {});
  Ref<TipDialog> TitleWord(const std::string& key, const FormatArgs& param = {});
  Ref<TipDialog> YesButtonWord(const std::string& key, const FormatArgs& param = {});
  Ref<TipDialog> NoButtonWord(const std::string& key, const FormatArgs& param = {});
  /// `callback` hears true for yes and false for no, once the box has closed.
  Ref<TipDialog> AddCallback(Callback<void(bool)> callback);

 private:
  void OnCreate() override;
  void Answer(bool yes);

  Ref<Node> _twoButtonsObj;
  Ref<MButton> _yesBtn, _noBtn, _oneYesBtn;
  Ref<MText> _yesTex, _noTex, _oneYesTex, _contentTex, _titleTex;
  Callback<void(bool)> _onCallback;
};

}  // namespace shelvora
