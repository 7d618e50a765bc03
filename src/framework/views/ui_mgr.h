// The stack of open views, and the three layers that they are placed on.
#pragma once

#include <optional>

#include "framework/res_mgr.h"

namespace shelvora {

/// A view that can stand on the stack.
class UIBase : public Component {
 public:
  virtual void OpenSelf() {}
  virtual void CloseSelf() { Dispose(); }
  /// Takes the view off the stack and destroys it.
  virtual void Dispose();

 protected:
  UIBase() = default;
};

/// What happens to a view when the stack changes above it.
enum class UIStackType { None, Show, Hide, Open, Close, Destroy };

struct UIInfo {
  Ref<shelvora::UIBase> UIBase;
  UIStackType PopType = UIStackType::None;   ///< When the entry directly above is removed.
  UIStackType PushType = UIStackType::None;  ///< When an entry is pushed onto this one.
};

namespace UIMgr {

/// The layers, lowest first. Start-up sets them.
inline Ref<Node> DownRoot, TopRoot, SuperRoot;

void AddNode(Ref<UIBase> node);
/// Does nothing for a view that is not on the stack.
void Remove(Ref<UIBase> uiBase);

/// Instantiates a view's template under `parent` and, with `addQueue`, pushes it. Throws when there is none.
template <std::derived_from<UIBase> T>
Ref<T> AddNode(const std::string& path, Ref<Node> parent, bool worldPositionStays, bool addQueue) {
  const Ref<T> view = ResMgr::LoadAssetTemplate<T>(path, worldPositionStays ? nullptr : parent);
  if (!view) throw ResourceError(path, "no template with a " + TypeName(typeid(T)));
  if (worldPositionStays) view->Object()->SetParent(parent);
  if (addQueue) AddNode(view);
  return view;
}

template <class T>
Ref<T> AddDownNode(const std::string& path, bool worldPositionStays = false, bool addQueue = true) {
  return AddNode<T>(path, DownRoot, worldPositionStays, addQueue);
}

template <class T>
Ref<T> AddTopNode(const std::string& path, bool worldPositionStays = false, bool addQueue = true) {
  return AddNode<T>(path, TopRoot, worldPositionStays, addQueue);
}

template <class T>
Ref<T> AddSuperNode(const std::string& path, bool worldPositionStays = false, bool addQueue = true) {
  return AddNode<T>(path, SuperRoot, worldPositionStays, addQueue);
}

/// The stack, bottom first. A view stays on it until it is disposed, even while it is deactivated.
const std::vector<UIInfo>& Entries();
int Count();
std::optional<UIInfo> Peek();
std::optional<UIInfo> TryGet(Ref<UIBase> uiBase);

/// The topmost entry whose view is a T.
template <class T>
std::optional<UIInfo> TryGet() {
  for (auto entry = Entries().rbegin(); entry != Entries().rend(); ++entry) {
    if (entry->UIBase.As<T>()) return *entry;
  }
  return std::nullopt;
}

/// These change the view's entry, or without a view the top one.
void SetPushStackType(UIStackType type, Ref<UIBase> uiBase = nullptr);
void SetPopStackType(UIStackType type, Ref<UIBase> uiBase = nullptr);
void SetStackType(UIStackType pushType, UIStackType popType, Ref<UIBase> uiBase = nullptr);

template <class T>
void SetPushStackType(UIStackType type) {
  if (const auto info = TryGet<T>()) SetPushStackType(type, info->UIBase);
}

template <class T>
void SetPopStackType(UIStackType type) {
  if (const auto info = TryGet<T>()) SetPopStackType(type, info->UIBase);
}

/// Apply the entry's push or pop action to its view.
void DisposePushStack(std::optional<UIInfo> info);
void DisposePopStack(std::optional<UIInfo> info);

}  // namespace UIMgr
}  // namespace shelvora
