/*
 * Walks the canvases and lists the dialogs, buttons and texts that show, then finds them by name
 * and tests where a tap gets through. Collect goes down the active nodes and Describe adds what
 * each one has to show, parents before children. The lists keep the order of that walk, which is
 * why a lookup runs backwards to meet the topmost first. Rectangles stay in the engine's
 * coordinates until a button's centre is flipped on its way out.
 */
#include "drive/shown_ui.h"

#include <fmt/ranges.h>

#include <ranges>

#include "engine/device/screen.h"
#include "engine/ui/input/pointer.h"
#include "engine/ui/text/text.h"
#include "framework/views/scene_mgr.h"
#include "framework/views/ui_mgr.h"
#include "toolkit/widgets/m_button.h"

namespace shelvora::drive {
namespace {

constexpr float kFaintestAlpha = 0.01f;
constexpr int kTapSearchSteps = 9;

// None when they are apart. A text may have no size and still show, so touching counts.
std::optional<Rect> Overlap(const Rect& a, const Rect& b) {
  // Spans 0 to 10 and 10 to 20 leave a size of 0 and count as touching; 0 to 10 and 12 to 20 leave
  // -2, which means apart.
  const Vec2 min = glm::max(a.min, b.min);
  const Vec2 size = glm::min(a.Max(), b.Max()) - min;
  return size.x < 0 || size.y < 0 ? std::nullopt : std::optional(Rect{min, size});
}

// The screen pixels of an active object that can be seen.
std::optional<Rect> ShownPart(const RectNode& node) {
  const CanvasState state = Canvas::StateOf(node);
  const Vec3 scale = node.WorldScale();
  if (state.alpha < kFaintestAlpha || scale.x == 0 || scale.y == 0) return std::nullopt;
  const std::optional<Rect> onScreen = Overlap(ScreenRect(node), {Vec2(0), Screen::Size()});
  // A clip narrows the part further, so an item scrolled out of its view yields none although it
  // lies on the screen.
  return onScreen && state.clip ? Overlap(*onScreen, *state.clip) : onScreen;
}

void Describe(Ref<RectNode> node, ShownUi& ui) {
  const bool isDialog = node->GetComponent<UIBase>() != nullptr;
  const Ref<MButton> button = node->GetComponent<MButton>();
  const Ref<Text> text = node->GetComponent<Text>();
  // The geometry is worked out only for nodes that could be listed.
  const std::optional<Rect> part = isDialog || button || text ? ShownPart(*node) : std::nullopt;
  if (!part) return;
  if (isDialog) ui.dialogs.push_back(node->Name());
  // Stricter than Overlap: a button without area cannot be tapped, while a dialog or a text may
  // still be listed.
  if (button && part->size.x > 0 && part->size.y > 0) {
    const bool enabled = button->IsRunning() && button->Interactable();
    // Centre and size are those of the visible part, so a button half off the screen gets a centre
    // that lies on it.
    ui.buttons.push_back({node, node->Path(), FlipY(part->Center()), part->size, enabled});
  }
  if (text && text->Enabled() && text->Alpha() >= kFaintestAlpha && !text->Content().empty()) {
    ui.texts.push_back({node->Path(), text->ShownContent()});
  }
}

void Collect(Ref<Node> node, ShownUi& ui) {
  if (const Ref<RectNode> rect = node.As<RectNode>()) Describe(rect, ui);
  for (const Ref<Node>& child : node->Children()) {
    const Ref<Canvas> inner = child->GetComponent<Canvas>();
    // A running canvas is left to the loop in ReadShownUi; going into it here as well would list
    // its nodes twice.
    const bool hasItsOwnTurn = inner && inner->IsRunning();
    // An inactive child hides everything below it.
    if (child->IsActive() && !hasItsOwnTurn) Collect(child, ui);
  }
}

template <class Item>
const Item* FindTopmost(const std::vector<Item>& items, std::string_view name) {
  // The first ending goes through all items before the second is tried. For "Play", a path
  // "Home/Play" wins over "Home/AutoPlay" even when the latter lies higher.
  for (const std::string& ending : {"/" + std::string(name), std::string(name)}) {
    for (const Item& item : items | std::views::reverse) {
      if (item.path.ends_with(ending)) return &item;
    }
  }
  return nullptr;
}

}  // namespace

// Its own inverse: on a screen 960 high, 200 becomes 760 and 760 becomes 200.
Vec2 FlipY(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

const ShownButton* ShownUi::FindButton(std::string_view name) const { return FindTopmost(buttons, name); }
const ShownText* ShownUi::FindText(std::string_view name) const { return FindTopmost(texts, name); }

std::string ShownUi::Describe() const {
  return fmt::format("scene: {}\ndialogs: {}\nbuttons:\n  {}", scene, dialogs,
                     fmt::join(buttons | std::views::transform(&ShownButton::path), "\n  "));
}

ShownUi ReadShownUi() {
  ShownUi ui{.scene = SceneMgr::GetCurSceneName()};
  for (const Ref<Canvas>& canvas : Canvas::All()) Collect(canvas->Object(), ui);
  return ui;
}

bool Reaches(Vec2 pixel, const ShownButton& button) {
  // Compares the nodes themselves, as several may share a path.
  return Pointer::ClickTarget(FlipY(pixel)).Get() == button.node.Get();
}

std::optional<Vec2> ReachingPixel(const ShownButton& button) {
  if (Reaches(button.center, button)) return button.center;
  for (int row = 0; row < kTapSearchSteps; ++row) {
    for (int column = 0; column < kTapSearchSteps; ++column) {
      // The middles of a 9 by 9 grid of cells, so no sample lies on the button's edge. Column 0
      // gives 0.5 / 9, about 0.056, which is 0.444 of the width left of the centre; column 4 gives
      // the centre.
      const Vec2 fraction = (Vec2(column, row) + 0.5f) / static_cast<float>(kTapSearchSteps);
      const Vec2 pixel = button.center + (fraction - 0.5f) * button.size;
      if (Reaches(pixel, button)) return pixel;
    }
  }
  return std::nullopt;
}

}  // namespace shelvora::drive
