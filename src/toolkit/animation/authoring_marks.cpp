#include "toolkit/animation/authoring_marks.h"

namespace shelvora {

REGISTER_COMPONENT(AnimHelper);
REGISTER_COMPONENT(PreviewAnimator);

}  // namespace shelvora
