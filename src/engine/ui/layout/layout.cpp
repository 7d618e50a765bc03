#include "engine/ui/layout/layout.h"

#include "engine/core/log.h"
#include "engine/ui/layout/layout_element.h"

namespace shelvora {
namespace {

/// Nested layouts depend on each other both ways, so passes repeat until nothing changes.
constexpr int kMaxPasses = 8;

std::vector<Ref<LayoutController>> runningControllers;

bool RunPass() {
  // Children are enabled before their parents, so the reverse order runs mostly from the outside in.
  const std::vector controllers(runningControllers.rbegin(), runningControllers.rend());
  bool changed = false;
  for (const int axis : {0, 1}) {
    for (const Ref<LayoutController>& controller : controllers) {
      Errors::Guard("layout", [&] { changed |= controller->SetLayout(axis); });
    }
  }
  return changed;
}

}  // namespace

void LayoutController::OnEnable() { runningControllers.emplace_back(this); }
void LayoutController::OnDisable() { std::erase(runningControllers, this); }

LayoutSize Layout::Measure(const Node& node, int axis) {
  const LayoutSource* speaker = nullptr;
  for (const auto& component : node.Components()) {
    const auto* source = dynamic_cast<const LayoutSource*>(component.get());
    if (!source || !component->Enabled()) continue;
    if (!speaker || source->LayoutPriority() > speaker->LayoutPriority()) speaker = source;
  }
  LayoutSize size = speaker ? speaker->Measure(axis) : LayoutSize();
  if (const auto element = node.GetComponent<LayoutElement>(); element && element->Enabled()) {
    element->Override(size, axis);
  }
  size.preferred = std::max(size.preferred, size.min);
  return size;
}

void Layout::Settle() {
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    if (!RunPass()) return;
  }
}

}  // namespace shelvora
