// Fonts: lists of typefaces, written as "<path>.font.json". A face's file is a resource or an installed font.
//
//     {"faces": [{"file": "Quicksand-Bold.ttf", "embolden": 0.03}, {"file": "wqy-microhei.ttc"}]}
#pragma once

#include "engine/assets/resources.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/typeface.h"

namespace shelvora {

class Font {
 public:
  static Asset<Font> Load(const std::string& path);
  /// "Fonts/Default". Throws when it is missing.
  static Asset<Font> Default();

  /// The first face that has the character, or null.
  const Typeface* FaceFor(char32_t character) const;
  const Typeface& MainFace() const { return *_faces.front(); }

  /// The atlas that new glyphs go into.
  const std::shared_ptr<GlyphAtlas>& Atlas();
  /// Leaves the full atlas to the texts that use it; it goes when the last of them changes.
  void StartNewAtlas() { _atlas = nullptr; }

 private:
  std::vector<std::unique_ptr<Typeface>> _faces;
  std::shared_ptr<GlyphAtlas> _atlas;
};

}  // namespace shelvora
