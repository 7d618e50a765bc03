/*
 * Reads a zip held in memory through libzip and unpacks it into a folder. Extraction makes two
 * passes: the first unpacks each entry just to check it and drops the content, the second unpacks
 * again and writes. Both passes and lookups by name get content from ReadAt, which bounds a single
 * entry, while Verify bounds the sum.
 */
#include "engine/storage/archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <array>

#include "engine/storage/files.h"

namespace shelvora {
namespace {

/// A few kilobytes of zip can stand for more than the memory or the disk holds.
constexpr std::size_t kMaxUnpackedSize = 256 << 20;

// The archive reads from `bytes` without copying them, so they must outlive it and stay in place.
// It owns the source only once opening has worked; until then the source is freed here.
zip* OpenBytes(const std::string& bytes) {
  if (bytes.empty()) throw ArchiveError("the archive is empty");
  zip_source_t* const source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  zip* const archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
  if (archive) return archive;
  zip_source_free(source);
  throw ArchiveError("not a whole zip archive");
}

}  // namespace

// `_bytes` is declared before `_zip`, so it is filled before the archive opens on it and destroyed
// after.
Archive::Archive(std::string bytes) : _bytes(std::move(bytes)), _zip(OpenBytes(_bytes), zip_discard) {}

std::optional<std::string> Archive::Read(const std::string& name) const {
  const zip_int64_t index = zip_name_locate(_zip.get(), name.c_str(), 0);
  return index < 0 ? std::nullopt : std::optional(ReadAt(index));
}

void Archive::Verify(const std::filesystem::path& folder) const {
  std::size_t unpackedSize = 0;
  for (std::uint64_t index = 0; index < EntryCount(); ++index) {
    const std::string name = NameAt(index);
    if (IsLinkAt(index) || !SafePathIn(folder, name)) throw ArchiveError("unsafe entry \"" + name + "\"");
    unpackedSize += ReadAt(index).size();
    // Two entries of 200 MiB each pass ReadAt, but their sum of 400 MiB is refused here.
    if (unpackedSize > kMaxUnpackedSize) throw ArchiveError("the archive is too large");
  }
}

void Archive::ExtractTo(const std::filesystem::path& folder) const {
  Verify(folder);
  for (std::uint64_t index = 0; index < EntryCount(); ++index) {
    const std::string name = NameAt(index);
    if (name.ends_with('/')) {
      std::filesystem::create_directories(folder / name);
    } else {
      ReplaceFile(folder / name, ReadAt(index));
    }
  }
}

std::uint64_t Archive::EntryCount() const { return zip_get_num_entries(_zip.get(), 0); }

std::string Archive::NameAt(std::uint64_t index) const {
  const char* const name = zip_get_name(_zip.get(), index, 0);
  if (!name) throw ArchiveError(zip_strerror(_zip.get()));
  return name;
}

bool Archive::IsLinkAt(std::uint64_t index) const {
  zip_uint32_t attributes = 0;
  zip_file_get_external_attributes(_zip.get(), index, 0, nullptr, &attributes);
  // A link with mode 0120777 is stored as 0xA1FF0000; the shift leaves 0xA1FF, whose type bits
  // 0xA000 mean a link.
  return S_ISLNK(attributes >> 16);  // the upper half is the Unix file mode
}

std::string Archive::ReadAt(std::uint64_t index) const {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(_zip.get(), index, 0), zip_fclose);
  if (!entry) throw ArchiveError(zip_strerror(_zip.get()));
  std::string content;
  std::array<char, 16384> block;
  // Reading on to the end, whatever size the entry claims, is what makes libzip compare the checksum.
  while (const zip_int64_t count = zip_fread(entry.get(), block.data(), block.size())) {
    // A negative count also enters the loop; only 0, the end of the entry, leaves it.
    if (count < 0) throw ArchiveError(zip_file_strerror(entry.get()));
    content.append(block.data(), count);
    // Checked after each block, so `content` outgrows the limit by at most 16384 bytes.
    if (content.size() > kMaxUnpackedSize) throw ArchiveError("the archive is too large");
  }
  return content;
}

}  // namespace shelvora
