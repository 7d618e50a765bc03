/*
 * Makes a persistent scene object whose TrackATT handler passes the native answer to the callback
 * that the static Delegate holds at that moment.
 */
#include "services/bridges/vx_utils.h"

#include "services/bridges/native_invoke.h"

namespace shelvora {

REGISTER_COMPONENT(VxUtils);

void VxUtils::Initialize() { NativeInvoke::CreateHost("VxUtils")->AddComponent<VxUtils>(); }

void VxUtils::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_HANDLER(fields, TrackATT);
}

void VxUtils::TrackATT(const std::string& answer) { Delegate.OnATTTrackDelegate(answer); }

}  // namespace shelvora
