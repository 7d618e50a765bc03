// The base of the main scene's panels, and the panels that are little more than their hooks.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class CollectScrollView;

/// The bottom bar calls none of the hooks; a template may bind a button to them.
class BaseMainPanel : public Component {
 public:
  void Fields(FieldList& fields) override;

  virtual void PanelAwake() {}
  virtual void PanelStart() {}
  virtual void PanelDispose() {}
};

/// A panel that dims the room for as long as it is up.
class DimmingMainPanel : public BaseMainPanel {
 public:
  void PanelAwake() override;
  void PanelDispose() override;
};

class SettingPanelView : public DimmingMainPanel {};
class StorePanelView : public DimmingMainPanel {};

/// Lets the player decorate the room.
class RoomPanelView : public BaseMainPanel {
 public:
  /// Switches the buttons of the room's parts on.
  void PanelAwake() override;
  /// Starts the room's tutorial, from the level at which that unlocks.
  void PanelStart() override;
  void PanelDispose() override;
};

/// Starts the list of rooms in its first frame.
class CollectPanelView : public DimmingMainPanel {
 public:
  void Fields(FieldList& fields) override;

 private:
  void OnFirstFrame() override;

  Ref<CollectScrollView> _scrollView;
};

}  // namespace shelvora
