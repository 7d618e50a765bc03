/*
 * Keeps rasterised pictures on disk, one file for each SVG text and pixel size. Keep writes a
 * header and the raw pixels under a temporary name and then renames the file, and Find returns a
 * picture only if header and pixels check out. Both Has and Find renew a file's modification time,
 * which Trim reads as its last use when it deletes the longest unused. Without a folder, lookups
 * miss and the rest does nothing.
 */
#include "engine/render/sprite/raster_cache.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <fstream>

namespace shelvora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".raster";
/// A half-written file older than this was left by a writer that died.
constexpr auto kLongestWrite = std::chrono::hours(1);

// Find rejects a file that starts otherwise, so a change to the layout of header or pixels needs a
// new value here.
constexpr std::array<char, 8> kMagic{'S', 'H', 'V', 'R', 'A', 'S', 'T', '1'};

// Written and read as raw memory. The fields fill 32 bytes without padding, in the machine's own
// byte order.
struct Header {
  std::array<char, 8> magic = kMagic;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint64_t textHash = 0;
  std::uint64_t pixelHash = 0;
};

/// FNV-1a over 64-bit words, which is quick enough to check megabytes in a frame.
std::uint64_t Hash(const void* data, std::size_t size) {
  constexpr std::uint64_t kPrime = 0x100000001b3;
  std::uint64_t hash = 0xcbf29ce484222325 ^ size;
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + i, 8);
    hash = (hash ^ word) * kPrime;
    // Multiplication carries a change only towards higher bits; this brings it back down to the
    // lower ones.
    hash ^= hash >> 29;
  }
  // The last bytes that fill no word: of 19 bytes, two words are hashed above and three bytes
  // here.
  for (; i < size; ++i) hash = (hash ^ bytes[i]) * kPrime;
  return hash;
}

std::uint64_t HashOf(std::string_view text) { return Hash(text.data(), text.size()); }

/// Whether a file is, or was to become, one of the cache's: "HASH-WxH.raster" or "HASH-WxH.raster.PID-TID".
enum class Kind { Other, Kept, Partial };

// Trim deletes by this answer, so foreign files must come out as Other. "ab-4x4.raster" is Kept,
// "ab-4x4.raster.12-34" is Partial and "ab.rasters" is Other.
Kind KindOf(const fs::path& file) {
  const std::string name = file.filename().string();
  const std::size_t end = name.rfind(kExtension);
  if (end == name.npos || end == 0) return Kind::Other;
  if (end + kExtension.size() == name.size()) return Kind::Kept;
  return name[end + kExtension.size()] == '.' ? Kind::Partial : Kind::Other;
}

void MarkUsed(const fs::path& file) {
  std::error_code ignored;
  // A failure, such as when the file has just been deleted, only leaves the picture looking older.
  fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
}

RasterCache shared;

}  // namespace

RasterCache::RasterCache(fs::path folder) : _folder(std::move(folder)) {}

fs::path RasterCache::FileOf(std::string_view svg, glm::ivec2 size) const {
  return _folder / fmt::format("{:016x}-{}x{}{}", HashOf(svg), size.x, size.y, kExtension);
}

std::optional<Bitmap> RasterCache::Find(std::string_view svg, glm::ivec2 size) const {
  if (_folder.empty()) return std::nullopt;
  const fs::path file = FileOf(svg, size);
  std::ifstream in(file, std::ios::binary);
  Header header;
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  if (header.magic != kMagic || glm::ivec2(header.width, header.height) != size || header.textHash != HashOf(svg)) {
    return std::nullopt;
  }
  Bitmap bitmap(size.x, size.y);
  const auto bytes = static_cast<std::streamsize>(bitmap.pixels.size() * sizeof(Pixel));
  // The file must end right after the pixels, so one that is too long is refused like one that is
  // too short. The hash catches pixels that have changed.
  if (!in.read(reinterpret_cast<char*>(bitmap.pixels.data()), bytes) ||
      in.peek() != std::ifstream::traits_type::eof() ||
      Hash(bitmap.pixels.data(), static_cast<std::size_t>(bytes)) != header.pixelHash) {
    return std::nullopt;
  }
  MarkUsed(file);
  return bitmap;
}

// Looks only for the file and does not open it; checking the content is left to Find.
bool RasterCache::Has(std::string_view svg, glm::ivec2 size) const {
  if (_folder.empty()) return false;
  const fs::path file = FileOf(svg, size);
  std::error_code ignored;
  if (!fs::is_regular_file(file, ignored)) return false;
  MarkUsed(file);
  return true;
}

void RasterCache::Keep(std::string_view svg, const Bitmap& bitmap) const {
  if (_folder.empty() || bitmap.pixels.empty()) return;
  const fs::path file = FileOf(svg, {bitmap.width, bitmap.height});
  // Named for this process and thread, so that two writers of one picture never share a half-written file.
  const fs::path partial = fmt::format("{}.{}-{}", file.string(), getpid(), gettid());
  std::error_code error;
  // An error here needs no check of its own: without the folder the write below fails too.
  fs::create_directories(_folder, error);
  const std::size_t bytes = bitmap.pixels.size() * sizeof(Pixel);
  const Header header{.width = static_cast<std::uint32_t>(bitmap.width),
                      .height = static_cast<std::uint32_t>(bitmap.height),
                      .textHash = HashOf(svg),
                      .pixelHash = Hash(bitmap.pixels.data(), bytes)};
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(bitmap.pixels.data()), static_cast<std::streamsize>(bytes));
    // Flushing brings out errors that buffering would hide, such as a full disk, before the file
    // gets its final name.
    if (!out.flush()) {
      fs::remove(partial, error);
      return;
    }
  }
  // The block above has closed the stream by now. The rename replaces an older file in one step,
  // so a reader finds either the old picture or the new one.
  fs::rename(partial, file, error);
  if (error) fs::remove(partial, error);
}

void RasterCache::Trim(std::uintmax_t mostBytes) const {
  if (_folder.empty()) return;
  struct Kept {
    fs::file_time_type used;
    std::uintmax_t bytes;
    fs::path file;
  };
  std::vector<Kept> kept;
  const fs::file_time_type now = fs::file_time_type::clock::now();
  std::error_code error;
  for (fs::directory_iterator entry(_folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    const Kind kind = KindOf(entry->path());
    if (kind == Kind::Other || !entry->is_regular_file(ignored)) continue;
    const fs::file_time_type used = entry->last_write_time(ignored);
    // Another thread or process may have removed or renamed the file since it was listed.
    if (ignored) continue;
    if (kind == Kind::Partial) {
      if (now - used > kLongestWrite) fs::remove(entry->path(), ignored);
      continue;
    }
    kept.push_back({used, entry->file_size(ignored), entry->path()});
  }
  std::ranges::sort(kept, std::greater{}, &Kept::used);
  std::uintmax_t total = 0;
  // From the most recently used on. With a limit of 100 and sizes 60, 30, 20 and 5, the totals are
  // 60, 90, 110 and 115, so the last two files go. Deleted files still count, so nothing older
  // than the first one over the limit stays.
  for (const auto& [used, bytes, file] : kept) {
    total += bytes;
    if (total > mostBytes) fs::remove(file, error);
  }
}

const RasterCache& RasterCache::Shared() { return shared; }

// Assigns to the object that Shared returns, so references taken earlier see the new folder too.
// No lock guards this, so it must not run while another thread uses the shared cache.
void RasterCache::Start(fs::path folder) { shared = RasterCache(std::move(folder)); }

}  // namespace shelvora
