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

/// One triangle with all the attributes of a mesh.
MeshData Triangle() {
  MeshData data;
  data.positions = {Vec3(0), Vec3(1, 0, 0), Vec3(0, 1, 0)};
  data.normals.assign(3, Vec3(0, 0, -1));
  data.colors.assign(3, Vec4(1));
  data.uvs.assign(3, Vec2(0));
  data.indices = {0, 1, 2};
  data.parts = {{.firstIndex = 0, .indexCount = 3}};
  return data;
}

}  // namespace

void DrawState::Apply() const {
  GlSwitch(GL_BLEND, blend);
  GlSwitch(GL_DEPTH_TEST, depthTest != CompareFunction::Disabled);
  // OpenGL numbers the comparisons in the same order.
  glDepthFunc(std::clamp(GL_NEVER + static_cast<int>(depthTest) - static_cast<int>(CompareFunction::Never), GL_NEVER,
                         GL_ALWAYS));
  glDepthMask(depthWrite);
  GlSwitch(GL_CULL_FACE, culled);
  glColorMask(colourWritten, colourWritten, colourWritten, colourWritten);
  GlSwitch(GL_STENCIL_TEST, stencil);
  glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

FirstDraws::FirstDraws(GpuCache& cache, std::filesystem::path folder) : _cache(cache) {
  if (!folder.empty()) _file = folder / kFileName;
  Load();

  glBindVertexArray(_flatLayout);
  glBindBuffer(GL_ARRAY_BUFFER, _flatVertices);
  const FlatVertex corners[3] = {
      {Vec3(0), Vec2(0), kWhite}, {Vec3(1, 0, 0), Vec2(0), kWhite}, {Vec3(0, 1, 0), Vec2(0), kWhite}};
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _flatIndices);
  const std::uint32_t indices[3] = {0, 1, 2};
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
  // As the flat pass lays out its vertices.
  SetAttribute(kPositionAttribute, 3, sizeof(FlatVertex), offsetof(FlatVertex, position));
  SetAttribute(kUvAttribute, 2, sizeof(FlatVertex), offsetof(FlatVertex, uv));
  SetAttribute(kColorAttribute, 4, sizeof(FlatVertex), offsetof(FlatVertex, color));
  glBindVertexArray(0);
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
  if (state.intoShadowMap) {
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowTarget);
    if (!std::exchange(_hasShadowTarget, true)) {
      // As a shadow map is made: colours alone.
      glBindTexture(GL_TEXTURE_2D, _shadowMap);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 3, 3, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _shadowMap, 0);
    }
    glViewport(0, 0, 3, 3);
  } else {
    target.Bind();
  }
  // Nothing shows: the device compiles for the draw all the same.
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 0, 0);
  state.Apply();
  if (features.shadows) {
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, SampleOf(kShadowMapKind));
  }
  glActiveTexture(GL_TEXTURE0 + kMainTextureUnit);
  if (features.textured) glBindTexture(GL_TEXTURE_2D, SampleOf(state.texture));
  if (state.layout == DrawState::Layout::Flat) {
    glBindVertexArray(_flatLayout);
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
  } else {
    if (!_triangle) _triangle.emplace(Triangle());
    _cache.Draw(*_triangle, _triangle->Data().parts.front());
  }
}

GLuint FirstDraws::SampleOf(SamplerKind kind) {
  const auto [sample, isNew] = _samples.try_emplace(kind);
  if (!isNew) return sample->second;
  glBindTexture(GL_TEXTURE_2D, sample->second);
  const GLsizei width = kind.powerOfTwoWidth ? 2 : 3;
  const GLsizei height = kind.powerOfTwoHeight ? 2 : 3;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const std::vector<std::uint8_t> bytes(width * height * 4, 255);
  // As GpuTexture holds its pictures.
  const GLint swizzle = kind.alphaOnly ? GL_RED : GL_ALPHA;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_RED);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, kind.alphaOnly ? GL_RED : GL_GREEN);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, kind.alphaOnly ? GL_RED : GL_BLUE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle);
  if (kind.alphaOnly) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, bytes.data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  }
  if (kind.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, kind.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, kind.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, kind.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  return sample->second;
}

}  // namespace shelvora
