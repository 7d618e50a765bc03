// Crops of goods cut out of one settled pile, as the level's camera draws them.
#pragma once

#include <filesystem>

namespace shelvora::crops {

/// Plays `level` on a new save with `seed`, lets the pile settle, and cuts every good that lies open and that no bar,
/// hint or dialog covers. It then turns
/// the pile by a drag and cuts again, `rounds` times in all. Each crop is a PNG in `folder`, described by a line of
/// `folder`/crops-LEVEL-SEED.jsonl: {file, good, rest, visible, pile}. `folder`/goods.txt gets the names of all goods.
/// The game's state is static, so this runs once in a process.
void CutPile(int level, std::uint64_t seed, int rounds, const std::filesystem::path& folder);

}  // namespace shelvora::crops
