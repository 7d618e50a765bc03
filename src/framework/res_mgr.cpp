/*
 * Loads texts, tables and sprites and decides which source wins. Texts and tables share one helper
 * that tries the data folder before the packaged resources; only JSON paths are mapped by
 * funcGetRealityPath first, if it is set. Atlases stay in a table until they are deleted.
 * Asynchronous sprite loads are numbered, so that a late arrival cannot replace the sprite of a
 * newer request.
 */
#include "framework/res_mgr.h"

#include <fmt/format.h>

#include <map>
#include <unordered_map>

#include "engine/ui/image.h"
#include "toolkit/util/m_util.h"

namespace shelvora {
namespace {

std::map<std::string, Asset<SpriteAtlas>> atlases;

struct LifetimeHash {
  std::size_t operator()(const Lifetime& life) const { return life.Hash(); }
};
/// The sprite loads that are still to set an image, by image: only the one asked for last may.
std::unordered_map<Lifetime, std::uint64_t, LifetimeHash> latestSpriteRequests;
// Grows with each request, so that no two loads share a number, even for different images.
std::uint64_t lastSpriteRequest = 0;

std::optional<std::filesystem::path> FindLocalCopy(const std::string& fileName) {
  const std::filesystem::path file = MUtil::File::GetPersistentPath(fileName);
  // With the error code a failing check does not throw; it counts as no local copy.
  std::error_code ignored;
  return std::filesystem::is_regular_file(file, ignored) ? std::optional(file) : std::nullopt;
}

/// The local copy of the read path wins; else the packaged text at the read path, or else at the requested one.
void ReadLocalOrPackaged(const std::string& readPath, const std::string& sFile, const std::string& type,
                         const ResMgr::TextReader& read) {
  if (const auto copy = FindLocalCopy(readPath + type)) {
    // The try covers both the file access and the reader, so a copy that can be read but not
    // parsed also falls back. Other kinds of exception, and errors from the packaged text, reach
    // the caller.
    try {
      return read(ReadWholeFile(*copy), copy->string());
    } catch (const std::runtime_error& error) {
      // A bad download would otherwise fail at every use from now on.
      Log::Write(LogLevel::Warning, fmt::format("{}; using the packaged text", error.what()));
    }
  }
  // If "A" is mapped to "B", the order is the local B, the packaged B, then the packaged A; a
  // local copy of A is not looked for.
  for (const std::string& path : {readPath, sFile}) {
    if (const Asset<TextAsset> packaged = ResMgr::Load<TextAsset>(path)) return read(packaged->text, path + type);
  }
}

}  // namespace

std::optional<std::string> ResMgr::LoadText(const std::string& sFile, const std::string& type) {
  std::optional<std::string> text;
  // The view is only good during the call, so the text is copied.
  ReadText(sFile, type, [&](std::string_view read, std::string_view /*source*/) { text = std::string(read); });
  return text;
}

void ResMgr::ReadText(const std::string& sFile, const std::string& type, const TextReader& read) {
  ReadLocalOrPackaged(sFile, sFile, type, read);
}

void ResMgr::ReadJsonText(const std::string& sFile, const TextReader& read) {
  ReadLocalOrPackaged(funcGetRealityPath ? funcGetRealityPath(sFile) : sFile, sFile, ".json", read);
}

Asset<Sprite> ResMgr::LoadSprite(const std::string& sFile) { return Load<Sprite>(sFile); }
Asset<Sprite> ResMgr::LoadAssetSprite(const std::string& sFile) { return Load<Sprite>(sFile); }
void ResMgr::LoadAssetSprite(Ref<Image> self, const std::string& sFile) { self->SetSprite(LoadAssetSprite(sFile)); }

void ResMgr::LoadAtlas(const std::string& spriteAtlasPath) {
  // A missing atlas is stored as null too, so it is not looked up again until DeleteAtlas removes
  // the entry.
  if (!atlases.contains(spriteAtlasPath)) atlases.emplace(spriteAtlasPath, Load<SpriteAtlas>(spriteAtlasPath));
}

Asset<Sprite> ResMgr::LoadAtlasSprite(const std::string& spriteAtlasPath, const std::string& spriteName) {
  LoadAtlas(spriteAtlasPath);
  const Asset<SpriteAtlas>& atlas = atlases.at(spriteAtlasPath);
  return atlas ? atlas->Find(spriteName) : nullptr;
}

void ResMgr::DeleteAtlas(const std::string& spriteAtlasPath) { atlases.erase(spriteAtlasPath); }

void ResMgr::LoadAssetSpriteAsync(Ref<Image> self, const std::string& sFile, Callback<void(bool)> callback) {
  const std::uint64_t request = ++lastSpriteRequest;
  // Replaces the number of an earlier load for this image. If loads 7 and 8 are under way, 7 finds
  // either 8 or, once 8 has arrived, no entry, and gives up in both cases. This comes before the
  // cache check, so that a cached sprite retires older loads as well.
  latestSpriteRequests[self.Life()] = request;
  const auto deliver = [self, request, callback](Asset<Sprite> sprite) {
    const auto latest = latestSpriteRequests.find(self.Life());
    if (latest == latestSpriteRequests.end() || latest->second != request) return;  // a newer request has the image
    // Erased before the callback runs, since that may request another sprite for the same image,
    // whose new entry must stay.
    latestSpriteRequests.erase(latest);
    // The image may be gone by now; the callback still hears whether the sprite arrived.
    if (sprite && self) self->SetSprite(sprite);
    callback(sprite != nullptr);
  };
  if (const Asset<Sprite> cached = AssetLoader::Cached<Sprite>(sFile)) return deliver(cached);
  AssetLoader::LoadAsync<Sprite>(sFile, Unowned(deliver));
}

bool ResMgr::IsNeedDownload(const std::string& key) { return AssetLoader::DownloadSize(key) != 0; }

}  // namespace shelvora
