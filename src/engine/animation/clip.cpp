/*
 * Loads a clip from its JSON file and works out the name and, where the file gives none, the
 * length.
 */
#include "engine/animation/clip.h"

namespace shelvora {

float ClipTrack::EndTime() const {
  return std::max({position.EndTime(), offset.EndTime(), rotation.EndTime(), angle.EndTime(), scale.EndTime(),
                   alpha.EndTime(), color.EndTime(), active.EndTime()});
}

Asset<Clip> Clip::Load(const std::string& path) {
  const auto file = Resources::Find(path, {".clip.json"});
  if (!file) return nullptr;
  Clip clip = FromJson<Clip>(ReadWholeFile(*file), file->string());
  // "Fx/Tap" gives "Tap". Without a slash, npos + 1 wraps to 0 and the whole path is kept.
  clip.name = path.substr(path.rfind('/') + 1);
  if (clip.length <= 0) {
    for (const ClipTrack& track : clip.tracks) clip.length = std::max(clip.length, track.EndTime());
    for (const ClipMark& mark : clip.marks) clip.length = std::max(clip.length, mark.time);
  }
  // With a length of 0 a looping clip would use up no time, and the loop in ClipPlayer::OnUpdate
  // would not finish.
  clip.length = std::max(clip.length, kShortestAnimationSeconds);
  return std::make_shared<Clip>(std::move(clip));
}

}  // namespace shelvora
