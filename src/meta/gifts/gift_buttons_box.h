// The gift buttons of the home panel, one for each offer in a slot.
#pragma once

#include "data/records/gift_stalls.h"
#include "engine/scene/component.h"

namespace shelvora {

class Image;
class MButton;
class Text;

class GiftButton : public Component {
 public:
  void Fields(FieldList& fields) override;
  /// `index` is the button's place in the row.
  void init(const cfgGift& gift, int index);
  const cfgGift& Gift() const { return *_giftCfg; }

 private:
  void OnFirstFrame() override;
  void openClick();

  Ref<Text> _timerTxt;
  Ref<MButton> _openBtn;
  Ref<Image> _icon;

  const cfgGift* _giftCfg = nullptr;
  std::optional<GiftData> _data;
  const cfgStores* _storeCfg = nullptr;
};

/// The first one of a run also sets off the automatic pop-up.
class GiftButtonsBox : public Component {
 public:
  /// Makes a row below `root` unless there is one.
  static void Create(Ref<Node> root);
  /// Counts down on the text, in place of any earlier count, and then calls `action`. If the end has passed, it hides
  /// the text and calls at once.
  static void CDTimer(Ref<Text> text, DateTime end, const Action& action);

  void Fields(FieldList& fields) override;
  /// Selects the gifts afresh and shows them.
  void RefreshButton();
  /// Takes away the button of the gift that this purchase has completed.
  void refreshButton(const cfgStores& store);

  /// The newest row, while it exists.
  static inline Ref<GiftButtonsBox> ins;

 private:
  void OnCreate() override;
  void OnTeardown() override;
  void OnAppPause(bool paused) override;

  std::vector<Ref<GiftButton>> Buttons() const;
  void MakeButtons(std::size_t count);
  void OnIAPInItSuccEnd();

  Ref<Node> _tfContent;
  Ref<GiftButton> _cellGift;
};

}  // namespace shelvora
