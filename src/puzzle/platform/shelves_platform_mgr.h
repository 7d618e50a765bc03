// The platform of two slots: it takes the picked goods, fuses a pair and announces a mismatch.
#pragma once

#include <array>
#include <deque>

#include "engine/scene/template.h"
#include "puzzle/goods/config.h"
#include "puzzle/level_singleton.h"
#include "puzzle/platform/record_place_order.h"
#include "puzzle/platform/shelves_place_point.h"
#include "puzzle/shelves/fuse_point.h"
#include "puzzle/shelves/shelves_control.h"

namespace shelvora {

class Camera;
class ParticleSystemInfo;

class ShelvesPlatformMgr : public LevelSingleton<ShelvesPlatformMgr> {
 public:
  using Slots = std::array<ShelvesPlacePoint, Config::MergeCountNeed>;

  void Fields(FieldList& fields) override;

  /// Empties the platform, cancels what the last level left under way, and builds shelves for this many pairs.
  /// Throws LevelError when there are no shelves to build.
  void Init(Ref<Camera> elementCamera, int allModelCount);

  /// The left slot, then the right.
  const Slots& Points() const { return _points; }
  RecordPlaceOrder& PlaceOrder() { return _placeOrder; }

  /// Places each good in turn as if it were picked, for as long as a slot is free.
  void Place(const ElementList& elements);
  /// Shakes the camera and flashes the placed goods red; `completed` is called once, when that is over.
  void PlayFailAnimation(Action completed);

 private:
  void OnCreate() override;
  void OnTeardown() override;

  void _Place(Ref<Element> element);
  /// The slot on the good's own side if that is free, else the other; null when both are taken.
  ShelvesPlacePoint* ChooseSlot(const Element& element);
  void Land(Ref<Element> element);
  void _JudgeFuse();
  void _Fuse();
  void StartFuse(const ElementList& pair, Vec3 midpoint);
  void _PlayFuseEffect(Vec3 position);
  bool _Out(Ref<Element> element);
  void _Hint(const ElementList& elements);

  Ref<Node> _parentNode;
  std::vector<Ref<Node>> _pointsNode;
  std::vector<Ref<Node>> _rotatePoints;
  Asset<Template> _fuseEffectTemplate;

  Slots _points;
  RecordPlaceOrder _placeOrder;
  std::deque<FusePoint> _fusePoints;
  std::vector<Ref<ParticleSystemInfo>> _fuseEffects;
  ShelvesControl _shelvesControl;
  Ref<Node> _elementCamera;
};

}  // namespace shelvora
