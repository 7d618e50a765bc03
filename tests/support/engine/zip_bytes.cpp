/*
 * Builds an archive with libzip in a temporary folder and returns its bytes; the folder is gone
 * afterwards.
 */
#include "support/engine/zip_bytes.h"

#include <sys/stat.h>
#include <zip.h>

#include "drive/scripted/temporary_folder.h"
#include "engine/assets/resources.h"

namespace shelvora {

std::string ZipBytes(const std::vector<ZipEntry>& entries) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "made.zip";
  zip_t* const archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
  for (const ZipEntry& entry : entries) {
    // The 0 leaves the buffer with the caller. It is read no sooner than zip_close, so the entries
    // must live until then.
    zip_source_t* const source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, 0);
    if (index < 0) {
      // Adding fails for a name already present. The source passes to the archive only on success,
      // so it is freed here.
      zip_source_free(source);
      continue;
    }
    zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    // The Unix file mode sits in the upper 16 bits of the attributes.
    if (entry.isLink) zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
  }
  zip_close(archive);
  return ReadWholeFile(file);
}

}  // namespace shelvora
