// Sprites: the parts of textures that images show, and atlases of them.
#pragma once

#include "engine/render/sprite/texture.h"

namespace shelvora {

class Sprite {
 public:
  /// The whole of the picture at the path.
  static Asset<Sprite> Load(const std::string& path);

  /// The whole texture, with its border. The sprite is named after the last part of `path`.
  explicit Sprite(Asset<Texture> texture, std::string path = {});
  /// `area` is in the texture's UI units, from its top left.
  Sprite(Asset<Texture> texture, std::string path, Rect area, Vec4 border);

  const Asset<Texture>& GetTexture() const { return _texture; }
  const std::string& Path() const { return _path; }
  std::string Name() const { return _path.substr(_path.rfind('/') + 1); }
  /// In UI units.
  Vec2 Size() const { return _area.size; }
  /// The left, bottom, right and top slices in UI units.
  Vec4 Border() const { return _border; }
  /// The texture coordinates of a point given in fractions of the sprite from its bottom left.
  Vec2 UvAt(Vec2 fraction) const;

 private:
  Asset<Texture> _texture;
  std::string _path;
  Rect _area;
  Vec4 _border;
};

/// Named sprites, listed in "<path>.atlas.json". A sprite is the whole texture unless it has an area:
///     [{"name": "Coin", "texture": "Ui/Sheet", "area": [left, top, width, height], "border": [8, 8, 8, 8]}]
struct SpriteAtlas {
  static Asset<SpriteAtlas> Load(const std::string& path);

  /// The first sprite of that name, or null.
  Asset<Sprite> Find(std::string_view name) const;

  std::vector<Asset<Sprite>> sprites;
};

}  // namespace shelvora
