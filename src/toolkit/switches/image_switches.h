// Switch targets that change an element's picture, size or place. Their fields give the look while not interactable.
//
//     "InteractableSetImage": {"sprite": "Ui/ButtonGray"}
//     "InteractableSetAssetImage": {"assetNormal": "Ui/On", "assetDisabled": "Ui/Off"}
//     "InteractableSetSize": {"size": [80, 80]}
//     "InteractableSetPos": {"pos": [-30, 0]}
#pragma once

#include "engine/ui/image.h"
#include "toolkit/switches/interactable_switch.h"

namespace shelvora {

class InteractableSetImageBase : public InteractableSetBase {
 public:
  Ref<Image> GetGraphic() const { return _image; }

  /// The target has changed its picture or size.
  Event<Ref<InteractableSetImageBase>> onLoadCompleted;

 protected:
  Ref<Image> _image;
};

/// Needs an MImage beside it.
class InteractableSetImage : public InteractableSetImageBase {
 public:
  void Fields(FieldList& fields) override;
  void Interactable(bool bInteractable) override;

 private:
  void InitSet() override;

  Asset<Sprite> _sprite;
  Asset<Sprite> _spriteOld;
};

/// Loads each picture only when it is to be shown.
class InteractableSetAssetImage : public InteractableSetImageBase {
 public:
  void Fields(FieldList& fields) override;
  void Interactable(bool bInteractable) override { Load(bInteractable ? _assetNormal : _assetDisabled); }
  /// The image shows nothing until the sprite is there. An earlier load is given up.
  void Load(const std::string& asset);

 private:
  void InitSet() override { _image = GetComponent<Image>(); }
  void Show(Asset<Sprite> sprite);

  std::string _assetNormal;
  std::string _assetDisabled;
  std::optional<Owner> _handle;  // owns the callback of the last load
};

class InteractableSetSize : public InteractableSetImageBase {
 public:
  void Fields(FieldList& fields) override;
  void Interactable(bool bInteractable) override;

 private:
  void InitSet() override;

  Vec2 _size{0};
  Vec2 _sizeOld{0};
  Ref<RectNode> _myRectTransform;
};

class InteractableSetPos : public InteractableSetBase {
 public:
  void Fields(FieldList& fields) override;
  void Interactable(bool bInteractable) override;

 private:
  void InitSet() override;

  Vec2 _pos{0};
  Vec2 _oldPos{0};
};

}  // namespace shelvora
