#include "crops/sheets.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

namespace shelvora::crops {
namespace {

/// The square in a cell that a crop is enlarged into. Crops at pile size measure about 55 to 125 pixels, so each is
/// shown two to four times as large.
constexpr int kPicture = 250;
constexpr int kPadding = 4;
constexpr int kLabel = 28;
constexpr int kCellWidth = kPicture + 2 * kPadding;
constexpr int kCellHeight = kPicture + 2 * kPadding + kLabel;
constexpr int kDot = 4;  ///< A dot of the digits, in pixels.

constexpr Pixel kBackground{236, 232, 224, 255};
constexpr Pixel kFrame{96, 92, 88, 255};
constexpr Pixel kInk{20, 20, 20, 255};

/// Digits of three by five dots, a row to a string.
constexpr std::array<std::array<const char*, 5>, 10> kDigits = {{
    {"###", "#.#", "#.#", "#.#", "###"},
    {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"},
    {"###", "..#", "###", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"},
    {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"},
    {"###", "..#", ".#.", ".#.", ".#."},
    {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
}};

void FillRect(Bitmap& sheet, glm::ivec2 corner, glm::ivec2 size, Pixel pixel) {
  for (int y = std::max(corner.y, 0); y < std::min(corner.y + size.y, sheet.height); ++y) {
    for (int x = std::max(corner.x, 0); x < std::min(corner.x + size.x, sheet.width); ++x) sheet.At(x, y) = pixel;
  }
}

void DrawNumber(Bitmap& sheet, glm::ivec2 corner, int number) {
  const std::string text = std::to_string(number);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto& digit = kDigits.at(text[i] - '0');
    for (int row = 0; row < 5; ++row) {
      for (int column = 0; column < 3; ++column) {
        if (digit[row][column] != '#') continue;
        FillRect(sheet, corner + glm::ivec2((4 * static_cast<int>(i) + column) * kDot, row * kDot), glm::ivec2(kDot),
                 kInk);
      }
    }
  }
}

/// Centred in the cell's square, at the largest whole enlargement that fits; a crop too large for it is cut.
void DrawCrop(Bitmap& sheet, glm::ivec2 corner, const Bitmap& crop) {
  FillRect(sheet, corner - 1, glm::ivec2(kPicture + 2), kFrame);
  const int factor = std::max(1, std::min(kPicture / std::max(crop.width, 1), kPicture / std::max(crop.height, 1)));
  const glm::ivec2 size = glm::min(glm::ivec2(crop.width, crop.height) * factor, glm::ivec2(kPicture));
  const glm::ivec2 offset = (glm::ivec2(kPicture) - size) / 2;
  const glm::ivec2 skipped = (glm::ivec2(crop.width, crop.height) * factor - size) / 2;
  FillRect(sheet, corner, glm::ivec2(kPicture), kBackground);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      Pixel pixel = crop.At((x + skipped.x) / factor, (y + skipped.y) / factor);
      pixel.a = 255;
      sheet.At(corner.x + offset.x + x, corner.y + offset.y + y) = pixel;
    }
  }
}

}  // namespace

void WriteSheets(const std::vector<Bitmap>& crops, const std::filesystem::path& folder) {
  constexpr int kPerSheet = kColumns * kRows;
  for (std::size_t first = 0; first < crops.size(); first += kPerSheet) {
    const int count = static_cast<int>(std::min<std::size_t>(kPerSheet, crops.size() - first));
    const int rows = (count + kColumns - 1) / kColumns;
    Bitmap sheet(kColumns * kCellWidth, rows * kCellHeight, kBackground);
    for (int i = 0; i < count; ++i) {
      const glm::ivec2 cell = glm::ivec2(i % kColumns * kCellWidth, i / kColumns * kCellHeight);
      DrawNumber(sheet, cell + glm::ivec2(kPadding, kPadding), static_cast<int>(first) + i + 1);
      DrawCrop(sheet, cell + glm::ivec2(kPadding, kPadding + kLabel), crops[first + i]);
    }
    WritePng(sheet, folder / fmt::format("sheet-{:02}.png", first / kPerSheet + 1));
  }
}

}  // namespace shelvora::crops
