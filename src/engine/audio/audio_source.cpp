/*
 * Works out the playback position from game time and drives a mixer voice to match. While there is
 * a voice, Playhead counts on from `_mark` since `_markTime`; without one it is `_mark` itself.
 * StartAt sets all three together. A voice stays after its clip has run out, so IsPlaying also
 * compares the playhead with the length.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_time.h"

namespace shelvora {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _clip, _loop, _volume);
}

void AudioSource::SetClip(Asset<AudioClip> clip) {
  if (clip == _clip) return;
  // Comes before the change, because a voice's playhead is measured against the length of `_clip`.
  Stop();
  _clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  if (_voice && !IsPlaying()) Stop();  // a clip that has run out does not come back to life
  // Fixes the position under the old loop setting. A 10-second loop that has run for 23 seconds is
  // at 3; without this, ending the loop would put it at 23, past the end.
  _mark = Playhead();
  _markTime = Time::Game();
  _loop = loop;
  if (_voice) _voice->Adjust(_volume, _loop);
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.f, 1.f);
  if (_voice) _voice->Adjust(_volume, _loop);
}

float AudioSource::Position() const {
  if (_voice && !IsPlaying()) return 0;
  return static_cast<float>(std::max(Playhead(), 0.0));
}

void AudioSource::SetPosition(float seconds) {
  const double position = std::clamp<double>(seconds, 0, _clip ? _clip->Length() : 0);
  if (IsPlaying()) {
    StartAt(position);
  } else {
    // A paused source stays paused, and UnPause goes on from the new position.
    _voice.reset();
    _mark = position;
  }
}

void AudioSource::PlayDelayed(float seconds) {
  // A delay of 2 starts the playhead at -2. Without a delay, an existing voice restarts at 0,
  // while a paused source goes on from its mark.
  if (!_clip || !IsRunning()) return;
  // A delay is a playhead before the start, so a delayed sound always plays whole.
  StartAt(seconds > 0 ? -seconds : (_voice ? 0 : Position()));
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  // Read before the voice goes. During a delay the mark is negative, so UnPause waits out the
  // rest.
  _mark = Playhead();
  _voice.reset();
  _paused = true;
}

void AudioSource::UnPause() {
  if (_paused) StartAt(_mark);
}

void AudioSource::Stop() {
  _voice.reset();
  _paused = false;
  _mark = 0;
}

bool AudioSource::IsPlaying() const { return _voice && Playhead() < _clip->Length(); }

double AudioSource::Playhead() const {
  if (!_voice) return _mark;
  const double playhead = _mark + (Time::Game() - _markTime);
  // Only positive values wrap, so a delay before a loop is kept.
  return _loop && playhead > 0 ? std::fmod(playhead, _clip->Length()) : playhead;
}

void AudioSource::StartAt(double playhead) {
  _paused = false;
  _mark = playhead;
  _markTime = Time::Game();
  _voice.emplace(Audio::Playback{_clip, std::llround(playhead * Audio::kSampleRate), _volume, _loop});
}

}  // namespace shelvora
