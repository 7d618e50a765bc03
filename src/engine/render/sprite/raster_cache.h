// Rasterised SVG pictures kept on disk between runs, so that a picture is rasterised once for each size it is drawn at.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/sprite/bitmap.h"

namespace shelvora {

/// A file for each picture and size, named after a hash of the SVG's text. It only saves time: a missing, damaged,
/// stale or unwritable file is passed over, and a damaged one is written anew. Its calls are safe on any thread.
class RasterCache {
 public:
  /// About three window heights' worth of the shipped pictures at a phone's size.
  static constexpr std::uintmax_t kMostBytes = 320ull << 20;

  /// Without a folder it keeps nothing.
  explicit RasterCache(std::filesystem::path folder = {});

  /// The pixels kept for that text at that size, if they are whole. A file found counts as used now.
  std::optional<Bitmap> Find(std::string_view svg, glm::ivec2 size) const;
  bool Has(std::string_view svg, glm::ivec2 size) const;
  /// Keeps them if it can; the file appears whole or not at all.
  void Keep(std::string_view svg, const Bitmap& bitmap) const;

  /// Removes the files used least recently until the rest take at most `mostBytes`, and what a writer that died
  /// left half-written. Other files in the folder are left alone.
  void Trim(std::uintmax_t mostBytes = kMostBytes) const;

  const std::filesystem::path& Folder() const { return _folder; }

  /// The engine's, in the folder that it was started with.
  static const RasterCache& Shared();
  static void Start(std::filesystem::path folder);

 private:
  std::filesystem::path FileOf(std::string_view svg, glm::ivec2 size) const;

  std::filesystem::path _folder;
};

}  // namespace shelvora
