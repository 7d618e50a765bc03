/*
 * Holds the surface's measures, which Set replaces together and the getters read: covering {0, 60}
 * of 540 by 960 leaves 540 by 900.
 */
#include "engine/device/screen.h"

namespace shelvora {
namespace {

Vec2 screenSize{540, 960};
float screenDpi = 96;
Vec2 screenCovered{0};

}  // namespace

Vec2 Screen::Size() { return screenSize; }
float Screen::Dpi() { return screenDpi; }
Vec2 Screen::SafeSize() { return screenSize - screenCovered; }

void Screen::Set(Vec2 size, float dpi, Vec2 covered) {
  screenCovered = covered;
  screenSize = size;
  screenDpi = dpi;
}

}  // namespace shelvora
