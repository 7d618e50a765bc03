// The bar along the bottom of the main scene, which places the home panel and makes way for the colour panel.
#pragma once

#include "engine/scene/rect_node.h"
#include "framework/events/event_keys.h"

namespace shelvora {

class MainSceneView;
class MButton;

enum class PanelButtonType { Store, Room, Home, Collect, Setting };

class MainSceneBottomView : public Component {
 public:
  // Both are scoped to this class.
  static constexpr events::Key kGotoPanel = "GotoPanel";      ///< PanelButtonType
  static constexpr events::Key kActivePanel = "ActivePanel";  ///< bool
  /// Announces a change of panel, with its name as a std::string. The bar has one panel, and so never sends it.
  static constexpr events::Key EventMainSceneBottomPanelChange = "EventMainSceneBottomPanelChange";

  void Fields(FieldList& fields) override;

  /// Whatever the kind, places one more home panel over the earlier ones; nothing for a kind past the bar's buttons.
  void GotoPanel(PanelButtonType kind);
  /// Places a home panel too: no button of the bar is ever the current one, which a click would skip.
  void ClickMenuBtn(Ref<MButton> button);
  /// Slides the bar in or out.
  void ActivePanel(bool active);
  /// Puts the bar below the screen at once.
  void HidePanel();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTeardown() override;

  void _execute();
  float HiddenY() const;

  Ref<MainSceneView> _pMain;
  Ref<Node> _tfContent;
  Ref<RectNode> _tfBackground;
  /// By PanelButtonType. Any of them may be empty.
  std::vector<Ref<MButton>> _ayButtons;
};

}  // namespace shelvora
