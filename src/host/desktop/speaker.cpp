/*
 * Opens the default sound device through SDL, which then calls back on its own thread for each
 * buffer of the mix. A device number of 0 means that opening failed, and pausing and closing then
 * do nothing.
 */
#include "host/desktop/speaker.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/mixer.h"

namespace shelvora::host {
namespace {

constexpr Uint16 kFramesPerBuffer = 1024;

// On a machine without a sound card ALSA prints a screenful while it looks for one.
class SilencedStderr {
 public:
  // Keeps a duplicate of the real stderr, which the destructor puts back; the redirection holds
  // for the whole process meanwhile.
  SilencedStderr() : _saved(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  SilencedStderr(const SilencedStderr&) = delete;
  ~SilencedStderr() {
    dup2(_saved, STDERR_FILENO);
    close(_saved);
  }

 private:
  int _saved;
};

void Fill(void* /*context*/, Uint8* buffer, int bytes) {
  // SDL counts the buffer in bytes and the mixer in floats: 8192 bytes are 2048 samples.
  Audio::Mix({reinterpret_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float)});
}

}  // namespace

Speaker::Speaker() {
  const SilencedStderr silenced;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  const SDL_AudioSpec format{.freq = Audio::kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = Audio::kChannels,
                             .samples = kFramesPerBuffer,
                             .callback = Fill};
  // No format changes are allowed, so SDL converts if the device differs and Fill can rely on
  // floats.
  _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  // SDL opens a device paused.
  SetPaused(false);
}

Speaker::~Speaker() {
  if (_device != 0) SDL_CloseAudioDevice(_device);
}

void Speaker::SetPaused(bool paused) {
  if (_device != 0) SDL_PauseAudioDevice(_device, paused);
}

}  // namespace shelvora::host
