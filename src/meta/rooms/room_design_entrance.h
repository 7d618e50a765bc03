// The badge on the room button, which tells that there are design coins to spend.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

/// It goes by the coins at its creation, and hides when the room panel is announced.
class RoomDesignEntrance : public Component {
 public:
  void Fields(FieldList& fields) override;

 private:
  void OnCreate() override;
  void OnTeardown() override;
  void PanelChange(const std::string& name);

  Ref<Node> _objSign;
};

}  // namespace shelvora
