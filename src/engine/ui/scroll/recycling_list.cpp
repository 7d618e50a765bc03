/*
 * Holders move between two lists, the shown and the spare: Release retires unwanted ones, and Show
 * takes a fitting spare before it creates another. The late update first lets the scroll view move
 * the content, then walks the rows from the top and fills those that came into sight. Row tops are
 * summed from the row heights, so measuring a row can shift the ones below it.
 */
#include "engine/ui/scroll/recycling_list.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/scene.h"

namespace shelvora {
namespace {

// The size is put back after the anchors change, as a vertically stretched row would lose it. A
// distance of 100, a height of 200 and a pivot of 0.5 give y = -200.
void HangFromTop(RectNode& row, float distance) {
  const Vec2 size = row.Size();
  row.SetAnchors({row.AnchorMin().x, 1}, {row.AnchorMax().x, 1});
  row.SetSize(size);
  row.SetAnchoredPosition({row.AnchoredPosition().x, -distance - size.y * (1 - row.Pivot().y)});
}

}  // namespace

void RowHolder::Init(const Node& rowTemplate, Ref<Node> content) {
  _root = Scene::Clone(rowTemplate, content).As<RectNode>();
  _root->SetActive(true);
  CollectViews();
}

void RecyclingList::Fields(FieldList& fields) {
  ScrollView::Fields(fields);
  ADD_FIELDS(fields, _spacing, _paddingTop, _paddingBottom, _defaultRowSize);
}

void RecyclingList::ResetRows(int count) {
  Release([](const RowHolder&) { return true; });
  // Rows that remain keep their last heights as estimates; only added ones get the default.
  _rowSizes.resize(count, _defaultRowSize);
  // Anchored and pivoted at its top edge, the content has the distance scrolled down as its y,
  // which ShowRowsInSight relies on.
  Content()->SetAnchors({0, 1}, {1, 1});
  Content()->SetPivot({0.5f, 1});
  // The new height comes before the clamp, since it decides how far the content may scroll.
  FitContent();
  StopMovement();
  ClampContent();
  ShowRowsInSight();
}

RowHolder* RecyclingList::HolderOf(int index) const {
  const auto holder = std::ranges::find(_shown, index, &RowHolder::Index);
  return holder != _shown.end() ? holder->get() : nullptr;
}

void RecyclingList::OnLateUpdate() {
  ScrollView::OnLateUpdate();
  if (RowCount() > 0) ShowRowsInSight();
}

void RecyclingList::ShowRowsInSight() {
  const float viewTop = Content()->AnchoredPosition().y;
  const float viewBottom = viewTop + Viewport().size.y;
  const auto inSight = [&](float top, int index) { return top < viewBottom && top + _rowSizes[index] >= viewTop; };
  // Released first, so that rows coming into sight can take over these holders.
  Release([&](const RowHolder& holder) { return !inSight(TopOf(holder.Index()), holder.Index()); });

  bool changed = false;
  float top = _paddingTop;
  for (int index = 0; index < RowCount() && top < viewBottom; ++index) {
    if (inSight(top, index) && !HolderOf(index)) {
      Show(index);
      changed = true;
    }
    // Show may just have replaced the default height with a measured one, so the next row starts
    // from the new value.
    top += _rowSizes[index] + _spacing;
  }
  // Only now, so that a holder that is reused at once is not switched off and on.
  for (const auto& holder : _spare) holder->Root()->SetActive(false);
  if (!changed) return;
  FitContent();
  // Rows that were already shown are hung again too, since a new height above moves them.
  for (const auto& holder : _shown) HangFromTop(*holder->Root(), TopOf(holder->Index()));
}

void RecyclingList::Show(int index) {
  // A row's own holder comes first, so that a reset leaves each row in the objects that a finger may be on.
  auto spare =
      std::ranges::find_if(_spare, [&](const auto& h) { return h->Index() == index && CanRecycle(*h, index); });
  if (spare == _spare.end()) spare = std::ranges::find_if(_spare, [&](const auto& h) { return CanRecycle(*h, index); });
  if (spare == _spare.end()) {
    _shown.push_back(CreateHolder(index));
  } else {
    _shown.push_back(std::move(*spare));
    _spare.erase(spare);
  }
  RowHolder& holder = *_shown.back();
  // FillHolder and MeasureRow are given only the holder, so it must know its row by then.
  holder._index = index;
  holder.Root()->SetActive(true);
  FillHolder(holder);
  _rowSizes.at(index) = MeasureRow(holder);
}

void RecyclingList::Release(const std::function<bool(const RowHolder&)>& unwanted) {
  for (auto& holder : _shown) {
    // The move leaves a null pointer behind for the erase after the loop, so the list does not
    // change while it is walked.
    if (unwanted(*holder)) _spare.push_back(std::move(holder));
  }
  std::erase(_shown, nullptr);
}

void RecyclingList::FitContent() {
  // TopOf(RowCount()) counts a gap after the last row: 3 rows of 200 with a spacing of 10 and no
  // padding end at 630 - 10 = 620.
  const float rowsEnd = RowCount() > 0 ? TopOf(RowCount()) - _spacing : _paddingTop;
  Content()->SetSizeDelta({0, rowsEnd + _paddingBottom});
}

float RecyclingList::TopOf(int index) const {
  return std::accumulate(_rowSizes.begin(), _rowSizes.begin() + index, _paddingTop + _spacing * index);
}

}  // namespace shelvora
