/*
 * Items are gathered at creation or added later, and a routine places them one frame after the
 * request. It first breaks the list into rows by the measured sizes, then positions each row and
 * sets the total height. The pending flag joins several requests into one pass and survives until
 * a pass really runs.
 */
#include "toolkit/layout/grid_layout_center.h"

#include "toolkit/collections/list_extend.h"
#include "toolkit/scene/component_extend.h"

namespace shelvora {
namespace {

constexpr float kExtraGap = 25;
/// Keeps rounding from pushing the last item out of a row that was measured to hold it exactly.
constexpr float kFitTolerance = 0.01f;

Vec2 SizeOf(AnyObject object) { return ComponentExtend::Rect(object).size; }

}  // namespace

REGISTER_COMPONENT(GridLayoutCenter);

void GridLayoutCenter::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _spacing);
}

void GridLayoutCenter::OnCreate() {
  for (const Ref<Node>& child : Content()->Children()) ListExtend::AddUnique(items, child);
  _bRefresh = !items.empty();
}

// This also makes up for a pass that was asked for, or cut short, while the grid was hidden.
void GridLayoutCenter::OnEnable() {
  if (_bRefresh) StartRoutine(Pass());
}

Ref<Node> GridLayoutCenter::Content() const {
  const Ref<Node> content = Object()->Find("Content");
  return content ? content : Object();
}

void GridLayoutCenter::AddItem(Ref<Node> tf) {
  items.push_back(tf);
  tf->SetParent(Content(), /*worldPositionStays=*/false);
  // While a pass is pending, further items simply join it.
  if (!std::exchange(_bRefresh, true)) StartRoutine(Pass());
}

void GridLayoutCenter::SetWidth(int maxColumn) {
  const int count = ListExtend::Count(items);
  // This also turns away a `maxColumn` of 0 before the remainder below divides by it.
  if (count < 1 || count > 2 * maxColumn) return;
  int columns = maxColumn;
  // With 4 columns, 5 items become 3 + 2 instead of 4 + 1, while 7 stay 4 + 3. The wider gap goes
  // into the field because the pass must place the items with it too.
  if (count % maxColumn != 0 && count - maxColumn < maxColumn - 1) {
    _spacing.x += kExtraGap;
    --columns;
  }
  ComponentExtend::SetWidth(this, (SizeOf(items.front()).x + _spacing.x) * static_cast<float>(columns) - _spacing.x);
}

void GridLayoutCenter::Clear() {
  for (const Ref<Node>& item : std::exchange(items, {})) {
    if (item) item->Destroy();
  }
}

Routine GridLayoutCenter::Pass() {
  co_await NextFrame{};
  // Cleared only after the wait, so a pass that never got this far is still marked as due when the
  // grid is enabled.
  _bRefresh = false;
  float y = 0;
  for (const Row& row : BreakIntoRows()) {
    // A row's size includes one gap too many, which is taken off before centring. Two items of 100
    // with a gap of 20 measure 240, so they start at -110 and 10 and end at 110.
    float x = -(row.size.x - _spacing.x) / 2;
    for (const Ref<Node>& item : row.items) {
      ComponentExtend::SetAnchorPos(item, x, y - _spacing.y / 2);
      x += SizeOf(item).x + _spacing.x;
    }
    y -= row.size.y;
  }
  ComponentExtend::SetHeight(this, -y);
}

std::vector<GridLayoutCenter::Row> GridLayoutCenter::BreakIntoRows() const {
  // The extra gap matches the one counted after the last item: three items of 100 with gaps of 20
  // count as 360 and fit a width of 340.
  const float room = SizeOf(Object()).x + _spacing.x + kFitTolerance;
  std::vector<Row> rows;
  for (const Ref<Node>& item : items) {
    if (!item) continue;
    const Vec2 size = SizeOf(item) + _spacing;
    if (rows.empty() || rows.back().size.x + size.x > room) rows.emplace_back();
    Row& row = rows.back();
    row.items.push_back(item);
    row.size = {row.size.x + size.x, std::max(row.size.y, size.y)};
  }
  return rows;
}

}  // namespace shelvora
