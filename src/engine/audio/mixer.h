// The mixer: audio sources start voices in it, and the host pulls their sum. Nothing in the game depends on
// whether anyone does, so no sound device means silence and nothing else.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace shelvora {

class AudioClip;

namespace Audio {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

/// Fills `samples` with the next frames, left and right in turn, from -1 to 1. Any thread may call it at any time.
void Mix(std::span<float> samples);

// For audio sources.

struct Playback {
  std::shared_ptr<const AudioClip> clip;
  /// The next frame of the clip. Below zero it counts the silence before the start.
  std::int64_t frame = 0;
  float volume = 1;
  bool loop = false;
};

/// One playing of a clip. Destroying it ends the sound, with a fade just long enough to avoid a click.
class Voice {
 public:
  explicit Voice(Playback playback);
  Voice(const Voice&) = delete;
  ~Voice();

  void Adjust(float volume, bool loop);

 private:
  std::uint64_t _id;
};

// For the engine.
void Stop();

}  // namespace Audio
}  // namespace shelvora
