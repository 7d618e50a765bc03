#include "toolkit/switches/image_switches.h"

#include "toolkit/scene/component_extend.h"
#include "toolkit/widgets/m_image.h"

namespace shelvora {

REGISTER_COMPONENT(InteractableSetImage);
REGISTER_COMPONENT(InteractableSetAssetImage);
REGISTER_COMPONENT(InteractableSetSize);
REGISTER_COMPONENT(InteractableSetPos);

void InteractableSetImage::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _sprite);
}

void InteractableSetImage::InitSet() {
  _image = GetComponent<MImage>();
  if (_image) _spriteOld = _image->GetSprite();
}

void InteractableSetImage::Interactable(bool bInteractable) {
  if (!_image) return;
  _image->SetSprite(bInteractable ? _spriteOld : _sprite);
  onLoadCompleted(this);
}

void InteractableSetAssetImage::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _assetNormal, _assetDisabled);
}

void InteractableSetAssetImage::Load(const std::string& asset) {
  _image->SetEnabled(false);
  Resources::LoadAsync<Sprite>(asset, Bind(&_handle.emplace(), [this](Asset<Sprite> sprite) { Show(sprite); }));
}

void InteractableSetAssetImage::Show(Asset<Sprite> sprite) {
  if (!sprite) return;
  _image->SetEnabled(true);
  _image->SetSprite(std::move(sprite));
  onLoadCompleted(this);
}

void InteractableSetSize::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _size);
}

void InteractableSetSize::InitSet() {
  _myRectTransform = ComponentExtend::AsRT(this);
  if (_myRectTransform) _sizeOld = _myRectTransform->SizeDelta();
}

void InteractableSetSize::Interactable(bool bInteractable) {
  if (!_myRectTransform) return;
  _myRectTransform->SetSizeDelta(bInteractable ? _sizeOld : _size);
  onLoadCompleted(this);
}

void InteractableSetPos::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _pos);
}

void InteractableSetPos::InitSet() {
  if (const Ref<RectNode> rect = ComponentExtend::AsRT(this)) _oldPos = rect->AnchoredPosition();
}

void InteractableSetPos::Interactable(bool bInteractable) {
  ComponentExtend::SetAnchorPos(this, bInteractable ? _oldPos : _pos);
}

}  // namespace shelvora
