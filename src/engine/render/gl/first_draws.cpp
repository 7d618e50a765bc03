#include "engine/render/gl/first_draws.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace shelvora {
namespace {

/// Of a file of a few kilobytes; anything larger was not written by this.
constexpr std::uintmax_t kLargestFile = 1 << 20;
constexpr int kMostEntries = 512;

std::optional<std::string> ReadIfSmall(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > kLargestFile) return std::nullopt;
  try {
    return ReadWholeFile(file);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

FirstDraws::FirstDraws(GpuCache& cache, std::filesystem::path folder) : _cache(cache) {
  if (!folder.empty()) _file = folder / kFileName;
  Load();
}

FirstDraws::~FirstDraws() {
  // A run that drew nothing tells nothing.
  if (_changed && _frame > 0) Save();
}

void FirstDraws::Load() {
  if (_file.empty()) return;
  const std::optional<std::string> text = ReadIfSmall(_file);
  if (!text) return;
  std::vector<Entry> entries;
  try {
    ReadValue(entries, JsonDocument(*text, _file.string()).In());
  } catch (const std::exception&) {
    return;  // damaged: this run starts afresh, and writes it anew
  }
  for (Entry& entry : entries) {
    if (entry.runsUnmet >= kRunsRemembered || _entries.size() == kMostEntries) continue;
    Key key{entry.shader, entry.features, entry.state};
    if (!_indices.try_emplace(std::move(key), _entries.size()).second) continue;
    ++entry.runsUnmet;  // until this run meets it
    _entries.push_back(std::move(entry));
  }
  _changed = true;
  for (std::size_t i = 0; i < _entries.size(); ++i) _pending.push_back(i);
  std::ranges::stable_sort(_pending, {}, [&](std::size_t i) { return _entries[i].frame; });
}

void FirstDraws::Save() {
  if (_file.empty()) return;
  try {
    ReplaceFile(_file, ToJson(_entries));
    _changed = false;
  } catch (const std::exception& error) {
    Log::Info(fmt::format("the first draws are not kept: {}", error.what()));
  }
}

void FirstDraws::Met(const Program& program, const DrawState& state) {
  // Looked up before it is copied in, as most draws repeat a set met before.
  if (_met.contains({&program, state})) return;
  _met.emplace(&program, state);
  Key key{program.Definition(), program.Features(), state};
  const auto [known, isNew] = _indices.try_emplace(std::move(key), _entries.size());
  if (isNew) {
    if (_entries.size() == kMostEntries) return;
    _entries.push_back({program.Definition(), program.Features(), state, _frame, 0});
    _metNew = true;
  } else if (std::exchange(_entries[known->second].runsUnmet, 0) == 0) {
    return;
  }
  _changed = true;
}

void FirstDraws::MakeFirstFrames() {
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const DrawTarget window{0, {viewport[0], viewport[1]}, {viewport[2], viewport[3]}};
  while (_next < _pending.size() && _entries[_pending[_next]].frame == 0) Make(_entries[_pending[_next++]], window);
  Restore(window);
}

void FirstDraws::MakeSome(const DrawTarget& target, Clock::time_point start) {
  if (Pending() == 0 || Clock::now() - start >= kBudget) return;
  while (_next < _pending.size() && Clock::now() - start < kBudget) Make(_entries[_pending[_next++]], target);
  Restore(target);
}

void FirstDraws::Restore(const DrawTarget& target) {
  // What the passes take for granted: a clear, above all, heeds the scissor.
  DrawState{}.Apply();
  glDisable(GL_SCISSOR_TEST);
  glActiveTexture(GL_TEXTURE0 + kMainTextureUnit);
  glBindVertexArray(0);
  target.Bind();
}

void FirstDraws::EndFrame() {
  ++_frame;
  if (std::exchange(_metNew, false)) Save();
}

void FirstDraws::Make(const Entry& entry, const DrawTarget& target) {
  const auto& [shader, features, state, frame, runsUnmet] = entry;
  // Passes over what this run has drawn already.
  Program* program = _cache.ProgramAhead(shader, features);
  if (!program || _met.contains({program, state})) return;
  program->Select();
  if (!_sketch) _sketch.emplace();
  _sketch->Draw(program->Name(), features, state, target);
}

}  // namespace shelvora
