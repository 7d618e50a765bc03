// The guide of the first level: a hand points at a good and then at its partner, until both are on the platform.
#pragma once

#include <deque>

#include "puzzle/level_singleton.h"

namespace shelvora {

class Element;

class GuideMgr : public LevelSingleton<GuideMgr> {
 public:
  void Fields(FieldList& fields) override;

  /// Drops a running guide without completing it.
  void Init();
  /// Starts the guide if it is due, and answers whether it did. The guided good lies on the guide's layer.
  bool CheckGuide();
  /// Runs once, when the running guide ends.
  void AddCompletedCallback(Action completed) { _completed = std::move(completed); }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void _Guide();
  void Finish();
  void SetGuided(Ref<Element> element);
  void ShowHand();

  Ref<Node> _hideNode;                 // the hand, which is part of the interface
  std::deque<Ref<Element>> _elements;  // still to be guided
  Ref<Element> _guidedElement;
  bool _isMove = false;
  Action _completed;
};

}  // namespace shelvora
