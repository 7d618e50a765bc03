// The notation of a track. Words are separated by spaces, and each of these takes one step:
//
//   C4  F#5  Bb3   a note; C4 is middle C      C4+E4+G4   a chord      x   a hit, for what has no pitch
//   C4!  C4?       louder, softer              -          hold         .   rest
//
// "|" is a bar line, which is checked. "$name" stands for a phrase, and "*3" after any word plays it three times.
#pragma once

#include <string>
#include <vector>

#include "bake/recipe.h"

namespace shelvora::bake {

struct Note {
  int pitch;  ///< In semitones; 60 is C4.
  int start;  ///< In steps, like the length.
  int length;
  double strength;
};

struct Melody {
  std::vector<Note> notes;
  int steps = 0;
};

/// Reads a line of notation or a list of lines. `phrases` maps names to the same. Throws on a word it cannot read.
Melody ReadMelody(const Json& lines, const Json& phrases, int stepsPerBar);

}  // namespace shelvora::bake
