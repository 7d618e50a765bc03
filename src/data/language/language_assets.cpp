/*
 * Applies a key's text as the name of an asset: a sprite for an image, or a template that takes
 * the place of a child object. When the key or the asset is not found, what is shown stays as it
 * was.
 */
#include "data/language/language_assets.h"

#include "engine/ui/image.h"
#include "engine/ui/text/font.h"

namespace shelvora {
namespace {

constexpr std::array kFontNames{"BalooBhaijaan-Regular"};

}  // namespace

REGISTER_COMPONENT(LanguageImage);
REGISTER_COMPONENT(LanguageTemplate);

void LanguageImage::OnSet() { LanguageExtendText::SetLBy(*GetComponent<Image>()); }

void LanguageTemplate::Fields(FieldList& fields) {
  LanguageBase::Fields(fields);
  ADD_FIELDS(fields, _targetTransform);
}

void LanguageTemplate::OnSet() {
  const Asset<Template> localised = LanguageManager::Instance().GetTemplate(Key());
  if (!localised) return;
  // The new object is stored first and the old one comes back for removal; on the first run there
  // may be none.
  if (const Ref<Node> replaced = std::exchange(_targetTransform, localised->Instantiate(Object()))) {
    replaced->SetActive(false);  // it lasts until the frame's end
    replaced->Destroy();
  }
}

void LanguageExtendText::SetLBy(Image& image) {
  const auto language = image.GetComponent<LanguageBase>();
  const auto name = language ? LanguageManager::Instance().GetLanguageDataByKey(language->Key()) : std::nullopt;
  const Asset<Sprite> sprite = name ? Resources::Load<Sprite>("Language/Picture/" + *name) : nullptr;
  if (!sprite) return;
  image.SetSprite(sprite);
  // Comes after SetSprite, since the size is taken from the new sprite.
  image.SetNativeSize();
}

FontManager::FontManager() {
  // A font's place in kFontNames is its index for GetFont.
  for (const std::string name : kFontNames) _fonts.push_back(Resources::Load<Font>("_Fonts/" + name));
}

Asset<Font> FontManager::GetFont(int index) const {
  return index >= 0 && index < std::ssize(_fonts) ? _fonts[index] : nullptr;
}

}  // namespace shelvora
