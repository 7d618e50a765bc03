// The component of the first scene that starts the game.
#pragma once

#include "framework/singleton.h"

namespace shelvora {

/// Sets the process-wide defaults and hands out the scene's roots; in its first frame it opens the loading
/// view. Its object must come after the main canvas in the scene, whose size it reads.
class ApplicationSetting : public SceneSingleton<ApplicationSetting> {
 public:
  void Fields(FieldList& fields) override;

 private:
  void Constructor() override;
  void OnFirstFrame() override;
  void OnAppFocus(bool focused) override;

  Ref<Node> _tfMainCanvas, _tfSecondCanvas;
  Ref<Node> _tfDownRoot, _tfTopRoot, _tfSuperRoot;
  Ref<Node> _tfMainRoot, _tfMainRoot3D, _tfTopRoot3D;
  std::string _sLoadScene;
};

}  // namespace shelvora
