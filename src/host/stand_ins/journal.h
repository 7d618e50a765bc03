// Where the calls go that would leave a phone: one JSON line each, in a file of the data folder.
#pragma once

#include <filesystem>

#include "engine/device/native_bridge.h"

namespace shelvora::host {

class Journal {
 public:
  static constexpr std::uintmax_t kMaxBytes = 1'000'000;

  explicit Journal(const std::filesystem::path& dataFolder) : _file(dataFolder / "services.jsonl") {}

  /// A file that would pass kMaxBytes first takes the place of "services.jsonl.1". Failure is no reason to
  /// stop playing, so it is only told, once.
  void Write(const NativeCall& call);

 private:
  std::filesystem::path _file;
  bool _hasFailed = false;
};

}  // namespace shelvora::host
