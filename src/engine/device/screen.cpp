#include "engine/device/screen.h"

namespace shelvora {
namespace {

Vec2 screenSize{540, 960};
float screenDpi = 96;

}  // namespace

Vec2 Screen::Size() { return screenSize; }
float Screen::Dpi() { return screenDpi; }

void Screen::Set(Vec2 size, float dpi) {
  screenSize = size;
  screenDpi = dpi;
}

}  // namespace shelvora
