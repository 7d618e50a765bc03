#include "engine/scene/component.h"

namespace shelvora {

/// A marker that scenes may carry. It has no fields and does nothing.
class LevelRecordMgr : public Component {};

REGISTER_COMPONENT(LevelRecordMgr);

}  // namespace shelvora
