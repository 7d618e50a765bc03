/*
 * Maps a WAV file into memory, checks its format, and hands out its samples as floats. The
 * constructor finds the "fmt " and "data" chunks with FindChunk and leaves the samples where they
 * are, so `_samples` is a view into `_mapping` and is good only as long as that is held.
 * FrameCount, Length and Frame all derive from that view and the channel count.
 */
#include "engine/audio/audio_clip.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <bit>
#include <cstring>

#include "engine/audio/mixer.h"

namespace shelvora {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are little-endian");

using Sample = std::int16_t;
// Maps -32768 to -1 and 32767 to just under 1.
constexpr float kFullScale = 32768;
constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::uint16_t kPcm = 1;

// Copied straight from the start of the "fmt " chunk, so the order and widths of the fields must
// stay: 2+2+4+4+2+2 makes 16 bytes without padding.
struct Format {
  std::uint16_t encoding;
  std::uint16_t channels;
  std::uint32_t rate;
  std::uint32_t bytesPerSecond;
  std::uint16_t bytesPerFrame;
  std::uint16_t bitsPerSample;
};

// Copies because the offset may not be aligned for T. It checks no bounds; the caller must know
// that sizeof(T) bytes are there.
template <class T>
T ReadAt(std::string_view bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

std::shared_ptr<const void> Map(const std::filesystem::path& file, std::size_t size) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) throw ResourceError(file, "cannot be read");
  void* const bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
  // The mapping outlives the descriptor. An empty file ends in the error below, as mmap refuses a
  // size of 0.
  close(descriptor);
  if (bytes == MAP_FAILED) throw ResourceError(file, "cannot be read");
  madvise(bytes, size, MADV_WILLNEED);  // so that the mixer does not wait for the disk
  return {bytes, [size](void* mapped) { munmap(mapped, size); }};
}

/// The content of the named chunk; empty when it is missing or cut short.
std::string_view FindChunk(std::string_view wav, std::string_view name) {
  for (std::size_t at = kFileHeaderSize; at + kChunkHeaderSize <= wav.size();) {
    // The size follows the name, so `name` must have exactly four characters.
    const std::size_t size = ReadAt<std::uint32_t>(wav, at + name.size());
    // substr stops at the end of the file, so a chunk that is cut short comes out smaller than
    // `size` and is passed over.
    const std::string_view content = wav.substr(at + kChunkHeaderSize, size);
    if (wav.substr(at).starts_with(name) && content.size() == size) return content;
    // Chunks are padded to an even length: a content of 5 bytes moves on by 8 + 5 + 1 = 14.
    at += kChunkHeaderSize + size + size % 2;
  }
  return {};
}

}  // namespace

Asset<AudioClip> AudioClip::Load(const std::string& path) {
  const auto file = Resources::Find(path, {".wav"});
  return file ? std::make_shared<AudioClip>(*file) : nullptr;
}

AudioClip::AudioClip(const std::filesystem::path& file) {
  const std::size_t size = std::filesystem::file_size(file);
  _mapping = Map(file, size);
  const std::string_view wav(static_cast<const char*>(_mapping.get()), size);
  const std::string_view formatChunk = FindChunk(wav, "fmt ");
  if (!wav.starts_with("RIFF") || formatChunk.size() < sizeof(Format)) throw ResourceError(file, "is not a WAV file");

  const auto format = ReadAt<Format>(formatChunk, 0);
  const bool isMonoOrStereo = format.channels == 1 || format.channels == 2;
  if (format.encoding != kPcm || format.bitsPerSample != 16 || format.rate != Audio::kSampleRate || !isMonoOrStereo) {
    throw ResourceError(file, "must be 16-bit PCM at 44100 Hz, mono or stereo");
  }
  // Must be set before FrameCount is called, which divides by it.
  _channels = format.channels;
  _samples = FindChunk(wav, "data");
  if (FrameCount() == 0) throw ResourceError(file, "has no samples, or is cut short");
}

// 176400 bytes of stereo are 176400 / (2 * 2) = 44100 frames, or one second. An incomplete last
// frame is dropped.
std::int64_t AudioClip::FrameCount() const { return std::ssize(_samples) / (_channels * sizeof(Sample)); }

double AudioClip::Length() const { return static_cast<double>(FrameCount()) / Audio::kSampleRate; }

// The index must be from 0 to FrameCount() - 1. Frame 3 in stereo reads bytes 12 and 14; in mono
// both offsets are 6, so both sides get the same sample.
glm::vec2 AudioClip::Frame(std::int64_t index) const {
  const std::size_t first = index * _channels * sizeof(Sample);
  const std::size_t last = first + (_channels - 1) * sizeof(Sample);
  return {ReadAt<Sample>(_samples, first) / kFullScale, ReadAt<Sample>(_samples, last) / kFullScale};
}

}  // namespace shelvora
