// What is done to a whole mix: the room it sounds in, its ending and its level.
#pragma once

#include "bake/sound/samples.h"

namespace shelvora::bake {

/// Adds the echoes of a small warm room, which lengthens the sound. With `amount` 1 they are about as loud as it.
void AddReverb(Stereo& sound, double amount);

/// Cuts the sound to `length` samples and lays what rings on over its beginning, so that it loops without a seam.
void WrapTail(Stereo& sound, size_t length);

/// Drops the end that is too quiet to hear, and fades what is left to silence.
void TrimTail(Stereo& sound);

/// Scales the sound so that its loudest 0.4 s measure `lufs` (ITU-R BS.1770), or less where a peak would pass -1 dB.
/// Throws if it is silent.
void SetLoudness(Stereo& sound, double lufs);

}  // namespace shelvora::bake
