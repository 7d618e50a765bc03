// Plays tutorial scripts: it dims the screen, lifts one object above the mask, shows a hint and a pointing hand,
// and waits for a click, a delay or an event.
//
//     view->SetKey("RoomDesignTutorials", true).Play();
#pragma once

#include "engine/scene/component.h"
#include "framework/events/event_keys.h"
#include "level/tutorials/tutorial_step.h"
#include "toolkit/collections/template_maps.h"

namespace shelvora {

class AnimationControl;
class MButton;
class MText;
class RawImage;

namespace events {
inline constexpr Key TutorialsTouchProp = "TutorialsTouchProp";
inline constexpr Key TutorialsExecSelects = "TutorialsExecSelects";        ///< int index
inline constexpr Key TutorialsEqualCondition = "TutorialsEqualCondition";  ///< std::string name
inline constexpr Key TutorialsEnd = "TutorialsEnd";
}  // namespace events

/// A step whose target is missing logs that and closes the tutorial.
class TutorialsView : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// Arms the tutorial of this key, if there is one. With `save` it plays once in an installation.
  TutorialsView& SetKey(const std::string& key, bool save);
  /// Starts the armed tutorial, which counts as played from now on. Does nothing without its script.
  void Play();
  /// Armed or running.
  bool IsPlay() const { return _isPlay; }

  /// Counts from 0. Past the last step the tutorial closes.
  void GotoStep(int step);
  void NextStep();
  /// The mask's click.
  void ClickNextStep();
  void EqualCondition(const std::string& name);
  /// Goes to the step that the pending "selects" have at this index.
  void ExecSelects(int index);
  /// Fades the mask to its authored alpha, or to clear.
  void SetMaskTransparency(bool on);
  void Close();

  // The handlers, each of the step type after "Func". A step of any other type waits for a click on the mask.
  // A "target" is a path below `tfRoot`, or for the Main types that of any active object.

  /// Applies "show" and "alpha" to the mask.
  void FuncMask(const TutorialStep& step);
  /// Waits for "time" seconds.
  void FuncDelay(const TutorialStep& step);
  /// These two lift the target until any button or the mask is clicked.
  void FuncTarget(const TutorialStep& step);
  void FuncMainTarget(const TutorialStep& step);
  /// Applies "show" and "white" to the target.
  void FuncTargetOpt(const TutorialStep& step);
  /// Waits for EqualCondition with "name".
  void FuncCondition(const TutorialStep& step);
  /// Lifts the target until events::TutorialsTouchProp.
  void FuncTouchProp(const TutorialStep& step);
  /// These three lift the target until a button is clicked, and with "selects" then wait for ExecSelects.
  void FuncTouchButton(const TutorialStep& step);
  void FuncMainTouchButton(const TutorialStep& step);
  /// Its target is child "index" of "parent", or what lies at "name" below that child.
  void FuncTouchButtonTag(const TutorialStep& step);
  /// Lifts the target until the button named "condition" is clicked.
  void FuncTouchButtons(const TutorialStep& step);

 private:
  enum class Return { ToItsPlace, AsLastChild };

  void OnCreate() override;

  void _set_target(const TutorialStep& step, Ref<Node> target);
  void _TouchButtonByTarget(const TutorialStep& step, Ref<Node> target);
  void _ShowHint(const TutorialStep& step, float y);
  void _ShowHand(const TutorialStep& step, Vec3 at);
  void _HideAniHand();

  bool RequireTarget(Ref<Node> target);
  void Lift(Ref<Node> target, Return how);
  void PointAt(const TutorialStep& step, Vec3 at);
  /// Puts back what is lifted, and hides the hint and the hand.
  void Restore();
  /// Also drops all that the step waits for.
  void EndStep();
  void SetMaskClickable(bool clickable);
  /// A callback that lasts no longer than the running step.
  template <class Closure>
  auto DuringStep(Closure closure) {
    return Bind(&_stepLife.value(), std::move(closure));
  }

  Ref<Node> _tfRoot;
  Ref<Node> _tfContent;
  Ref<RawImage> _imgMask;
  Ref<AnimationControl> _pAniHand;
  Ref<MText> _textHint;
  bool _bOnEqualCondition = false;
  SSDictionary _dictConfigs;  // from a key to its script's file name

  float _fMaskAlpha = 0;
  Ref<MButton> _btnMask;
  bool _isPlay = false;
  bool _bSave = false;
  std::string _sKey;
  std::vector<TutorialStep> _cfg;

  int _nCurStep = -1;
  std::optional<Owner> _stepLife{std::in_place};
  Action _funcCallbackNext;  // puts the lifted object back
  std::optional<std::string> _sCondition;
  std::vector<int> _aySelects;
};

}  // namespace shelvora
