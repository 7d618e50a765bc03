// A value of whatever type, for code that only passes it on.
#pragma once

#include "engine/core/fields/fields.h"

namespace shelvora {

/// Any JSON value, held as its compact text.
struct JsonText {
  std::string text = "null";
};

template <>
struct Codec<JsonText> {
  static void Read(JsonText& value, const JsonIn& in);
  static void Write(const JsonText& value, JsonOut out);
};

}  // namespace shelvora
