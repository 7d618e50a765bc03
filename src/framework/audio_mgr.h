// Plays the music and the sounds of the audio table.
#pragma once

#include "engine/audio/audio_source.h"
#include "framework/singleton.h"

namespace shelvora {

/// One entry of the audio table.
class AudioInfo : public Owner {
 public:
  void Fields(FieldList& fields) { ADD_FIELDS(fields, interval, volume, file, load); }

  /// Loads the clip on first need; null when the file is missing.
  Asset<AudioClip> GetClip();
  /// Refuses further plays for `interval` seconds.
  void Waiting();

  float interval = 0;
  float volume = 1;
  std::string file;
  bool load = false;  ///< Whether the clip is loaded at the start.
  bool IsReady = true;

 private:
  Asset<AudioClip> _clip;
};

/// The switches start from the player's record, but are not written back here.
class AudioMgr : public RootSingleton<AudioMgr> {
 public:
  /// Reads the table. Throws when it is missing or broken.
  void Initialize();

  bool IsMusicOn() const { return _isMusicOn; }
  bool IsSoundOn() const { return _isSoundOn; }
  void SetMusicOn(bool bOpen);
  /// Sounds that are playing go on.
  void SetSoundOn(bool bOpen) { _isSoundOn = bOpen; }

  /// The key is remembered while music is off. Asking for the current music does nothing.
  void PlayMusic(const std::string& sKey);
  void StopMusic();
  void PauseMusic();
  /// After a pause the music starts over.
  void ResumeMusic();
  void StopMusicVolume();
  void ResumeMusicVolume();

  /// Plays on the next of five sources, cutting off what that one was playing.
  void PlaySound(const std::string& sKey, float delay = 0);
  /// Loops on the source named by the alias, or without one by the key.
  void PlaySoundLoop(const std::string& sKey, const std::string& sAlias = {});
  void StopSoundLoop(const std::string& sAlias);
  void StopSoundAll();

  Ref<AudioSource> GetLoopAudioSource(const std::string& key);
  static void Play(Ref<AudioSource> audioSource, AudioInfo& info, bool loop = false, float delay = 0);

 private:
  static constexpr int nAudioPoolCount = 5;

  void Constructor() override;
  Ref<AudioSource> NewSource(const std::string& name);
  AudioInfo* Find(const std::string& sKey);
  /// Null while sound is off and, after a log line, for an unknown key.
  AudioInfo* FindSoundToPlay(const std::string& sKey);
  void RestartMusic();

  OrderedMap<std::string, AudioInfo> _audioInfos;
  bool _isMusicOn = true;
  bool _isSoundOn = true;
  std::string _sKeyMusic;
  int _nCurPlayingIndex = -1;
  std::vector<Ref<AudioSource>> _asSounds;
  OrderedMap<std::string, Ref<AudioSource>> _asLoops;
  Ref<AudioSource> _asMusic;
};

}  // namespace shelvora
