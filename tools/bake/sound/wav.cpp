/*
 * Builds the whole file in memory as nested chunks, each an id, a 32-bit size and its content, and
 * writes it in one go. The outer chunk's size is right because its content is complete before
 * Chunk measures it. All content has an even length, as a frame takes 4 bytes, so no padding is
 * needed.
 */
#include "bake/sound/wav.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace shelvora::bake {
namespace {

constexpr uint16_t kPcmFormat = 1;
constexpr uint16_t kChannels = 2;
constexpr uint16_t kBitsPerSample = 16;
constexpr uint16_t kBytesPerFrame = kChannels * kBitsPerSample / 8;

template <typename Integer>
void AppendLittleEndian(std::string& bytes, Integer value) {
  // 44100 as a uint32_t becomes the bytes 44 AC 00 00.
  for (size_t i = 0; i < sizeof value; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::string Chunk(std::string id, const std::string& content) {
  AppendLittleEndian(id, static_cast<uint32_t>(content.size()));
  return id + content;
}

std::string Format() {
  std::string bytes;
  AppendLittleEndian(bytes, kPcmFormat);
  AppendLittleEndian(bytes, kChannels);
  AppendLittleEndian(bytes, uint32_t{kSampleRate});
  AppendLittleEndian(bytes, uint32_t{kSampleRate * kBytesPerFrame});
  AppendLittleEndian(bytes, kBytesPerFrame);
  AppendLittleEndian(bytes, kBitsPerSample);
  return bytes;
}

std::string Frames(const Stereo& sound) {
  std::string bytes;
  bytes.reserve(sound[0].size() * kBytesPerFrame);
  for (size_t i = 0; i < sound[0].size(); ++i) {
    for (const Samples& channel : sound) {
      AppendLittleEndian(bytes, static_cast<int16_t>(std::lrint(channel[i] * INT16_MAX)));
    }
  }
  return bytes;
}

}  // namespace

void WriteWav(const std::filesystem::path& file, const Stereo& sound) {
  std::ofstream out(file, std::ios::binary);
  out << Chunk("RIFF", "WAVE" + Chunk("fmt ", Format()) + Chunk("data", Frames(sound)));
  // The flush brings out errors that buffering would hide, and a failed open ends here too.
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace shelvora::bake
