// The row of shelves that the fused pairs fill, place by place.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class ShelvesView;

class ShelvesControl : public Owner {
 public:
  /// Replaces the row with random shelves that have a place for each of this many pairs. Throws LevelError for a
  /// shelf without a template or without places.
  void Init(int allModelCount, Ref<Node> parentNode);
  void DestroyShelves();

  Ref<ShelvesView> GetCurrentShelves() const { return _shelvesViews.at(_currentShelvesViewIndex); }
  /// The place that takes the next pair.
  Ref<Node> GetCurrentShelvesTransform() const;
  /// For when a pair has left the level. The row slides on if that fills a shelf other than the last.
  void MoveNext();

  /// Plays the effect of the place that is current now.
  void PlayParticleInCurrentShelves(float delay = 0);
  /// Plays that of the place before it.
  void PlayParticleInLastShelves() const;

 private:
  std::vector<Ref<ShelvesView>> _shelvesViews;
  int _currentShelvesViewIndex = 0;
  int _shelvesCursor = 0;
  /// The goods that the shelves before the current one hold.
  int _collectedCount = 0;
};

}  // namespace shelvora
