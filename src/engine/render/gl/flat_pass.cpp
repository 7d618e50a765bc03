#include "engine/render/gl/flat_pass.h"

#include <algorithm>

#include "engine/device/screen.h"

namespace shelvora {
namespace {

void Clip(const std::optional<Rect>& clip, const DrawTarget& target) {
  GlSwitch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const auto toTarget = [&](Vec2 point) {
    return glm::ivec2(glm::round(glm::clamp(point / Screen::Size(), 0.f, 1.f) * Vec2(target.size)));
  };
  const glm::ivec2 min = toTarget(clip->min);
  const glm::ivec2 size = glm::max(toTarget(clip->Max()) - min, 0);
  glScissor(target.origin.x + min.x, target.origin.y + min.y, size.x, size.y);
}

bool HasOpaqueVertices(const DrawList& list, const DrawList::Batch& batch) {
  return std::ranges::all_of(std::span(list.Indices()).subspan(batch.firstIndex, batch.indexCount),
                             [&](std::uint32_t index) { return list.Vertices()[index].color.a >= 1; });
}

}  // namespace

FlatPass::FlatPass(GpuCache& cache, FirstDraws& firstDraws)
    : _cache(cache), _firstDraws(firstDraws), _plainShader(RequireShader(std::string(kPlainShaderName))) {
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  SetAttribute(kPositionAttribute, 3, sizeof(FlatVertex), offsetof(FlatVertex, position));
  SetAttribute(kUvAttribute, 2, sizeof(FlatVertex), offsetof(FlatVertex, uv));
  SetAttribute(kColorAttribute, 4, sizeof(FlatVertex), offsetof(FlatVertex, color));
}

std::vector<std::pair<ShaderFeatures, DrawState>> FlatPass::SetsOf(bool plain) {
  // A material's paint always blends; plain paint blends unless all that it covers is opaque.
  const std::vector<bool> blends = plain ? std::vector{false, true} : std::vector{true};
  // Text and the likeliest pictures come before plain colour, and that before the other pictures.
  constexpr std::size_t kLikeliestKinds = 3;
  std::vector<std::pair<ShaderFeatures, DrawState>> sets;
  const std::vector<SamplerKind> kinds = GpuTexture::KindsFor(TextureUse::Flat);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (i == kLikeliestKinds) {
      for (const bool blend : blends) sets.push_back({{}, {.blend = blend}});
    }
    for (const bool blend : blends) sets.push_back({{.textured = true}, {.blend = blend, .texture = kinds[i]}});
  }
  if (!plain) return sets;
  // The plain paint's first, in the order in which a run's first screens meet them: a backdrop too large for mipmaps,
  // which covers all, with a small picture and text over it (the first frame's), then plain colour that covers all, a
  // large picture over others, and plain colour that blends.
  const SamplerKind text = kinds.front();
  const SamplerKind small{.mipmapped = true};
  const SamplerKind large{};
  const std::pair<ShaderFeatures, DrawState> first[] = {
      {{.textured = true}, {.blend = false, .texture = large}}, {{.textured = true}, {.blend = true, .texture = small}},
      {{.textured = true}, {.blend = true, .texture = text}},   {{}, {.blend = false}},
      {{.textured = true}, {.blend = true, .texture = large}},  {{}, {.blend = true}}};
  std::ranges::stable_sort(sets, {}, [&](const std::pair<ShaderFeatures, DrawState>& set) {
    return std::ranges::find(first, set) - std::begin(first);
  });
  return sets;
}

void FlatPass::Draw(const DrawList& list, const View& view) {
  if (list.Batches().empty()) return;
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, std::span(list.Vertices()).size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(list.Indices()).size_bytes(), list.Indices().data(), GL_STREAM_DRAW);

  const Program* current = nullptr;
  for (const DrawList::Batch& batch : list.Batches()) {
    const auto& [texture, material, clip] = batch.paint;
    Program* program = _cache.ProgramOf(material ? material->GetShader() : *_plainShader, {.textured = !!texture});
    if (!program) continue;
    if (std::exchange(current, program) != program) program->Use(view);
    program->SetProperties(material ? material->Properties() : _plainShader->defaults);
    const GpuTexture* copy = texture ? &_cache.Bind(*texture, TextureUse::Flat) : nullptr;
    // Blending a backdrop that hides everything is the dearest thing on most screens.
    const bool blend = material || (copy && !copy->IsOpaque()) || !HasOpaqueVertices(list, batch);
    GlSwitch(GL_BLEND, blend);
    _firstDraws.Met(*program, {.blend = blend, .texture = copy ? copy->Kind() : SamplerKind{}});
    Clip(clip, view.target);
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace shelvora
