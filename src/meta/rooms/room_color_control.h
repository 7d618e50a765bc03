// The colour panel, which slides up when a part is tapped: a row of colour cards, the price, and yes and no.
#pragma once

#include <deque>

#include "engine/scene/rect_node.h"

namespace shelvora {

class HorizontalLayoutGroup;
class Image;
class MButton;
class MText;
class RoomDesignMode;
class RoomParts;
struct cfgPartInfo;

class RoomColorCard : public Owner {
 public:
  /// `id` is the colour that the card stands for.
  RoomColorCard(int id, Ref<Node> card, const Callback<void(Ref<RoomColorCard>)>& selected);
  RoomColorCard(const RoomColorCard&) = delete;

  int Id() const { return _nId; }
  void SetShown(bool shown);
  /// The chosen card's button is not interactable, which is what marks it.
  void SetChosen(bool chosen);
  /// Also numbers the card's name.
  void SetIcon(int roomId, int partId, int colorId);

 private:
  int _nId;
  Ref<Node> _card;
  Ref<MButton> _button;
  Ref<Image> _imgIcon;
  Ref<MText> _ttName;
};

/// A card previews its colour. Yes saves it, and pays if the part had none; no, or a tap outside, takes it back.
class RoomColorControl : public Owner {
 public:
  /// `root` carries the button that covers the screen.
  RoomColorControl(Ref<RoomDesignMode> mode, Ref<Node> root);

  /// Does nothing for a part that the room does not have.
  void ShowPanel(int partId);
  void HidePanel();
  void ClickBtnSelect(Ref<RoomColorCard> card);
  void ClickBtnYes();

 private:
  void SetPanelData(const cfgPartInfo& info);
  bool PayForPart() const;
  void SetOpen(bool open);
  void Track(const std::string& event) const;

  Ref<RoomDesignMode> _pMode;
  Ref<Node> _tfRoot;
  Ref<RectNode> _tfBackground;
  Ref<MText> _ttHint;
  Ref<HorizontalLayoutGroup> _colorLayoutH;
  float _fPanelHeight;
  std::deque<RoomColorCard> _ayColorCards;

  Ref<RoomColorCard> _curSelect;
  Ref<RoomParts> _parts;
};

}  // namespace shelvora
