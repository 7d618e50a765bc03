/*
 * Finds packaged files in an ordered list of folders, loads each resource once, and runs deferred
 * work. Load goes through LoadShared, which calls the type's own loader on a miss and keeps the
 * result in `state`. Later only queues; FinishLoads runs the queue, and LoadAsync is built on that
 * pair. Start must set the folders before anything can be found.
 */
#include "engine/assets/resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace shelvora {
namespace {

namespace fs = std::filesystem;

struct State {
  std::vector<fs::path> folders;
  // The type is part of the key, so one path can be held both as a text and as another kind of
  // resource.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> loaded;
  std::vector<Action> pending;
} state;

// Compares whole path elements: "Props/../x" is refused, while "Props/a..b" passes.
bool StaysInside(const fs::path& path) { return path.is_relative() && std::ranges::count(path, "..") == 0; }

}  // namespace

ResourceError::ResourceError(const fs::path& file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file.string(), problem)) {}

std::string ReadWholeFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::error_code ignored;
  // Opening a directory as a stream can succeed on some platforms, hence the separate test.
  if (!in || fs::is_directory(file, ignored)) throw ResourceError(file, "cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

Asset<TextAsset> TextAsset::Load(const std::string& path) {
  const auto file = Resources::Find(path, {".json", ".txt"});
  return file ? std::make_shared<TextAsset>(ReadWholeFile(*file)) : nullptr;
}

std::optional<fs::path> Resources::Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
  if (!StaysInside(path)) return std::nullopt;
  // Folders go before extensions: "x.txt" in the first folder beats "x.json" in the second, even
  // if ".json" is listed first.
  for (const fs::path& folder : state.folders) {
    for (const std::string_view extension : extensions) {
      fs::path file = folder / fmt::format("{}{}", path, extension);
      if (std::error_code ignored; fs::is_regular_file(file, ignored)) return file;
    }
  }
  return std::nullopt;
}

const std::vector<fs::path>& Resources::Folders() { return state.folders; }

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  std::set<std::string> paths;
  for (const fs::path& root : state.folders) {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
      const std::string name = entry.path().lexically_relative(root).generic_string();
      // The folder stays in the result, so "Props/Prop10.json" gives "Props/Prop10", ready for
      // Find. The set merges a path that occurs under several roots.
      if (name.ends_with(extension)) paths.insert(name.substr(0, name.size() - extension.size()));
    }
  }
  return {paths.begin(), paths.end()};
}

std::shared_ptr<void> Resources::LoadShared(std::type_index type, const std::string& path,
                                            std::shared_ptr<void> (*load)(const std::string&)) {
  if (const auto known = state.loaded.find({type, path}); known != state.loaded.end()) return known->second;
  std::shared_ptr<void> resource = load(path);
  // A missing resource is not remembered, so the next call searches the disk again.
  if (resource) state.loaded[{type, path}] = resource;
  return resource;
}

void Resources::Later(Action work) { state.pending.push_back(std::move(work)); }

// A use count of 1 means that only the cache holds the resource. Passes repeat until one frees
// nothing.
void Resources::ReleaseUnused() {
  // Freeing a template can leave its pictures unused in turn.
  while (std::erase_if(state.loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
  }
}

void Resources::Start(std::vector<fs::path> folders) { state.folders = std::move(folders); }

void Resources::FinishLoads() {
  // The queue is emptied before it is run, so work that calls Later again lands in the next round
  // and does not alter the list being walked.
  for (const Action& work : std::exchange(state.pending, {})) Errors::Guard("after a load", work);
}

void Resources::Stop() { state = {}; }

}  // namespace shelvora
