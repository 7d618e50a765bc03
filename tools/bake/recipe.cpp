/*
 * Works out where baked results go, creating folders on the way, and parses JSON files; a file
 * that cannot be opened or parsed ends in an exception.
 */
#include "bake/recipe.h"

#include <fstream>
#include <stdexcept>

namespace shelvora::bake {

std::filesystem::path Recipe::OutputFile(const std::string& name) const {
  const std::filesystem::path file = bakedFolder / name;
  std::filesystem::create_directories(file.parent_path());
  return file;
}

Json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return Json::parse(in, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

}  // namespace shelvora::bake
