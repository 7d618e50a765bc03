// Care with files whose names or contents come from outside.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace shelvora {

/// The place of `name` below `folder`. Nothing for a name that is empty or absolute, climbs with "..", has a
/// backslash or a NUL, or leads through a link.
std::optional<std::filesystem::path> SafePathIn(const std::filesystem::path& folder, std::string_view name);

/// What a write must outlast.
enum class Durability {
  /// The program's end, even by a kill: the system holds the bytes and writes them in its own time. Enough for
  /// whatever can be fetched or made again.
  SurvivesKill,
  /// A power cut as well, at the price of waiting for the disk: for what nothing else can tell again.
  SurvivesPowerCut,
};

/// Writes the file, and the folders on its way, so that nobody ever finds half of it: it holds either all of the old
/// bytes or all of the new ones. Throws when it cannot.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes,
                 Durability durability = Durability::SurvivesKill);

/// Waits until the disk has all that was written to each of these files and folders that exists. Throws when it cannot.
void SyncFiles(const std::vector<std::filesystem::path>& paths);

}  // namespace shelvora
