// The multiplier bar: an arrow that swings over a row of cells until it is stopped.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace shelvora {

class Text;

/// One cell. It spans the arrow's local x from boundary to boundary, both included.
struct Lattice {
  float leftBoundary = 0;
  float rightBoundary = 0;
  Ref<Text> text;
  int multiple = 0;

  void Fields(FieldList& fields);
};

/// It has one to seven cells, listed from left to right, and swings from its first frame on.
class LeftRightMoveAdsCtl : public Component {
 public:
  static constexpr int kNoCell = -1;

  void Fields(FieldList& fields) override;

  /// That of the first cell that holds the arrow, or kNoCell.
  int GetMultiple() const;
  /// The arrow stays where it is.
  void SetStop() { _sequence.Kill(); }

  /// Hears the multiple at every step of the swing at which the arrow is on a cell.
  Callback<void(int)> CallBack;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTeardown() override { SetStop(); }
  void TellMultiple();

  std::vector<Lattice> _lattices;
  Ref<Node> _arrowTra;
  Tween _sequence;
};

}  // namespace shelvora
