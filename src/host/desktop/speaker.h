// Plays the engine's mix on the sound device. Without one there is silence, and no error.
#pragma once

#include <cstdint>

namespace shelvora::host {

class Speaker {
 public:
  Speaker();
  Speaker(const Speaker&) = delete;
  ~Speaker();

  void SetPaused(bool paused);

 private:
  std::uint32_t _device = 0;
};

}  // namespace shelvora::host
