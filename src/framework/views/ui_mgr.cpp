/*
 * Keeps the open views in one file-wide list, bottom first, and tells a view what to do when its
 * neighbour above changes. A push runs the old top's push action before the new entry goes in; a
 * removal, even from the middle, runs the pop action of the entry beneath. Those actions may
 * dispose views and so come back into the removal, which can cascade down the stack.
 */
#include "framework/views/ui_mgr.h"

#include <fmt/format.h>

#include <algorithm>

#include "toolkit/scene/component_extend.h"

namespace shelvora {
namespace {

std::vector<UIInfo> stack;

auto FindTopmost(Ref<UIBase> view) { return std::ranges::find(stack.rbegin(), stack.rend(), view, &UIInfo::UIBase); }

// A null view means the top entry; the result is null for an empty stack or an unlisted view, and
// the setters then change nothing.
UIInfo* EntryOrTop(Ref<UIBase> view) {
  const auto entry = view ? FindTopmost(view) : stack.rbegin();
  return entry != stack.rend() ? &*entry : nullptr;
}

void Apply(Ref<UIBase> view, UIStackType type) {
  switch (type) {
    case UIStackType::None:
      return;
    case UIStackType::Show:
      return ComponentExtend::ShowSelf(view);
    case UIStackType::Hide:
      return ComponentExtend::HideSelf(view);
    case UIStackType::Open:
      return view->OpenSelf();
    case UIStackType::Close:
      return view->CloseSelf();
    case UIStackType::Destroy:
      return ComponentExtend::DestroySelf(view);
  }
  // Each enumerator returns above, so only a number cast from outside the enum gets here.
  throw std::out_of_range(fmt::format("type: {} is no UIStackType", static_cast<int>(type)));
}

}  // namespace

void UIBase::Dispose() {
  // Leaves the stack first, so the pop action of the view beneath runs before this one is
  // destroyed.
  UIMgr::Remove(this);
  ComponentExtend::DestroySelf(this);
}

void UIMgr::AddNode(Ref<UIBase> node) {
  DisposePushStack(Peek());
  stack.push_back({node});
}

void UIMgr::Remove(Ref<UIBase> uiBase) {
  const auto entry = FindTopmost(uiBase);
  if (entry == stack.rend()) return;
  // The base of a reverse iterator lies one past its element, hence the step back. With A, B, C
  // and B removed, `above` is C and the entry before it is A, whose pop action runs although C
  // still covers it.
  const auto above = stack.erase(std::prev(entry.base()));
  if (above != stack.begin()) DisposePopStack(*std::prev(above));
}

const std::vector<UIInfo>& UIMgr::Entries() { return stack; }
int UIMgr::Count() { return static_cast<int>(stack.size()); }
std::optional<UIInfo> UIMgr::Peek() { return stack.empty() ? std::nullopt : std::optional(stack.back()); }

std::optional<UIInfo> UIMgr::TryGet(Ref<UIBase> uiBase) {
  const auto entry = FindTopmost(uiBase);
  return entry != stack.rend() ? std::optional(*entry) : std::nullopt;
}

void UIMgr::SetPushStackType(UIStackType type, Ref<UIBase> uiBase) {
  if (UIInfo* entry = EntryOrTop(uiBase)) entry->PushType = type;
}

void UIMgr::SetPopStackType(UIStackType type, Ref<UIBase> uiBase) {
  if (UIInfo* entry = EntryOrTop(uiBase)) entry->PopType = type;
}

void UIMgr::SetStackType(UIStackType pushType, UIStackType popType, Ref<UIBase> uiBase) {
  SetPushStackType(pushType, uiBase);
  SetPopStackType(popType, uiBase);
}

// Takes a copy, since the action may erase the very entry it came from.
void UIMgr::DisposePushStack(std::optional<UIInfo> info) {
  if (info) Apply(info->UIBase, info->PushType);
}

void UIMgr::DisposePopStack(std::optional<UIInfo> info) {
  if (info) Apply(info->UIBase, info->PopType);
}

}  // namespace shelvora
