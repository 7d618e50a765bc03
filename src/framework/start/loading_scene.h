// The loading view: it starts the services, loads the tables and the player's data, and goes on to "MainScene".
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class Image;
class MText;
class UpdateVersion;

class LoadingScene : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// Adds units to the bar.
  void AddProgressMax(float value) { _fMax += value; }
  /// Add a unit with an action that runs before, or after, the player's data is loaded.
  void AddProgressMaxS(Action callback);
  void AddProgressMaxE(Action callback);
  /// Counts a unit as done.
  void AddProgress();
  /// Shows the units done plus `va`.
  void progress(float va);

 private:
  void OnFirstFrame() override;
  void Begin();
  /// Runs one action a frame.
  Routine IELoading();
  /// Reads the home view's templates in the frame after the first, which has the most to do, so that its pictures
  /// are brought up in the light frames of this screen.
  Routine IEPrepareHome();
  void JumpScene();
  /// Runs a step. An error in it is shown to the player before it goes on to end the loading.
  void Attempt(const Action& step);

  Ref<UpdateVersion> _pUpdateVersion;
  Ref<Image> _imgProgress;
  Ref<MText> _textProgress;
  Ref<Node> _objError;
  Ref<MText> _textError;

  float _fMax = 0;
  float _fCur = 0;
  float _usedTime = 0;
  std::vector<Action> _func_start;
  std::vector<Action> _func_end;
};

}  // namespace shelvora
