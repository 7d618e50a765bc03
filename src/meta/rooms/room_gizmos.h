// The components of a room's authoring layout, "Rooms/Room<id>/Room<id>", from which the build writes the room's
// part table. The game never shows a layout.
#pragma once

#include <filesystem>

#include "engine/scene/component.h"
#include "meta/rooms/cfg_part_info.h"

namespace shelvora {

struct RoomPosInfo {
  ColorUnlockType type = ColorUnlockType::Free;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, type); }
};

/// Stands where a part's touch point goes, and gives the part its price and its colours.
class RoomTileGizmosOne : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// One for each colour; three free ones unless given.
  std::vector<RoomPosInfo> ayType;
  int nPrice = 1;
  /// For an editor's overlay.
  std::vector<Color> colors{{1, 1, 1, 1}, {0.69411767f, 1, 1, 1}, {1, 0, 0, 1}};

 private:
  void OnCreate() override;
};

/// On the layout's root, which is named after the room's folder. The children of `tfParts` show colour 1 of each
/// part, and those of `tfButtons` carry a RoomTileGizmosOne, in the same order.
class RoomGizmosControl : public Component {
 public:
  static constexpr std::string_view RoomPath = "_MainRoot/FunctionBlocks/RoomDesign/_Resources/Rooms/";

  void Fields(FieldList& fields) override;

  /// Exports the table to RoomPath in the project's asset folder.
  void OutputData() const;
  /// Writes "<room>/cfgInfo.json" below `folder`. Throws, and writes nothing, when the layout is not sound.
  void WriteJson(const std::filesystem::path& folder) const;

 private:
  cfgPartInfo DescribePart(int index) const;

  Ref<Node> _tfParts;
  Ref<Node> _tfButtons;
};

}  // namespace shelvora
