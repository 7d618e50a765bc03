/*
 * Makes sprites out of textures: one for a whole picture, or several cut from a sheet by an atlas
 * list. A sprite shares its texture and adds only a path, an area and a border. Areas run down
 * from the top left while callers give fractions from the bottom left, and UvAt joins the two.
 */
#include "engine/render/sprite/sprite.h"

#include <algorithm>

namespace shelvora {
namespace {

struct AtlasEntry {
  void Fields(FieldList& fields) { ADD_FIELDS(fields, name, texture, area, border); }

  std::string name;
  Asset<Texture> texture;
  std::optional<Vec4> area;
  std::optional<Vec4> border;
};

}  // namespace

Asset<Sprite> Sprite::Load(const std::string& path) {
  const Asset<Texture> texture = Resources::Load<Texture>(path);
  return texture ? std::make_shared<Sprite>(texture, path) : nullptr;
}

Sprite::Sprite(Asset<Texture> texture, std::string path)
    : Sprite(texture, std::move(path), {Vec2(0), texture->Size()}, texture->Border()) {}

Sprite::Sprite(Asset<Texture> texture, std::string path, Rect area, Vec4 border)
    : _texture(std::move(texture)), _path(std::move(path)), _area(area), _border(border) {}

Vec2 Sprite::UvAt(Vec2 fraction) const {
  // An area from (10, 20) of size 40 by 40 in a 100 by 100 texture turns (0, 0) into (0.1, 0.6).
  return (_area.min + Vec2(fraction.x, 1 - fraction.y) * _area.size) / _texture->Size();
}

Asset<SpriteAtlas> SpriteAtlas::Load(const std::string& path) {
  const auto file = Resources::Find(path, {".atlas.json"});
  if (!file) return nullptr;
  auto atlas = std::make_shared<SpriteAtlas>();
  for (const AtlasEntry& entry : FromJson<std::vector<AtlasEntry>>(ReadWholeFile(*file), file->string())) {
    if (!entry.texture) throw ResourceError(*file, "\"" + entry.name + "\" has no texture");
    const Vec4 area = entry.area.value_or(Vec4(Vec2(0), entry.texture->Size()));
    // A cut-out does not take the texture's border, whose slices are measured from the edges of
    // the whole picture.
    const Vec4 border = entry.border.value_or(entry.area ? Vec4(0) : entry.texture->Border());
    atlas->sprites.push_back(std::make_shared<Sprite>(entry.texture, path + "/" + entry.name,
                                                      Rect{{area.x, area.y}, {area.z, area.w}}, border));
  }
  return atlas;
}

Asset<Sprite> SpriteAtlas::Find(std::string_view name) const {
  const auto found = std::ranges::find(sprites, name, &Sprite::Name);
  return found != sprites.end() ? *found : nullptr;
}

}  // namespace shelvora
