// The one way in which the game loads what ships with it. Paths are resource paths, without extension. What is
// missing gives null or nothing; what is there but broken throws.
#pragma once

#include <optional>

#include "engine/assets/asset_loader.h"
#include "engine/render/sprite/sprite.h"
#include "engine/scene/template.h"

namespace shelvora {

class Image;

namespace ResMgr {

inline constexpr const char* kLoadResError = "load res error file:";

/// Maps the path of a JSON table to the one that is read first. Without it, paths are read as given.
inline Callback<std::string(const std::string&)> funcGetRealityPath;

template <class T>
Asset<T> Load(const std::string& sFile) {
  return Resources::Load<T>(sFile);
}

// Templates.

/// A new instance of the template, below `parent` if given: its object, or that object's component T.
template <class T>
Ref<T> LoadAssetTemplate(const std::string& sFile, Ref<Node> parent = nullptr) {
  const Asset<Template> source = Load<Template>(sFile);
  if (!source) return nullptr;
  if constexpr (std::derived_from<T, Node>) {
    return source->Instantiate(parent).As<T>();
  } else {
    return source->Instantiate(parent)->GetComponent<T>();
  }
}

/// The same, but a missing template is logged.
template <class T>
Ref<T> LoadRes(const std::string& sFile, Ref<Node> parent = nullptr) {
  const Ref<T> instance = LoadAssetTemplate<T>(sFile, parent);
  if (!instance) Log::Error(kLoadResError + sFile);
  return instance;
}

// Texts and tables. A downloaded copy in the data folder wins over the packaged one.

/// Reads a text and the name of its source.
using TextReader = std::function<void(std::string_view text, std::string_view source)>;

/// `type` is the local copy's extension, with its point. A local copy that cannot be read is logged, and the
/// packaged text given.
std::optional<std::string> LoadText(const std::string& sFile, const std::string& type = "");

/// Hands `read` the text at the path, if there is one. If a local copy cannot be read or makes `read` throw, that is
/// logged and `read` is called again with the packaged text.
void ReadText(const std::string& sFile, const std::string& type, const TextReader& read);

/// The same for a table, whose local copy ends in ".json".
void ReadJsonText(const std::string& sFile, const TextReader& read);

template <class T>
std::optional<T> LoadJson(const std::string& sFile) {
  std::optional<T> table;
  ReadJsonText(sFile, [&](std::string_view text, std::string_view source) { table = FromJson<T>(text, source); });
  return table;
}

// Sprites.

Asset<Sprite> LoadSprite(const std::string& sFile);
Asset<Sprite> LoadAssetSprite(const std::string& sFile);
/// Sets the image's sprite, to none if there is none.
void LoadAssetSprite(Ref<Image> self, const std::string& sFile);

/// Keeps the atlas loaded until DeleteAtlas.
void LoadAtlas(const std::string& spriteAtlasPath);
Asset<Sprite> LoadAtlasSprite(const std::string& spriteAtlasPath, const std::string& spriteName);
void DeleteAtlas(const std::string& spriteAtlasPath);

// Through the asset loader, whose assets may have to be downloaded. What its cache holds arrives at once.

/// Sets the image's sprite when it arrives, and tells `callback` whether it did. Only the image's latest request
/// counts: one made before it sets nothing and calls nothing, whenever it arrives.
void LoadAssetSpriteAsync(Ref<Image> self, const std::string& sFile, Callback<void(bool)> callback = {});

template <class T>
std::optional<T> LoadAssetJson(const std::string& sFile) {
  const Asset<TextAsset> asset = AssetLoader::Load<TextAsset>(sFile);
  return asset && !asset->text.empty() ? std::optional(FromJson<T>(asset->text, sFile)) : std::nullopt;
}

/// `callback` is not called for a table that does not arrive.
template <class T>
void LoadAssetJsonAsync(const std::string& sFile, Callback<void(const T&)> callback, bool useResCache = true) {
  const auto deliver = [sFile, callback](Asset<TextAsset> asset) {
    if (asset && callback) callback(FromJson<T>(asset->text, sFile));
  };
  if (const Asset<TextAsset> cached = AssetLoader::Cached<TextAsset>(sFile)) return deliver(cached);
  AssetLoader::LoadAsync<TextAsset>(sFile, Unowned(deliver), useResCache);
}

/// Also true when the loader cannot tell.
bool IsNeedDownload(const std::string& key);

}  // namespace ResMgr
}  // namespace shelvora
