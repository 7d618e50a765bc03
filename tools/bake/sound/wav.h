// The WAV file format.
#pragma once

#include <filesystem>

#include "bake/sound/samples.h"

namespace shelvora::bake {

/// Writes 16-bit stereo PCM. The samples must be within full scale. Throws if the file cannot be written.
void WriteWav(const std::filesystem::path& file, const Stereo& sound);

}  // namespace shelvora::bake
