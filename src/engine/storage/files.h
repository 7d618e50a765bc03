// Care with files whose names or contents come from outside.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace shelvora {

/// The place of `name` below `folder`. Nothing for a name that is empty or absolute, climbs with "..", has a
/// backslash or a NUL, or leads through a link.
std::optional<std::filesystem::path> SafePathIn(const std::filesystem::path& folder, std::string_view name);

/// Writes the file, and the folders on its way, so that nobody ever finds half of it. Throws when it cannot.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace shelvora
