// The component that plays a clip.
#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace shelvora {

/// What it answers follows game time, and so is the same with and without a sound device. It stops when it
/// is disabled.
class AudioSource : public Component {
 public:
  void Fields(FieldList& fields) override;

  const Asset<AudioClip>& Clip() const { return _clip; }
  /// Another clip stops the source.
  void SetClip(Asset<AudioClip> clip);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop);
  /// From 0 to 1.
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  /// Seconds into the clip.
  float Position() const;
  void SetPosition(float seconds);

  /// Plays from the position, or from the start when it is playing already. Without a clip it does nothing.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(float seconds);
  void Pause();
  void UnPause();
  /// Also goes back to the start.
  void Stop();
  /// True while a delay runs; false while paused.
  bool IsPlaying() const;

 protected:
  void OnDisable() override { Stop(); }

 private:
  /// The position, but negative during a delay.
  double Playhead() const;
  void StartAt(double playhead);

  Asset<AudioClip> _clip;
  bool _loop = false;
  float _volume = 1;

  bool _paused = false;
  /// The playhead as it was at `_markTime`. It moves on from there while there is a voice.
  double _mark = 0;
  double _markTime = 0;
  std::optional<Audio::Voice> _voice;
};

}  // namespace shelvora
