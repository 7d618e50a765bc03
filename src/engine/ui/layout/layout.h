// Automatic layout: what sizes objects ask for, and the components that give them sizes and places. All of it
// settles at the end of each frame. An axis is 0 for horizontal and 1 for vertical.
#pragma once

#include "engine/scene/rect_node.h"

namespace shelvora {

/// What an object asks for along one axis.
struct LayoutSize {
  float min = 0;
  float preferred = 0;
  float flexible = 0;  ///< Its share of the room that is left over.
};

/// A component that asks for room: an image, a text or a layout group.
class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  virtual LayoutSize Measure(int axis) const = 0;
  /// Of several sources on one object, the one with the highest priority speaks.
  virtual int LayoutPriority() const { return 0; }
};

/// A component that sizes its object or arranges its children. A subclass that overrides OnEnable or OnDisable
/// calls the base's.
class LayoutController : public Component {
 public:
  /// Called in every frame, for the horizontal axis first. Answers whether it changed anything.
  virtual bool SetLayout(int axis) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

namespace Layout {

/// What the object's source and its LayoutElement ask for together.
LayoutSize Measure(const Node& node, int axis);
/// Brings every layout up to date now.
void Settle();

}  // namespace Layout
}  // namespace shelvora
