/*
 * Demangles a type's name and cuts the parts that a reader does not need.
 */
#include "engine/core/fields/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace shelvora {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  std::string name = demangled ? demangled.get() : type.name();
  for (const std::string_view noise : {"shelvora::", "(anonymous namespace)::", "*"}) {
    // Repeats until no match is left, wherever it stands: "shelvora::Ref<shelvora::Node>*" ends as
    // "Ref<Node>".
    for (auto at = name.find(noise); at != std::string::npos; at = name.find(noise)) name.erase(at, noise.size());
  }
  return name;
}

}  // namespace shelvora
