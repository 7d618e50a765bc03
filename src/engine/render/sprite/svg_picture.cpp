#include "engine/render/sprite/svg_picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/assets/resources.h"

namespace shelvora {
namespace {

constexpr float kLargestSide = 4096;
/// Up to so many UI units a side, without slices.
constexpr float kLargestIcon = 200;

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

SvgPicture SvgPicture::Read(std::string text, std::filesystem::path file) {
  SvgPicture picture{.text = std::move(text), .file = std::move(file)};
  const std::string_view svg = picture.text;
  if (svg.find("</svg>", svg.find("<svg")) == svg.npos) throw ResourceError(picture.file, "is not a whole SVG picture");
  const std::string_view tag = RootTag(svg);

  const std::vector<float> width = NumbersOf(tag, "width");
  const std::vector<float> height = NumbersOf(tag, "height");
  if (!width.empty() && !height.empty()) {
    picture.size = {width[0], height[0]};
  } else if (const std::vector<float> box = NumbersOf(tag, "viewBox"); box.size() == 4) {
    picture.size = {box[2], box[3]};
  }
  if (picture.size.x <= 0 || picture.size.y <= 0) throw ResourceError(picture.file, "has no width and height");

  const std::vector<float> border = NumbersOf(tag, "data-border");
  if (border.empty()) return picture;
  if (border.size() != 4) throw ResourceError(picture.file, "data-border needs four numbers");
  picture.border = {border[0], border[1], border[2], border[3]};
  return picture;
}

glm::ivec2 SvgPicture::PixelsAt(float density) const {
  const float scale = std::min(density, kLargestSide / std::max(size.x, size.y));
  return glm::max(glm::round(size * scale), 1.f);
}

Bitmap SvgPicture::Rasterise(float density) const {
  const glm::ivec2 pixels = PixelsAt(density);
  // The rasteriser's own scaling is even, and leaves the last row or column half covered. It heeds the last of two
  // attributes of one name, so these stretch the picture over whole pixels.
  const std::string_view tag = RootTag(text);
  std::string attributes = fmt::format(R"( width="{}" height="{}")", pixels.x, pixels.y);
  if (NumbersOf(tag, "viewBox").empty()) attributes += fmt::format(R"( viewBox="0 0 {} {}")", size.x, size.y);
  return RasteriseSvg(std::string(text).insert(tag.data() + tag.size() - text.data(), attributes), file);
}

bool SvgPicture::IsIcon() const { return std::max(size.x, size.y) <= kLargestIcon && border == Vec4(0); }

}  // namespace shelvora
