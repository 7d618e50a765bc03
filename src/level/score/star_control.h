// The level's score. Stars count when they land on the counter; the total is User::SumStarLevel.
#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"

namespace shelvora {

class Camera;
class StarView;

class StarControl : public Owner {
 public:
  /// Starts from 0, and cancels the stars that are still under way.
  void Init(Ref<Camera> gameCamera, Ref<StarView> view);

  /// The stars in flight.
  int AnimNumber() const { return _animNumber; }
  void Set(int value);

  /// The stars of a fuse at a position in the 3D scene. When they have landed, a won level goes on to its victory.
  void AddComboStars(int number, Vec3 position);
  /// A star for each heart and one more, from a position in the interface's world. After each landing `callback`
  /// hears how many hearts are left.
  void AddHealthStars(int residueHealth, Vec3 position, Callback<void(int)> callback, Action completed);
  /// Flies a star for each of `numbers`, which adds that many. `callback` runs after each landing, and `completed`
  /// only if a star of this batch is the last of all to land.
  void AddByAnim(float duration, std::vector<int> numbers, Vec3 position, Action callback, Action completed);

 private:
  void _Add(int number);

  int _animNumber = 0;
  Ref<StarView> _view;
  Ref<Camera> _gameCamera;
};

}  // namespace shelvora
