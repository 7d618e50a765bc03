// Pictures, objects and fonts that go with a language.
#pragma once

#include "data/language/language_base.h"

namespace shelvora {

class Font;
class Image;

/// Shows the picture under "Language/Picture/" that the key's text names, in the image of its own object.
class LanguageImage : public LanguageBase {
 public:
  void OnSet() override;
};

/// Replaces its child `targetTransform` by the template under "Language/Prefab/" that the key's text names.
class LanguageTemplate : public LanguageBase {
 public:
  void Fields(FieldList& fields) override;
  void OnSet() override;

 private:
  Ref<Node> _targetTransform;
};

namespace LanguageExtendText {

/// Shows the picture for the key of the object's LanguageBase, at its own size. Without one nothing changes.
void SetLBy(Image& image);

}  // namespace LanguageExtendText

class FontManager {
 public:
  FontManager();

  /// Null for an index outside the list.
  Asset<Font> GetFont(int index) const;

 private:
  std::vector<Asset<Font>> _fonts;
};

}  // namespace shelvora
