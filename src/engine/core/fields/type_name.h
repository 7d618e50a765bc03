// Readable names of C++ types.
#pragma once

#include <string>
#include <typeinfo>

namespace shelvora {

/// The name as the source spells it, without our namespace and without a pointer's star: "AudioMgr".
std::string TypeName(const std::type_info& type);

}  // namespace shelvora
