/*
 * Measures the strip between the top of the screen and the top of its safe area in the units of
 * the panel's parent, and takes it off the panel's height.
 */
#include "toolkit/layout/area_fit_component.h"

#include <cctype>

#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/ui/canvas.h"

namespace shelvora {

REGISTER_COMPONENT(AreaFitComponent);

void AreaFitComponent::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _bUpOffset, _bDownOffset);
}

void AreaFitComponent::OnCreate() {
  if (!_bUpOffset || Screen::SafeSize() == Screen::Size()) return;
  const auto heightOf = [&](Vec2 corner) {
    return Object()->Parent()->WorldToLocal(Camera::Main()->ScreenToWorld({corner, 0})).y;
  };
  const Vec2 offset{0, heightOf(Screen::Size()) - heightOf(Screen::SafeSize())};
  RectNode& rect = RectOf(*this);
  rect.SetSizeDelta(rect.SizeDelta() - offset);
  // The shift by the pivot's share keeps the bottom edge in place. With an offset of 60 and a
  // pivot of 0.5, an unscaled panel loses 60 in height and moves down 30, so only its top edge
  // sinks.
  rect.SetAnchoredPosition(rect.AnchoredPosition() - offset * rect.Pivot());
}

bool AreaFitComponent::IsIPad() {
  constexpr std::string_view kFamily = "ipad";
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return std::ranges::equal(Device::Facts().model.substr(0, kFamily.size()), kFamily, {}, lower);
}

}  // namespace shelvora
