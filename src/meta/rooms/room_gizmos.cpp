/*
 * Turns a room's authoring layout into the JSON table of its parts. WriteJson walks the children
 * of _tfParts, and DescribePart joins the part at an index with the button at the same index, so
 * order alone pairs the two lists. The id comes from the sprite's path, the points from the nodes'
 * positions, the price and colours from the tile component. The whole table is built before the
 * file is replaced.
 */
#include "meta/rooms/room_gizmos.h"

#include <charconv>

#include "engine/assets/asset_loader.h"
#include "engine/render/sprite/sprite_renderer.h"
#include "engine/storage/files.h"

namespace shelvora {
namespace {

constexpr int kDefaultColorCount = 3;
constexpr float kUiUnitsPerLayoutUnit = 100;

/// The third field of the sprite's path: 12 for "Rooms/Room3/room_3_12_1".
int PartIdOf(const Node& part) {
  const Ref<SpriteRenderer> renderer = part.GetComponent<SpriteRenderer>();
  const std::string path = renderer && renderer->GetSprite() ? renderer->GetSprite()->Path() : "";
  // Without an underscore the inner find gives npos, and npos + 1 wraps to 0, so the outer search
  // fails too and the error is thrown. from_chars stops at the next underscore, so "12_1" reads as
  // 12.
  const std::size_t secondBreak = path.find('_', path.find('_') + 1);
  int id = 0;
  if (secondBreak == std::string::npos ||
      std::from_chars(path.data() + secondBreak + 1, path.data() + path.size(), id).ec != std::errc()) {
    throw std::runtime_error(part.Path() + " needs a sprite named room_<room>_<part>_1");
  }
  return id;
}

}  // namespace

REGISTER_COMPONENT(RoomTileGizmosOne);
REGISTER_COMPONENT(RoomGizmosControl);

void RoomTileGizmosOne::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, ayType, nPrice, colors);
}

void RoomTileGizmosOne::OnCreate() {
  if (ayType.empty()) ayType.resize(kDefaultColorCount);
}

void RoomGizmosControl::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _tfParts, _tfButtons);
}

void RoomGizmosControl::OutputData() const { WriteJson(AssetLoader::RuntimePath() / RoomPath); }

void RoomGizmosControl::WriteJson(const std::filesystem::path& folder) const {
  std::vector<cfgPartInfo> table;
  for (int index = 0; index < _tfParts->ChildCount(); ++index) table.push_back(DescribePart(index));
  ReplaceFile(folder / Object()->Name() / "cfgInfo.json", ToJson(table));
}

cfgPartInfo RoomGizmosControl::DescribePart(int index) const {
  const Ref<Node> part = _tfParts->Child(index);
  // Buttons beyond the last part are ignored, while a part without a button makes the export
  // throw.
  const Ref<Node> button = index < _tfButtons->ChildCount() ? _tfButtons->Child(index) : nullptr;
  const Ref<RoomTileGizmosOne> tile = button ? button->GetComponent<RoomTileGizmosOne>() : nullptr;
  if (!tile) throw std::runtime_error(part->Path() + " needs a button with a RoomTileGizmosOne");

  // A part at (1.5, -2) is written as (150, -200), and z is dropped.
  cfgPartInfo row{.partId = PartIdOf(*part),
                  .partPoint = Vec2(part->LocalPosition()) * kUiUnitsPerLayoutUnit,
                  .btnPoint = Vec2(button->LocalPosition()) * kUiUnitsPerLayoutUnit,
                  .partPrice = tile->nPrice};
  for (const RoomPosInfo& color : tile->ayType) row.unlockType.push_back(static_cast<int>(color.type));
  return row;
}

}  // namespace shelvora
