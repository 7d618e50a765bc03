/*
 * Each chain appends to one static buffer that is cleared rather than rebuilt, so starting a chain
 * discards the previous chain's text.
 */
#include "toolkit/text/m_string.h"

namespace shelvora {
namespace {

constexpr std::size_t kInitialCapacity = 512;

}  // namespace

MString::MString() { _stringBuilder.reserve(kInitialCapacity); }

MString& MString::I() {
  static MString instance;
  instance._stringBuilder.clear();
  return instance;
}

MString& MString::operator+(const FormatArg& arg) {
  _stringBuilder += arg.Text();
  return *this;
}

}  // namespace shelvora
