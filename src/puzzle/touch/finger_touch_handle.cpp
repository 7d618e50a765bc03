/*
 * Changes the outline, physics, layer and size of an element while it is held, and undoes all but
 * the layer on release.
 */
#include "puzzle/touch/finger_touch_handle.h"

#include "puzzle/goods/config.h"
#include "puzzle/goods/element.h"

namespace shelvora {
namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.5f;

}  // namespace

void CurrencyFingerTouchHandle::SelectedElement(Element& element) {
  element.ClearAnim();
  element.SetLine(true);
  element.Freeze(RigidbodyConstraints::FreezeAll);
  // These are the layers that MaskOf tests for Guided and Normal, so a held element stays within
  // reach of the next ray in its mode.
  element.SetLayer(element.IsGuided() ? Config::GuideElementLayer : Config::ElementLayer);
  element.ScaleToSize(Config::SelectedScale, kGrowSeconds, /*isUseScaleBase=*/true).SetEase(Ease::Linear);
}

void CurrencyFingerTouchHandle::SelectedInvalidElement(Element& element) { element.SetLayer(Config::OpenElementLayer); }

void CurrencyFingerTouchHandle::ReleaseElement(Element& element) {
  element.ClearAnim();
  element.SetLine(false);
  element.Freeze(RigidbodyConstraints::None);
  element.ScaleToSize(Config::DefaultScale, kShrinkSeconds, /*isUseScaleBase=*/true).SetEase(Ease::Linear);
}

}  // namespace shelvora
