// Draws baked models on a contact sheet without labels, and lists them in the sheet's order.
// Usage: shelvora-sheet OUT.png [NAME...], where a NAME is a model's or a folder's; the default is Goods.
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <set>
#include <string>

#include "bake/model/glb_file.h"
#include "sheet/canvas.h"

namespace {

using namespace shelvora::bake;
namespace fs = std::filesystem;

constexpr int kMostColumns = 6;
constexpr glm::ivec2 kCellSize(260, 190);

struct View {
  float yaw, pitch;  ///< Degrees.
  glm::vec2 center;  ///< Pixels within the cell.
  float pixels;      ///< The length of the model's longest side.
};

/// One large view, and three at about the size of a good in the pile: front, back and underside.
constexpr View kViews[] = {
    {-20, 18, {98, 95}, 150}, {0, 0, {220, 33}, 56}, {130, 45, {220, 95}, 56}, {70, -50, {220, 157}, 56}};

std::set<fs::path> FindModels(const fs::path& folder, const std::set<fs::path>& names) {
  std::set<fs::path> files;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    const auto named = [&](const fs::path& step) { return names.contains(step.stem()); };
    if (file.extension() == ".glb" && std::ranges::any_of(file.lexically_relative(folder), named)) files.insert(file);
  }
  if (files.empty()) throw std::runtime_error("no such model in " + folder.string());
  return files;
}

void DrawViews(Canvas& canvas, const Mesh& mesh, glm::vec2 cellCorner, float zoom) {
  const Bounds bounds = BoundsOf(mesh);
  const glm::vec3 size = bounds.Size();
  for (const View& view : kViews) {
    glm::mat4 transform = glm::rotate(glm::mat4(1), glm::radians(view.pitch), {1, 0, 0});
    transform = glm::translate(glm::rotate(transform, glm::radians(view.yaw), {0, 1, 0}), -bounds.Center());
    canvas.Draw(Transformed(mesh, transform), zoom * (cellCorner + view.center),
                zoom * view.pixels / std::max({size.x, size.y, size.z}));
  }
}

void DrawSheet(const std::set<fs::path>& files, const fs::path& picture) {
  const int count = std::ssize(files), columns = std::min(count, kMostColumns);
  const int zoom = kMostColumns / columns;  // A few models fill the same width as many.
  Canvas canvas(zoom * kCellSize * glm::ivec2(columns, (count + columns - 1) / columns));
  int cell = 0;
  for (const fs::path& file : files) {
    const Mesh mesh = ReadGlb(file);
    const glm::vec3 size = BoundsOf(mesh).Size();
    fmt::print("{:<16} {:4} triangles  {:.2f} x {:.2f} x {:.2f}\n", file.stem().string(), mesh.size(), size.x, size.y,
               size.z);
    DrawViews(canvas, mesh, kCellSize * glm::ivec2(cell % columns, cell / columns), zoom);
    ++cell;
  }
  canvas.SavePng(picture);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    fmt::print(stderr, "usage: shelvora-sheet OUT.png [NAME...]\n");
    return 2;
  }
  try {
    std::set<fs::path> names(argv + 2, argv + argc);
    if (names.empty()) names = {"Goods"};
    DrawSheet(FindModels(fs::read_symlink("/proc/self/exe").parent_path() / "baked", names), argv[1]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
