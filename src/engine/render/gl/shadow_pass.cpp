/*
 * Draws a small map of the shadows on each of the first few receivers in a view. Draw gives each
 * receiver a cleared map, and DrawBlobs flattens the blobs of the casters onto the receiver's side
 * that faces the light, as seen by the view's camera. A receiver and its map share an index in
 * _receivers and _maps, by which MapOf finds the texture, so its answers hold for the latest Draw
 * alone.
 */
#include "engine/render/gl/shadow_pass.h"

#include <algorithm>

#include "engine/render/shadow_blobs.h"

namespace shelvora {
namespace {

// Receivers beyond these, in the order of the list, get no map, and MapOf returns 0 for them.
constexpr std::size_t kMostReceivers = 3;
constexpr int kMapHeight = 200;
/// Light that only grazes the ground would draw shadows out without end.
constexpr float kLeastIncidence = 0.2f;

/// From the space of the receiver's flat side that faces the light, where z is the height above it, to the world.
Mat4 GroundOf(const MeshRenderer& receiver, Vec3 lightDirection) {
  const Mesh& mesh = *receiver.SharedMesh();
  const Node& node = *receiver.Object();
  // The absolute scale keeps a mirrored node from having a negative thickness.
  const Vec3 size = (mesh.BoundsMax() - mesh.BoundsMin()) * glm::abs(node.WorldScale());
  // The thinnest axis is taken as the flat side's normal: a size of (10, 0.1, 10) gives 1, the y
  // axis.
  const int thinnest = static_cast<int>(std::min_element(&size.x, &size.x + 3) - &size.x);
  const glm::mat3 axes = glm::mat3_cast(node.Rotation());
  const Vec3 up = glm::dot(axes[thinnest], lightDirection) < 0 ? axes[thinnest] : -axes[thinnest];
  // From the middle of the box, half the thickness towards the light: 0.05 for a slab 0.1 thick.
  const Vec3 origin = node.LocalToWorld((mesh.BoundsMin() + mesh.BoundsMax()) / 2.f) + up * size[thinnest] / 2.f;
  return {Vec4(axes[(thinnest + 1) % 3], 0), Vec4(axes[(thinnest + 2) % 3], 0), Vec4(up, 0), Vec4(origin, 1)};
}

/// From the world to where a point's shadow falls in the ground's space; z stays the point's height.
Mat4 ProjectionOn(const Mat4& ground, Vec3 lightDirection) {
  const Mat4 toGround = glm::inverse(ground);
  // A w of 0 makes it a direction, which the ground's position does not shift.
  const Vec3 ray = toGround * Vec4(lightDirection, 0);
  Mat4 shear(1);
  // Each unit of height slides a point along the ray: with a ray of (0.6, 0, -0.8), a point at
  // height 2 moves 0.6 / 0.8 * 2 = 1.5 along x.
  shear[2] = Vec4(Vec2(ray) / std::max(-ray.z, kLeastIncidence), 1, 0);
  return shear * toGround;
}

}  // namespace

ShadowPass::ShadowPass(GpuCache& cache, FirstDraws& firstDraws)
    : _cache(cache), _firstDraws(firstDraws), _shader(RequireShader(std::string(kShaderName))) {}

void ShadowPass::Draw(std::span<const MeshRenderer* const> renderers, const View& view) {
  _blobs.DropOrphans();
  _receivers.clear();
  // The map keeps the target's proportions: 720 by 1280 gives 112 by 200. The width is at least 1,
  // however narrow the target.
  const glm::ivec2 size(std::max(kMapHeight * view.target.size.x / view.target.size.y, 1), kMapHeight);
  for (const MeshRenderer* renderer : renderers) {
    if (!renderer->ReceivesShadows() || _receivers.size() == kMostReceivers) continue;
    // Maps are kept from call to call, and one is added only when more receivers turn up than
    // before.
    if (_maps.size() == _receivers.size()) _maps.emplace_back();
    _maps[_receivers.size()].BindAndClear(size);
    _receivers.push_back(renderer);
    DrawBlobs(renderers, *renderer, view);
  }
  // Done without receivers too, as the renderer clears and draws into the view's target next.
  view.target.Bind();
}

GLuint ShadowPass::MapOf(const MeshRenderer& renderer) const {
  const auto found = std::ranges::find(_receivers, &renderer);
  return found != _receivers.end() ? GLuint{_maps[found - _receivers.begin()].texture} : 0;
}

void ShadowPass::DrawBlobs(std::span<const MeshRenderer* const> renderers, const MeshRenderer& receiver,
                           const View& view) {
  Program* program = _cache.ProgramOf(*_shader, {});
  // The map is already cleared, so without a program it simply holds no shadows.
  if (!program) return;
  const Mat4 ground = GroundOf(receiver, view.lighting.direction);
  const Mat4 projection = ProjectionOn(ground, view.lighting.direction);
  program->Use(view);
  // The ground goes through the view's own projection, so the map lines up with the screen.
  program->SetMatrix("groundToScreen", view.viewProjection * ground);
  program->SetMatrix("toGround", projection);
  glEnable(GL_BLEND);
  _firstDraws.Met(*program, kSet);
  for (const MeshRenderer* caster : renderers) {
    if (!caster->CastsShadows() || caster == &receiver) continue;
    // Built at a mesh's first use and shared by the casters that have the same mesh.
    std::optional<Mesh>& blobs = _blobs[*caster->SharedMesh()];
    if (!blobs) blobs.emplace(ShadowBlobsOf(*caster->SharedMesh()));
    program->SetModel(caster->Object()->WorldMatrix());
    _cache.Draw(*blobs, blobs->Data().parts.front());
  }
}

void ShadowPass::Map::BindAndClear(glm::ivec2 wantedSize) {
  DrawTarget{framebuffer, {0, 0}, wantedSize}.Bind();
  // Stores the new size and compares the old one, so the texture is allocated again only when the
  // size changes.
  if (std::exchange(size, wantedSize) != wantedSize) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  }
  // Cleared on each call, as the texture holds the last shadows or, when new, undefined contents.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace shelvora
