/*
 * Shows an image in grey by swapping its material for one that all such images share, and keeps
 * the replaced one to put back.
 */
#include "toolkit/effects/ui_grayscale_image.h"

namespace shelvora {
namespace {

Asset<Material> GrayscaleMaterial() {
  static Asset<Material> shared;
  if (!shared) {
    shared = std::make_shared<Material>(Shader::Find("UI/SpriteGrayscale"));
    shared->SetFloat("_EffectAmount", 1);
  }
  return shared;
}

}  // namespace

REGISTER_COMPONENT(UIGrayscaleImage);

void UIGrayscaleImage::Fields(FieldList& fields) {
  Image::Fields(fields);
  ADD_FIELDS(fields, _grayscale);
}

void UIGrayscaleImage::SetGrayscale(bool grayscale) {
  if (std::exchange(_grayscale, grayscale) != grayscale) UpdateMaterial();
}

void UIGrayscaleImage::OnCreate() {
  Image::OnCreate();
  UpdateMaterial();
}

void UIGrayscaleImage::UpdateMaterial() {
  const bool looksGray = GetMaterial() == GrayscaleMaterial();
  // Swapping only on a difference keeps the grey material out of _originMaterial. When grey is
  // turned off, it also leaves in place a material that was set meanwhile.
  if (looksGray == _grayscale) return;
  if (_grayscale) _originMaterial = GetMaterial();
  SetMaterial(_grayscale ? GrayscaleMaterial() : _originMaterial);
}

}  // namespace shelvora
