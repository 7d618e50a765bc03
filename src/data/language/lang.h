// The older localisation: texts by number from "Json/cf_lang", pictures by folder, and texts that carry their own
// translations. It speaks the language that LanguageManager has, and English where a text lacks that language. Its
// table and pictures know one Chinese, named "Chinese", for every variant.
#pragma once

#include "engine/assets/resources.h"
#include "engine/device/device_facts.h"
#include "engine/scene/component.h"

namespace shelvora {

class Template;

/// From a language's name to its template.
using GetObjDelegate = Callback<Asset<Template>(const std::string& language)>;

namespace Lang {

/// Unknown until a language is set: LanguageManager sets the player's, and else the first Get of a known id English.
SystemLanguage L();
/// Refreshes every LangTag.
void SetL(SystemLanguage language);
/// The language's name; empty until one is set.
std::string LangString();
/// Whether the language is Chinese or one of its variants.
bool IsNowChinese();

std::string Get(int id);
/// The current language's item of a text such as "English=Hello|German=Hallo", or else the English one.
std::string GetStringLang(const std::string& strLang);
/// The Sprite or Texture of that name for the current language, or else the English one. In English it is null
/// unless forced, since that is the picture which templates show.
template <class T>
Asset<T> GetLangImage(const std::string& fileName, bool force = false);
/// A new instance of the skeleton's template for the current language, or else of the English one; or null.
Ref<Node> GetLangSkeleton(const std::string& fileName);
template <NamedEnum T>
std::string ConvertEnumToString(T itemValue) {
  return EnumName(itemValue);
}

void UpdateLangItem();

}  // namespace Lang

enum class TagType { Text, Image, RawImage };
ENUM_NAMES(TagType, Text, Image, RawImage)

/// Localises the text, image or raw image of its object through Lang.
class LangTag : public Component {
 public:
  void Fields(FieldList& fields) override;
  /// Applies the current language.
  void Init();

 protected:
  void OnFirstFrame() override;
  void OnTeardown() override;

 private:
  int _id = 0;
  TagType _tp = TagType::Text;
};

}  // namespace shelvora
