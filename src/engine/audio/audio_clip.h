// A sound or a piece of music.
#pragma once

#include <cstdint>

#include "engine/assets/resources.h"

namespace shelvora {

/// A ".wav" file of 16-bit samples at the mixer's rate, mono or stereo. The file is mapped, not read, so
/// loading takes no time however long it is.
class AudioClip {
 public:
  static Asset<AudioClip> Load(const std::string& path);
  explicit AudioClip(const std::filesystem::path& file);

  std::int64_t FrameCount() const;
  /// In seconds.
  double Length() const;
  /// The left and right sample of a frame, from -1 to 1.
  glm::vec2 Frame(std::int64_t index) const;

 private:
  std::shared_ptr<const void> _mapping;
  std::string_view _samples;
  std::size_t _channels = 0;
};

}  // namespace shelvora
