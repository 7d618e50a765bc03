// The one way in which the game loads what ships with it. Paths are resource paths, without extension. What is
// missing gives null or nothing; what is there but broken throws.
#pragma once

#include <optional>

#include "engine/render/sprite.h"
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

/// `type` is the local copy's extension, with its point.
std::optional<std::string> LoadText(const std::string& sFile, const std::string& type = "");

/// Hands `read` the text of a table and the name of its source. If a local copy makes it throw, that is logged
/// and it is called again with the packaged text.
void ReadJsonText(const std::string& sFile, const std::function<void(std::string_view, std::string_view)>& read);

template <class T>
std::optional<T> LoadJson(const std::string& sFile) {
  std::optional<T> table;
  ReadJsonText(sFile, [&](std::string_view text, std::string_view source) { table = FromJson<T>(text, source); });
  return table;
}

// Sprites.

Asset<Sprite> LoadSprite(const std::string& sFile);
Asset<Sprite> LoadAssetSprite(const std::string& sFile);

/// Keeps the atlas loaded until DeleteAtlas.
void LoadAtlas(const std::string& spriteAtlasPath);
Asset<Sprite> LoadAtlasSprite(const std::string& spriteAtlasPath, const std::string& spriteName);
void DeleteAtlas(const std::string& spriteAtlasPath);

}  // namespace ResMgr
}  // namespace shelvora
