// Contact sheets of numbered crops, enlarged by whole factors only so that no detail is made up.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/sprite/bitmap.h"

namespace shelvora::crops {

constexpr int kColumns = 6;
constexpr int kRows = 5;

/// Writes folder/sheet-01.png and on, kColumns x kRows cells a sheet, numbering the crops from 1 in their order.
void WriteSheets(const std::vector<Bitmap>& crops, const std::filesystem::path& folder);

}  // namespace shelvora::crops
