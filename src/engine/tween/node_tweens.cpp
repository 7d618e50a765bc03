// The tweens of tweens.h that change a node's transform.
#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace shelvora::Tweens {
namespace {

// These index a vector's components in OneAxis.
constexpr int kX = 0;
constexpr int kY = 1;

// Pairs a getter with its setter as member pointers, so that one helper can serve positions,
// angles and scales alike.
template <class N, class T>
struct Property {
  T (N::*get)() const;
  void (N::*set)(T);
};

constexpr Property<Node, Vec3> kPosition{&Node::Position, &Node::SetPosition};
constexpr Property<Node, Vec3> kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property<Node, Vec3> kEulerAngles{&Node::LocalEulerAngles, &Node::SetLocalEulerAngles};
constexpr Property<Node, Vec3> kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Property<RectNode, Vec2> kAnchoredPosition{&RectNode::AnchoredPosition, &RectNode::SetAnchoredPosition};

template <class N, class T>
Tween Whole(Ref<N> node, Property<N, T> property, T to, float seconds) {
  const auto get = [=] { return std::invoke(property.get, *node); };
  const auto set = [=](T value) { std::invoke(property.set, *node, value); };
  return To(node, get, set, to, seconds);
}

// Tweens one component and leaves the others to whoever else writes them.
template <class N, class T>
Tween OneAxis(Ref<N> node, Property<N, T> property, int axis, float to, float seconds) {
  const auto get = [=] { return std::invoke(property.get, *node)[axis]; };
  const auto set = [=](float coordinate) {
    // The whole value is read afresh at each step. Were it kept from the start, a LocalMoveX and a
    // LocalMoveY running together would undo each other's work.
    T value = std::invoke(property.get, *node);
    value[axis] = coordinate;
    std::invoke(property.set, *node, value);
  };
  return To(node, get, set, to, seconds);
}

/// Adds only what `offsetAt` has changed by since the last step.
template <class Offset>
Tween Additive(Ref<Node> node, Property<Node, Vec3> property, float seconds, Offset offsetAt) {
  return Animate(node, seconds, [=]() -> Writer {
    // `applied` belongs to the writer and remembers the offset already added. For an offset of 10,
    // progress 0.25 adds 2.5 and progress 0.75 then adds 5 more. Going back to progress 0 takes
    // away just what was added, so changes by others survive a rewind.
    return [=, applied = Vec3(0)](float progress) mutable {
      const Vec3 offset = offsetAt(progress);
      const Vec3 change = offset - std::exchange(applied, offset);
      std::invoke(property.set, *node, std::invoke(property.get, *node) + change);
    };
  });
}

/// The offsets that a shake passes through; the first and the last are zero.
std::vector<Vec3> ShakePath(float seconds, const ShakeSettings& shake) {
  // Half a second at 10 vibrations gives 5 jolts and so 6 points. The minimum of 2 keeps one point
  // between the two zero ends, however short the shake.
  const int jolts = std::max(2, static_cast<int>(static_cast<float>(shake.vibrations) * seconds));
  RandomStream random(Random::NewSeed());
  std::vector<Vec3> path(jolts + 1, Vec3(0));
  float degrees = random.Range(0.f, 360.f);
  for (int i = 1; i < jolts; ++i) {
    // Half a turn sends each jolt back across the centre, and the random part makes it stray from
    // that line.
    degrees += 180 + random.Range(-shake.randomness, shake.randomness);
    const Vec3 direction(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), random.Range(-1.f, 1.f));
    // The first jolt has full reach and later ones less: of 5 jolts, the points 1 to 4 reach 1,
    // 0.8, 0.6 and 0.4.
    const float reach = shake.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(jolts) : 1;
    path[i] = direction * shake.strength * reach;
  }
  return path;
}

}  // namespace

Tween Move(Ref<Node> node, Vec3 to, float seconds) { return Whole(node, kPosition, to, seconds); }

Tween LocalMove(Ref<Node> node, Vec3 to, float seconds) { return Whole(node, kLocalPosition, to, seconds); }

Tween LocalMoveX(Ref<Node> node, float to, float seconds) { return OneAxis(node, kLocalPosition, kX, to, seconds); }

Tween LocalMoveY(Ref<Node> node, float to, float seconds) { return OneAxis(node, kLocalPosition, kY, to, seconds); }

Tween AnchoredMoveY(Ref<RectNode> node, float to, float seconds) {
  return OneAxis(node, kAnchoredPosition, kY, to, seconds);
}

Tween LocalJump(Ref<Node> node, Vec3 to, float height, int jumps, float seconds) {
  const Starter starter = [=]() -> Writer {
    return [=, from = node->LocalPosition()](float progress) {
      // Each jump is one run of `arc` from 0 to 1, and 4 * arc * (1 - arc) peaks at 1 halfway.
      // With 2 jumps, progress 0.25 is at full height and 0.5 is back on the path. At progress 1
      // the fraction wraps to 0, so the node lands exactly on `to`. A count below 1 hops once.
      const float arc = glm::fract(progress * static_cast<float>(std::max(jumps, 1)));
      node->SetLocalPosition(glm::mix(from, to, progress) + kUp * (height * 4 * arc * (1 - arc)));
    };
  };
  return Animate(node, seconds, starter).SetEase(Ease::Linear);
}

// From 0 to 350 degrees about one axis, the shortest turn slerps 10 degrees backwards, while
// Beyond360 passes through all 350.
Tween LocalRotate(Ref<Node> node, Vec3 toEulerAngles, float seconds, Turn turn) {
  if (turn == Turn::Beyond360) return Whole(node, kEulerAngles, toEulerAngles, seconds);
  return Animate(node, seconds, [node, to = FromEuler(toEulerAngles)]() -> Writer {
    return
        [=, from = node->LocalRotation()](float progress) { node->SetLocalRotation(glm::slerp(from, to, progress)); };
  });
}

Tween Scale(Ref<Node> node, Vec3 to, float seconds) { return Whole(node, kScale, to, seconds); }

Tween Scale(Ref<Node> node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }

Tween ScaleY(Ref<Node> node, float to, float seconds) { return OneAxis(node, kScale, kY, to, seconds); }

Tween LocalMoveBy(Ref<Node> node, Vec3 offset, float seconds) {
  return Additive(node, kLocalPosition, seconds, [offset](float progress) { return offset * progress; });
}

// The amount is added to the scale, not multiplied: 0.5 on a scale of 2 ends at 2.5.
Tween ScaleBy(Ref<Node> node, Vec3 amount, float seconds) {
  return Additive(node, kScale, seconds, [amount](float progress) { return amount * progress; });
}

Tween Shake(Ref<Node> node, float seconds, const ShakeSettings& shake) {
  // The path is drawn when the tween is made, so loops and restarts repeat the same shake.
  const auto offsetAt = [path = ShakePath(seconds, shake)](float progress) {
    const float place = std::clamp(progress, 0.f, 1.f) * static_cast<float>(path.size() - 1);
    // Keeps jolt + 1 within the path. With 6 points, progress 1 gives place 5, which becomes jolt
    // 4 mixed fully into the last point, the zero offset. The clamp above is for eases that leave
    // the range from 0 to 1.
    const std::size_t jolt = std::min(static_cast<std::size_t>(place), path.size() - 2);
    return glm::mix(path[jolt], path[jolt + 1], place - static_cast<float>(jolt));
  };
  return Additive(node, kLocalPosition, seconds, offsetAt).SetEase(Ease::Linear);
}

}  // namespace shelvora::Tweens
