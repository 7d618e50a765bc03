// Packaged resources: what ships with the game, by path without extension ("Props/Prop10").
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/fields/fields.h"
#include "engine/core/log.h"

namespace shelvora {

/// A loaded resource, shared by all who use it. A resource type T provides
///     static Asset<T> Load(const std::string& path);  // null when there is no such file
template <class T>
using Asset = std::shared_ptr<T>;

/// A resource that exists but cannot be used. The message names the file.
struct ResourceError : std::runtime_error {
  ResourceError(const std::filesystem::path& file, std::string_view problem);
  using std::runtime_error::runtime_error;
};

/// The bytes of a file. Throws ResourceError when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& file);

/// A table or another text, stored as ".json" or ".txt".
struct TextAsset {
  std::string text;

  static Asset<TextAsset> Load(const std::string& path);
};

namespace Resources {

/// The file of a resource: the first extension that exists, in the first folder that has any. A path that
/// would leave the resource folders has none.
std::optional<std::filesystem::path> Find(std::string_view path, std::initializer_list<std::string_view> extensions);
/// In the order in which they are searched.
const std::vector<std::filesystem::path>& Folders();
/// The paths of all resources with the extension below `folder`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

std::shared_ptr<void> LoadShared(std::type_index type, const std::string& path,
                                 std::shared_ptr<void> (*load)(const std::string&));

/// The resource, read on first use; null when there is none. Throws when it is broken.
template <class T>
Asset<T> Load(const std::string& path) {
  const auto load = [](const std::string& from) -> std::shared_ptr<void> { return T::Load(from); };
  return std::static_pointer_cast<T>(LoadShared(typeid(T), path, load));
}

/// Runs `work` at the start of the next frame.
void Later(Action work);

/// Loads in the next frame and hands over the resource; null when it is missing or, after an error report, broken.
template <class T>
void LoadAsync(const std::string& path, Callback<void(Asset<T>)> loaded);

/// A load that a step routine can wait for: `co_await Until([&] { return request.IsDone(); });`.
template <class T>
class Request : public Owner {
 public:
  explicit Request(const std::string& path) {
    LoadAsync<T>(path, Bind(this, [this](Asset<T> asset) { _result = std::move(asset); }));
  }
  Request(const Request&) = delete;

  bool IsDone() const { return _result.has_value(); }
  Asset<T> Result() const { return _result.value_or(nullptr); }

 private:
  std::optional<Asset<T>> _result;
};

/// Frees the resources that nothing refers to any more.
void ReleaseUnused();

// For the engine.
void Start(std::vector<std::filesystem::path> folders);
void FinishLoads();
void Stop();

template <class T>
void LoadAsync(const std::string& path, Callback<void(Asset<T>)> loaded) {
  Later(Unowned([path, loaded] {
    Asset<T> asset;
    Errors::Guard("loading", [&] { asset = Load<T>(path); });
    loaded(asset);
  }));
}

}  // namespace Resources

/// A field that holds a resource is written as its path; "" is none.
template <class T>
struct Codec<Asset<T>> {
  static void Read(Asset<T>& asset, const JsonIn& in) {
    asset = in.Text().empty() ? nullptr : Resources::Load<T>(in.Text());
    if (!asset && !in.Text().empty()) in.Fail("no such resource: " + in.Text());
  }
};

}  // namespace shelvora
