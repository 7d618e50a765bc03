#include "engine/core/ref.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/fields/type_name.h"

namespace shelvora {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations{0};  // slot 0 stands for "no owner"
  std::vector<std::uint32_t> unused;
};

// Never destroyed: static owners end in no particular order, and each of them comes here.
Slots& TheSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

}  // namespace

std::vector<std::uint32_t>& Lifetime::Generations() { return TheSlots().generations; }

Owner::Owner() {
  Slots& slots = TheSlots();
  if (slots.unused.empty()) {
    slots.unused.push_back(slots.generations.size());
    slots.generations.push_back(0);
  }
  _life._slot = slots.unused.back();
  _life._generation = slots.generations[_life._slot];
  slots.unused.pop_back();
}

Owner::~Owner() {
  Slots& slots = TheSlots();
  ++slots.generations[_life._slot];
  slots.unused.push_back(_life._slot);
}

void ThrowNullRef(const std::type_info& type) {
  throw std::logic_error(fmt::format("use of a missing or destroyed {}", TypeName(type)));
}

}  // namespace shelvora
