#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/audio/audio_clip.h"

namespace shelvora::Audio {
namespace {

/// A change of volume is spread over up to 5 ms, because a jump is heard as a click.
constexpr float kGainStep = 1 / (0.005f * kSampleRate);
/// Sums below this pass unchanged; louder ones are bent towards full scale.
constexpr float kLimiterKnee = 0.8f;

struct Track {
  Playback playback;
  float gain = 0;
  bool released = false;

  bool IsOver() const { return released && gain == 0; }
};

struct State {
  std::mutex mutex;
  std::map<std::uint64_t, Track> tracks;
  std::uint64_t lastId = 0;
  bool hasListener = false;
} state;

void Add(Track& track, std::span<float> samples) {
  Playback& playback = track.playback;
  const std::int64_t length = playback.clip->FrameCount();
  for (std::size_t i = 0; i + kChannels <= samples.size(); i += kChannels, ++playback.frame) {
    track.gain += std::clamp(playback.volume - track.gain, -kGainStep, kGainStep);
    if (playback.loop && playback.frame >= length) playback.frame = 0;
    if (playback.frame < 0 || playback.frame >= length) continue;
    const glm::vec2 frame = playback.clip->Frame(playback.frame);
    samples[i] += frame.x * track.gain;
    samples[i + 1] += frame.y * track.gain;
  }
}

float Limit(float sample) {
  constexpr float kHeadroom = 1 - kLimiterKnee;
  const float excess = std::abs(sample) - kLimiterKnee;
  return excess <= 0 ? sample : std::copysign(kLimiterKnee + kHeadroom * std::tanh(excess / kHeadroom), sample);
}

}  // namespace

void Mix(std::span<float> samples) {
  std::ranges::fill(samples, 0.f);
  const std::scoped_lock lock(state.mutex);
  state.hasListener = true;
  for (auto& [id, track] : state.tracks) {
    if (!track.IsOver()) Add(track, samples);
  }
  std::ranges::transform(samples, samples.begin(), Limit);
}

Voice::Voice(Playback playback) {
  const std::scoped_lock lock(state.mutex);
  // Tracks are dropped here and not while mixing, which keeps the freeing of clips off the device's thread.
  std::erase_if(state.tracks, [](const auto& entry) { return entry.second.IsOver(); });
  const float gain = playback.frame > 0 ? 0 : playback.volume;
  _id = ++state.lastId;
  state.tracks[_id] = {std::move(playback), gain};
}

Voice::~Voice() {
  const std::scoped_lock lock(state.mutex);
  const auto entry = state.tracks.find(_id);
  if (entry == state.tracks.end()) return;
  Track& track = entry->second;
  track.released = true;
  track.playback.volume = 0;
  if (!state.hasListener || track.playback.frame <= 0) track.gain = 0;  // nothing was heard that could fade
}

void Voice::Adjust(float volume, bool loop) {
  const std::scoped_lock lock(state.mutex);
  const auto entry = state.tracks.find(_id);
  if (entry == state.tracks.end()) return;
  entry->second.playback.volume = volume;
  entry->second.playback.loop = loop;
}

void Stop() {
  const std::scoped_lock lock(state.mutex);
  state.tracks.clear();
}

}  // namespace shelvora::Audio
