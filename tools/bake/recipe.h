// What every baker is handed: one recipe, and where its results go.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace shelvora::bake {

using Json = nlohmann::ordered_json;

struct Recipe {
  std::string resourcePath;  ///< "Goods/Fruit/Apple" for assets/Goods/Fruit/Apple.model.json.
  Json content;
  std::filesystem::path assetsFolder;
  std::filesystem::path bakedFolder;

  /// The file to write for a resource path with its extension; its folder exists afterwards.
  std::filesystem::path OutputFile(const std::string& name) const;
};

/// Reads a JSON file, in which comments are allowed. Throws if it is missing or not valid.
Json ReadJson(const std::filesystem::path& file);

}  // namespace shelvora::bake
