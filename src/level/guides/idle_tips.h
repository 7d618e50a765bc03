// Nudges for a player who seems stuck. No level creates them at present.
#pragma once

#include "engine/core/callback.h"
#include "puzzle/goods/element.h"

namespace shelvora {

/// Draws the eye to a booster that would help, from the level that unlocks it on.
class PropTip : public Owner {
 public:
  /// Hears true when its tip begins, and false when it is cancelled.
  using Effect = Callback<void(bool)>;

  PropTip();
  void Init(int lv, Effect backEffect, Effect addTimeEffect, Effect hintEffect, Callback<bool()> hasHintableGoods);
  void Destroy();

  /// Begins or cancels the tip for the heart booster, which no event sets off.
  void SetAddTimeTip(bool isOn) { _addTimeEffect(isOn); }

 private:
  void _PlacedNumber(int number);
  void _GameTimeChange(int seconds);
  void _UseBack();

  Effect _backEffect;
  Effect _addTimeEffect;
  Effect _hintEffect;
  Callback<bool()> _hasHintableGoods;
  int _idleSeconds = 0;
  bool _isHintShown = false;
};

/// Outlines and enlarges some goods, on the early levels.
class ElementHighlightTip : public Owner {
 public:
  using Source = Callback<ElementList()>;

  ElementHighlightTip();
  /// `source` is asked for the goods when the tip is due.
  void Init(int lv, Source source);
  void Destroy();

 private:
  void _GameTimeChange(int seconds);
  void _Cancel();

  Source _source;
  int _idleSeconds = 0;
  ElementList _highlighted;
};

}  // namespace shelvora
