// An instrument: layers of sines, strings and noise, each under an envelope of its own.
#pragma once

#include <vector>

#include "bake/recipe.h"
#include "bake/sound/samples.h"

namespace shelvora::bake {

/// One ingredient of an instrument. The members are the fields of its JSON object; times are in seconds.
struct SoundLayer {
  enum class Wave { Sine, Pluck, Noise };

  Wave wave = Wave::Sine;
  double ratio = 1;  ///< Its frequency, as a multiple of the note's.
  double level = 1;
  double attack = 0.002;
  double decay = 1;         ///< The time in which it dies away by 60 dB.
  double release = 0;       ///< Damps it in this time once the note ends; with 0 it rings on like a bell.
  double slide = 0;         ///< It starts this many semitones off the note,
  double slideTime = 0.03;  ///< and covers about two thirds of the remaining way in each such time.
  double fmRatio = 1;       ///< The frequency of a sine that modulates a sine, as a multiple of its own.
  double fmDepth = 0;       ///< In radians. It fades with the layer, as the brightness of a struck thing does.
  double lowPass = 0;       ///< In hertz; 0 is no filter.
  double highPass = 0;
};

class Instrument {
 public:
  /// Reads a list of layers. Throws if it is not valid.
  explicit Instrument(const Json& layers);

  /// One note held for `seconds`, from silence to silence. `pitch` is in semitones, 69 being A4 at 440 Hz.
  Samples Play(int pitch, double seconds) const;

 private:
  std::vector<SoundLayer> _layers;
};

}  // namespace shelvora::bake
