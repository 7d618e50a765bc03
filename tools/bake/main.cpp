// Turns the recipes among the assets into standard files. Usage: shelvora-bake ASSETS BAKED
#include <fmt/format.h>

#include <string_view>
#include <vector>

#include "bake/model/model_baker.h"
#include "bake/recipe.h"
#include "bake/sound/sound_baker.h"

namespace {

using namespace shelvora::bake;

struct Baker {
  std::string_view suffix;
  void (*bake)(const Recipe&);
};

const std::vector<Baker> kBakers = {
    {".model.json", BakeModel},
    {".sound.json", BakeSound},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: shelvora-bake ASSETS BAKED\n");
    return 2;
  }
  const std::filesystem::path assets = argv[1], baked = argv[2];
  int failures = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
    // Relative and with forward slashes on any platform, because BakeModel compares the start of
    // the name with a folder.
    const std::string name = entry.path().lexically_relative(assets).generic_string();
    for (const Baker& baker : kBakers) {
      if (!name.ends_with(baker.suffix)) continue;
      // Caught for each recipe, so that a faulty one does not keep the others from being baked.
      // The count still turns the exit code into 1.
      try {
        // Goods/Milk.model.json gets the resource path Goods/Milk.
        baker.bake({name.substr(0, name.size() - baker.suffix.size()), ReadJson(entry.path()), assets, baked});
      } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", entry.path().string(), error.what());
        ++failures;
      }
    }
  }
  return failures == 0 ? 0 : 1;
}
