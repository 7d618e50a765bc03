// The shared string builder, on which short texts are put together without growing a new one each time.
//
//     std::string path = MString::Join("Rooms/Room") + id + "/cfgInfo";
#pragma once

#include "toolkit/text/composite_format.h"

namespace shelvora {

/// There is one, and every chain starts by clearing it: take a chain's text before the next chain starts.
class MString {
 public:
  MString(const MString&) = delete;

  static MString& I();
  static std::string& Builder() { return I()._stringBuilder; }
  static MString& Join(const FormatArg& arg) { return I() + arg; }

  MString& operator+(const FormatArg& arg);
  operator std::string() const { return _stringBuilder; }

 private:
  MString();

  std::string _stringBuilder;
};

namespace MStringExtend {

inline MString& Join(const FormatArg& self) { return MString::Join(self); }
inline MString& Join(const FormatArg& self, const FormatArg& arg) { return MString::Join(self) + arg; }

}  // namespace MStringExtend
}  // namespace shelvora
