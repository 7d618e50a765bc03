// The rows of the room collection: a card for each room, and the separators at both ends.
#pragma once

#include "data/config/rows.h"
#include "engine/scene/component.h"

namespace shelvora {

class Image;
class MButton;
class MText;

/// On its own it is a separator.
class BaseCellItem : public Component {
 public:
  void Fields(FieldList& fields) override;

  virtual void Initialized(const cfgRoomDesignInfo& info) { _pInfo = info; }
  float Height() const { return _height; }

 protected:
  std::optional<cfgRoomDesignInfo> _pInfo;

 private:
  float _height = 0;
};

/// A room's thumbnail, name and progress. The card of the room that is marked for unlocking unlocks it, a moment
/// after it is shown.
class CollectItem : public BaseCellItem {
 public:
  void Fields(FieldList& fields) override;

  void Initialized(const cfgRoomDesignInfo& info) override;
  void ClickGoRoom(Ref<MButton> button);

 private:
  void StopUnlocking();
  void SetThumbnail();
  void _set_thumbnail();
  void Unlock();
  bool IsComplete() const;

  Ref<Node> _tfComplete;
  Ref<Node> _tfProgress;
  Ref<MText> _ttRoomName;
  Ref<MText> _ttProgress;
  Ref<Image> _imgIcon;
  Ref<Image> _tempIcon;  // the locked look, while it fades
  Ref<Image> _imgProgress;
  Ref<MButton> _button;
  Ref<Node> _objLock;
};

}  // namespace shelvora
