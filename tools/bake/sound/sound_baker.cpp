/*
 * Turns a recipe into stereo samples and writes them as a WAV file. ReadScore gathers what the
 * tracks share, PlayTrack adds one track at a time to a common mix that grows as needed, and
 * RenderSound then adds reverb, deals with the tail and sets the loudness. Invalid input surfaces
 * as an exception, which gains the track's number when it arises inside a track.
 */
#include "bake/sound/sound_baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "bake/sound/fields.h"
#include "bake/sound/instrument.h"
#include "bake/sound/mastering.h"
#include "bake/sound/notation.h"
#include "bake/sound/wav.h"

namespace shelvora::bake {
namespace {

constexpr int kBeatsPerBar = 4;

/// What the tracks of a recipe share.
struct Score {
  Json instruments;
  Json phrases;
  double secondsPerBeat;
  double swing;  ///< How late the middle of each beat comes, in beats.

  // Whole beats stay in place and the time between them is stretched, then squeezed. With a swing
  // of 0.2 and 0.5 s per beat, beat 1.5 lies 0.5 from the nearest beat, so it moves to 1.7 and
  // sounds at 0.85 s.
  double SecondsAt(double beat) const {
    const double fromNearestBeat = std::abs(beat - std::round(beat));
    return (beat + 2 * swing * fromNearestBeat) * secondsPerBeat;
  }
};

Score ReadScore(const Recipe& recipe) {
  const Json& json = recipe.content;
  Json instruments = json.at("instruments");
  if (instruments.is_string()) {
    instruments = ReadJson(recipe.assetsFolder / (instruments.get<std::string>() + ".instruments.json"));
  }
  return {.instruments = std::move(instruments),
          .phrases = json.value("phrases", Json::object()),
          .secondsPerBeat = 60 / NumberField(json, "tempo", 120, {20, 1000}),
          .swing = NumberField(json, "swing", 0, {0, 0.25})};
}

Instrument FindInstrument(const Score& score, const std::string& name) {
  if (!score.instruments.contains(name)) throw std::runtime_error("unknown instrument \"" + name + "\"");
  return Instrument(score.instruments.at(name));
}

/// `pan` runs from -1 (left) to 1 (right), at constant power.
void MixIn(Stereo& mix, const Samples& samples, size_t start, double gain, double pan) {
  // The angle runs from 0 to a quarter turn, so the squares of the two gains add up to the square
  // of `gain`. At pan 0 both are 0.71 times the gain.
  const double angle = (pan + 1) * kTurn / 8;
  const std::array gains = {gain * std::cos(angle), gain * std::sin(angle)};
  for (size_t side = 0; side < mix.size(); ++side) {
    Samples& channel = mix[side];
    channel.resize(std::max(channel.size(), start + samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) channel[start + i] += static_cast<float>(gains[side] * samples[i]);
  }
}

/// Plays a track into the mix and returns its written length in samples.
size_t PlayTrack(Stereo& mix, const Json& track, const Score& score) {
  ExpectFields(track, {"instrument", "notes", "stepsPerBeat", "volume", "pan", "strum"});
  const Instrument instrument = FindInstrument(score, track.at("instrument"));
  const double stepsPerBeat = std::round(NumberField(track, "stepsPerBeat", 2, {1, 32}));
  const double volume = NumberField(track, "volume", 1, {0, 10});
  const double pan = NumberField(track, "pan", 0, {-1, 1});
  const double strum = NumberField(track, "strum", 0, {0, 0.5});
  const Melody melody = ReadMelody(track.at("notes"), score.phrases, static_cast<int>(stepsPerBeat) * kBeatsPerBar);

  std::map<std::pair<int, int>, Samples> played;  // By pitch and length: a tune has few different notes.
  int placeInChord = 0, previousStart = -1;
  for (const Note& note : melody.notes) {
    // Notes that start together must be adjacent in the melody to count as a chord; each further
    // one comes `strum` seconds later.
    placeInChord = note.start == previousStart ? placeInChord + 1 : 0;
    previousStart = note.start;
    Samples& samples = played[{note.pitch, note.length}];
    if (samples.empty()) samples = instrument.Play(note.pitch, note.length / stepsPerBeat * score.secondsPerBeat);
    const double start = score.SecondsAt(note.start / stepsPerBeat) + placeInChord * strum;
    MixIn(mix, samples, SampleCount(start), volume * note.strength, pan);
  }
  // Swing applies to the end too, but strum and the ringing of the last notes do not lengthen the
  // track, so a loop's tracks can be compared by this length.
  return SampleCount(score.SecondsAt(melody.steps / stepsPerBeat));
}

}  // namespace

Stereo RenderSound(const Recipe& recipe) {
  const Json& json = recipe.content;
  ExpectFields(json, {"instruments", "tracks", "phrases", "tempo", "swing", "loop", "reverb", "loudness"});
  const Score score = ReadScore(recipe);
  const bool loop = json.value("loop", false);

  Stereo mix;
  std::vector<size_t> lengths;
  for (const Json& track : json.at("tracks")) {
    const size_t number = lengths.size() + 1;
    try {
      lengths.push_back(PlayTrack(mix, track, score));
      if (loop && lengths.back() != lengths.front()) throw std::runtime_error("a loop's tracks must be equally long");
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("track {}: {}", number, error.what()));
    }
  }
  // Also guards lengths.front() below, which needs at least one track.
  if (mix[0].empty()) throw std::runtime_error("the sound has no notes");

  // Reverb precedes the tail's treatment, and loudness comes last because the steps before it
  // change the samples.
  AddReverb(mix, NumberField(json, "reverb", 0, {0, 1}));
  if (loop) {
    WrapTail(mix, lengths.front());
  } else {
    TrimTail(mix);
  }
  SetLoudness(mix, NumberField(json, "loudness", -16, {-60, 0}));
  return mix;
}

void BakeSound(const Recipe& recipe) { WriteWav(recipe.OutputFile(recipe.resourcePath + ".wav"), RenderSound(recipe)); }

}  // namespace shelvora::bake
