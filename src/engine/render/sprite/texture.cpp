#include "engine/render/sprite/texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace shelvora {
namespace {

constexpr float kLargestSide = 4096;

/// The root element's opening tag, without its closing bracket.
std::string_view RootTag(std::string_view svg) {
  const std::size_t start = svg.find("<svg");
  return svg.substr(start, svg.find('>', start) - start);
}

/// The numbers that an attribute's value starts with; none when the tag lacks it.
std::vector<float> NumbersOf(std::string_view tag, const std::string& attribute) {
  std::size_t start = tag.find(attribute + "=");
  while (start != tag.npos && !std::isspace(static_cast<unsigned char>(tag[start - 1]))) {
    start = tag.find(attribute + "=", start + 1);
  }
  if (start == tag.npos) return {};
  std::string value(tag.substr(std::min(start + attribute.size() + 2, tag.size())));
  std::ranges::replace(value, ',', ' ');
  std::istringstream in(value);
  std::vector<float> numbers;
  for (float number = 0; in >> number;) numbers.push_back(number);
  in.clear();
  if (in.peek() == '%') return {};
  return numbers;
}

}  // namespace

Asset<Texture> Texture::Load(const std::string& path) {
  const auto file = Resources::Find(path, {".png", ".jpg", ".jpeg", ".svg"});
  return file ? Decode(ReadWholeFile(*file), *file) : nullptr;
}

Asset<Texture> Texture::Decode(std::string bytes, const std::filesystem::path& file) {
  const bool isSvg = file.extension() == ".svg" || bytes.starts_with('<');
  if (!isSvg) return std::make_shared<Texture>(DecodePicture(bytes, file));
  auto texture = std::make_shared<Texture>();
  texture->_file = file;
  texture->_svg = std::move(bytes);
  texture->ReadSvgHeader();
  return texture;
}

Texture::Texture(Bitmap bitmap)
    : _size(bitmap.width, bitmap.height), _bitmap(std::move(bitmap)), _rowRevisions(_bitmap.height) {}

void Texture::ReadSvgHeader() {
  if (_svg.find("</svg>", _svg.find("<svg")) == _svg.npos) throw ResourceError(_file, "is not a whole SVG picture");
  const std::string_view tag = RootTag(_svg);

  const std::vector<float> width = NumbersOf(tag, "width");
  const std::vector<float> height = NumbersOf(tag, "height");
  if (!width.empty() && !height.empty()) {
    _size = {width[0], height[0]};
  } else if (const std::vector<float> box = NumbersOf(tag, "viewBox"); box.size() == 4) {
    _size = {box[2], box[3]};
  }
  if (_size.x <= 0 || _size.y <= 0) throw ResourceError(_file, "has no width and height");

  const std::vector<float> border = NumbersOf(tag, "data-border");
  if (border.empty()) return;
  if (border.size() != 4) throw ResourceError(_file, "data-border needs four numbers");
  _border = {border[0], border[1], border[2], border[3]};
}

Bitmap Texture::Rasterise(float density) const {
  const float scale = std::min(density, kLargestSide / std::max(_size.x, _size.y));
  const Vec2 pixels = glm::max(glm::round(_size * scale), 1.f);
  // The rasteriser's own scaling is even, and leaves the last row or column half covered. It heeds the last of two
  // attributes of one name, so these stretch the picture over whole pixels.
  const std::string_view tag = RootTag(_svg);
  std::string attributes = fmt::format(R"( width="{}" height="{}")", pixels.x, pixels.y);
  if (NumbersOf(tag, "viewBox").empty()) attributes += fmt::format(R"( viewBox="0 0 {} {}")", _size.x, _size.y);
  return RasteriseSvg(std::string(_svg).insert(tag.data() + tag.size() - _svg.data(), attributes), _file);
}

float Texture::AlphaAt(Vec2 uv) const {
  if (IsVector() && _bitmap.pixels.empty()) _bitmap = Rasterise(1);
  if (_bitmap.pixels.empty()) return 0;
  const Vec2 size(_bitmap.width, _bitmap.height);
  const glm::ivec2 pixel = glm::clamp(uv * size, Vec2(0), size - 1.f);
  return _bitmap.At(pixel.x, pixel.y).a / 255.f;
}

void Texture::Write(int x, int y, const Bitmap& region) {
  if (IsVector() || x < 0 || y < 0 || x + region.width > _bitmap.width || y + region.height > _bitmap.height) {
    throw std::out_of_range("the region lies outside the texture's pixels");
  }
  if (region.pixels.empty()) return;
  ++_revision;
  for (int row = 0; row < region.height; ++row) {
    std::copy_n(&region.At(0, row), region.width, &_bitmap.At(x, y + row));
    _rowRevisions[y + row] = _revision;
  }
}

std::pair<int, int> Texture::RowsWrittenSince(std::uint32_t revision) const {
  int first = 0;
  int end = static_cast<int>(_rowRevisions.size());
  while (first < end && _rowRevisions[first] <= revision) ++first;
  while (first < end && _rowRevisions[end - 1] <= revision) --end;
  return {first, end};
}

}  // namespace shelvora
