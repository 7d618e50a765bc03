// One piece of furniture in the room: its picture, its touch point and its selection frame.
#pragma once

#include "engine/scene/component.h"
#include "meta/rooms/cfg_part_info.h"

namespace shelvora {

class ClipPlayer;
class Image;
class MButton;

/// An uncoloured part is invisible, so that the background's unpainted copy shows, but its outline takes touches.
class RoomParts : public Owner {
 public:
  static constexpr int kUncolored = 0;
  /// Takes the button that was clicked and the part's id.
  using ClickCallback = Callback<void(Ref<MButton>, int)>;

  /// Its buttons start switched off.
  RoomParts(int roomId, cfgPartInfo info, Ref<Image> image, Ref<MButton> touchPoint, const ClickCallback& clicked);
  RoomParts(const RoomParts&) = delete;

  const cfgPartInfo& Info() const { return _pInfo; }
  int RoomId() const { return _nRoomId; }
  int PartId() const { return _pInfo.partId; }
  /// The saved colour, whatever is being previewed.
  int ColorId() const { return _nColorId; }
  /// For when the player's data has been reset. Neither stores nor shows anything.
  void ForgetColor() { _nColorId = kUncolored; }

  /// Puts the picture and the touch point where the table has them.
  void Place();
  /// Switches both buttons. True when they were so already, or when an uncoloured part is switched on.
  bool ActiveButton(bool yes, bool animate);
  void SetPartImage() { SetPartImage(_nColorId, true); }
  void SetPartImage(int colorId, bool animate);
  void SetSelect(bool yes);
  /// Cross-fades to the colour. Without `save` it is a preview.
  void SetPartColor(int colorId, bool save);
  /// Destroys the part's objects.
  void Dispose();

 private:
  cfgPartInfo _pInfo;
  int _nRoomId;
  int _nColorId;
  bool _bOpenMask = false;

  Ref<Image> _imgRoot;
  Ref<Image> _imgMask;
  Ref<Image> _imgGrid;
  Ref<Image> _imgTemp;  // the old look, during a cross-fade
  Ref<MButton> _btnPart;
  Ref<MButton> _button;
  Ref<ClipPlayer> _aniButton;
};

}  // namespace shelvora
