/*
 * Multiplies the element's scale, and separately its size, by ratios picked from the shared window
 * scale. Both use the same rule, and the factors add up when both modes are set, since the scale
 * also enlarges the new size.
 */
#include "toolkit/layout/widget_base.h"

#include "engine/ui/canvas.h"
#include "framework/views/scene_mgr.h"

namespace shelvora {

REGISTER_COMPONENT(WidgetBase);

void WidgetBase::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _kScaleRule, _kScaleMode, _kSizeMode);
}

void WidgetBase::OnCreate() {
  Object()->SetLocalScale(Object()->LocalScale() * Vec3(RatioOf(_kScaleMode), 1));
  if (_kSizeMode != EnumMode::None) RectOf(*this).SetSizeDelta(RectOf(*this).SizeDelta() * RatioOf(_kSizeMode));
}

Vec2 WidgetBase::RatioOf(EnumMode mode) const {
  const WindowScale& scale = SceneMgr::scale;
  const bool uniform = _kScaleRule == EnumRule::Uniform;
  switch (mode) {
    case EnumMode::None:
      return Vec2(1);
    case EnumMode::ScaleX:
      // For a ratio of 1.5, the uniform rule gives (1.5, 1.5) and the other (1.5, 1).
      return {scale.x, uniform ? scale.x : 1};
    case EnumMode::ScaleY:
      return {uniform ? scale.y : 1, scale.y};
    case EnumMode::ScaleMin:
      return Vec2(scale.min);
    case EnumMode::ScaleMax:
      return Vec2(scale.max);
  }
  // Reached only by a value outside the enumeration.
  throw std::out_of_range("kMode " + EnumName(mode) + " is no mode");
}

}  // namespace shelvora
