// Flies a fused pair from the platform to its place on the shelves.
#pragma once

#include "puzzle/goods/element.h"

namespace shelvora {

class ShelvesControl;

class FusePoint : public Owner {
 public:
  // Each stops its latest flight and makes it free: for a new level, and for the platform's end.
  void Init() { _Clear(); }
  void Destroy() { _Clear(); }

  /// It can take the next pair as soon as the flight of the last has started.
  bool IsFree() const { return _isFree; }
  /// Called with the pair's midpoint when the flight starts, a frame after Fuse.
  void SetFuseStartCallback(Callback<void(Vec3)> callback) { _fuseStartCallback = std::move(callback); }

  /// The two goods stay below the row's current place until the shelves are destroyed.
  void Fuse(const ElementList& elements, ShelvesControl& shelvesControl);

 private:
  void _Clear();

  bool _isFree = true;
  Callback<void(Vec3)> _fuseStartCallback;
  Sequence _sequence;
};

}  // namespace shelvora
