/*
 * Plays one music track and a number of short or looping sounds from a table that Initialize
 * reads. Short sounds take turns on a fixed pool, while a loop has a source of its own, found by
 * name and made on first use. A play request looks up its entry, and Play then sets clip, looping,
 * position and volume anew, so a source can be reused for another clip. Constructor must have made
 * the sources and Initialize filled the table before a key can be played.
 */
#include "framework/audio_mgr.h"

#include <fmt/format.h>

#include "data/records/db.h"
#include "framework/res_mgr.h"
#include "toolkit/tween/tween_extend.h"

namespace shelvora {

REGISTER_COMPONENT(AudioMgr);

Asset<AudioClip> AudioInfo::GetClip() {
  if (!_clip) _clip = ResMgr::Load<AudioClip>(file);
  return _clip;
}

void AudioInfo::Waiting() {
  if (interval == 0) return;
  // With an interval of 0.5, a play at 0 s blocks one at 0.3 s and lets one at 0.6 s through.
  IsReady = false;
  TweenExtend::DelayCall(interval, Bind(this, [this] { IsReady = true; }));
}

void AudioMgr::Constructor() {
  _asMusic = NewSource("music");
  for (int i = 0; i < nAudioPoolCount; ++i) _asSounds.push_back(NewSource(fmt::format("sound_{}", i)));
  _isMusicOn = DB::User().BMusic();
  _isSoundOn = DB::User().BSound();
}

void AudioMgr::Initialize() {
  const std::string path = "Json/Other/cfgAudio";
  auto table = ResMgr::LoadJson<OrderedMap<std::string, AudioInfo>>(path);
  if (!table) throw ResourceError(path, "the audio table is missing");
  _audioInfos = std::move(*table);
  for (auto entry = _audioInfos.begin(); entry != _audioInfos.end(); ++entry) {
    // GetClip keeps the clip in the entry, so later plays need not load it.
    if (entry->second.load) entry.value().GetClip();
  }
}

void AudioMgr::SetMusicOn(bool bOpen) {
  // The new value is stored before ResumeMusic runs, because RestartMusic plays only while the
  // switch is on. Setting the same value again changes nothing.
  if (std::exchange(_isMusicOn, bOpen) == bOpen) return;
  if (bOpen) {
    ResumeMusic();
  } else {
    PauseMusic();
  }
}

void AudioMgr::PlayMusic(const std::string& sKey) {
  if (std::exchange(_sKeyMusic, sKey) != sKey) RestartMusic();
}

void AudioMgr::StopMusic() {
  // Forgetting the key lets PlayMusic start the same music again later.
  _sKeyMusic.clear();
  if (_asMusic->IsPlaying()) _asMusic->Stop();
}

void AudioMgr::PauseMusic() {
  _asMusic->Pause();
  StopMusicVolume();
}

void AudioMgr::ResumeMusic() {
  if (!_asMusic->IsPlaying()) return RestartMusic();
  _asMusic->UnPause();
  // PauseMusic set the volume to 0, so it must be restored here; RestartMusic does the same
  // through Play.
  ResumeMusicVolume();
}

void AudioMgr::StopMusicVolume() { _asMusic->SetVolume(0); }

void AudioMgr::ResumeMusicVolume() {
  const AudioInfo* info = Find(_sKeyMusic);
  _asMusic->SetVolume(info ? info->volume : 1);
}

void AudioMgr::PlaySound(const std::string& sKey, float delay) {
  AudioInfo* info = FindSoundToPlay(sKey);
  if (!info) return;
  // The index starts at -1, so the first sound takes source 0; after source 4, (4 + 1) % 5 leads
  // back to 0.
  _nCurPlayingIndex = (_nCurPlayingIndex + 1) % nAudioPoolCount;
  const Ref<AudioSource> source = _asSounds[_nCurPlayingIndex];
  source->Stop();
  if (!info->IsReady) return;
  Play(source, *info, false, delay);
  info->Waiting();
}

void AudioMgr::PlaySoundLoop(const std::string& sKey, const std::string& sAlias) {
  if (AudioInfo* info = FindSoundToPlay(sKey)) Play(GetLoopAudioSource(sAlias.empty() ? sKey : sAlias), *info, true);
}

void AudioMgr::StopSoundLoop(const std::string& sAlias) {
  // A loop started without an alias is found under its key. Unlike StopSoundAll, this destroys the
  // source and drops its entry.
  const auto loop = _asLoops.find(sAlias);
  if (loop == _asLoops.end()) return;
  loop->second->Stop();
  loop->second->Object()->Destroy();
  _asLoops.erase(loop);
}

void AudioMgr::StopSoundAll() {
  for (const Ref<AudioSource>& source : _asSounds) source->Stop();
  for (const auto& [alias, source] : _asLoops) source->Stop();
}

Ref<AudioSource> AudioMgr::GetLoopAudioSource(const std::string& key) {
  // The reference points into the map, so assigning to it also stores the new source.
  Ref<AudioSource>& source = _asLoops[key];
  if (!source) source = NewSource(key);
  return source;
}

void AudioMgr::Play(Ref<AudioSource> audioSource, AudioInfo& info, bool loop, float delay) {
  audioSource->SetClip(info.GetClip());
  audioSource->SetLoop(loop);
  audioSource->SetPosition(0);
  audioSource->SetVolume(info.volume);
  audioSource->PlayDelayed(std::max(delay, 0.f));
}

Ref<AudioSource> AudioMgr::NewSource(const std::string& name) {
  return Scene::Create(name, Object())->AddComponent<AudioSource>();
}

AudioInfo* AudioMgr::Find(const std::string& sKey) {
  auto entry = _audioInfos.find(sKey);
  return entry != _audioInfos.end() ? &entry.value() : nullptr;
}

AudioInfo* AudioMgr::FindSoundToPlay(const std::string& sKey) {
  if (!_isSoundOn) return nullptr;
  AudioInfo* info = Find(sKey);
  if (!info) Log::Error(fmt::format("AudioMgr play not key:{0}", sKey));
  return info;
}

void AudioMgr::RestartMusic() {
  AudioInfo* info = Find(_sKeyMusic);
  if (info && _isMusicOn) Play(_asMusic, *info, true);
}

}  // namespace shelvora
