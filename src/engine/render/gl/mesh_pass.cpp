/*
 * Draws the mesh renderers in view, in an order that suits blending and spares shading. Collect
 * turns them into items, one for each material of a renderer whose bounding sphere touches the
 * frustum, sorted by pass and then by depth. AddPictures and Draw each collect anew, so neither
 * relies on the other's items. DrawItem remembers the program and material last set up and changes
 * them only when they differ. SetsOf foretells the states of those draws through the same
 * PipelineOf and DepthTestOf, so a change to how states are chosen belongs in those two.
 */
#include "engine/render/gl/mesh_pass.h"

#include <algorithm>

namespace shelvora {
namespace {

/// The four sides of what a camera sees.
class Frustum {
 public:
  // A point is inside when -w <= x <= w and -w <= y <= w in clip space, so each side is the
  // matrix's last row plus or minus its x or y row. glm stores columns, hence the transpose.
  // Dividing by the normal's length makes a dot product with a side a distance in world units.
  explicit Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    _sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
    for (Vec4& side : _sides) side /= glm::length(Vec3(side));
  }

  // `center` needs a w of 1. A sphere of radius 2 whose centre lies 1.5 outside a side still
  // touches, for -1.5 > -2; at 2.5 outside it does not. Near and far are not tested.
  bool Touches(Vec4 center, float radius) const {
    return std::ranges::all_of(_sides, [&](const Vec4& side) { return glm::dot(side, center) > -radius; });
  }

 private:
  std::array<Vec4, 4> _sides;
};

// A shader or material without the property gets LessEqual. A fraction is cut off, so 4.7 counts
// as 4. Disabled is asked for before the clamp, which therefore cannot change it.
CompareFunction DepthTestOf(const ShaderProperties& properties) {
  const auto& floats = properties.floats;
  const auto given = floats.find("_ZTest");
  if (given == floats.end()) return CompareFunction::LessEqual;
  const int code = static_cast<int>(given->second);
  // A number beyond the names compares as the nearest of them.
  if (code == static_cast<int>(CompareFunction::Disabled)) return CompareFunction::Disabled;
  return static_cast<CompareFunction>(
      std::clamp(code, static_cast<int>(CompareFunction::Never), static_cast<int>(CompareFunction::Always)));
}

DrawState PipelineOf(const Shader& shader, CompareFunction depthTest) {
  const RenderPass pass = shader.pass;
  // The order of RenderPass matters here: passes up to Background write depth and do not blend,
  // and later ones do the reverse.
  const bool opaque = pass <= RenderPass::Background;
  return {.layout = DrawState::Layout::Mesh,
          .blend = !opaque,
          .depthTest = depthTest,
          .depthWrite = opaque,
          .culled = !shader.twoSided,
          .colourWritten = pass != RenderPass::OutlineMask,
          // The fill marks its pixels too, so that a translucent outline covers each only once.
          .stencil = pass >= RenderPass::OutlineMask};
}

// The masks matter beyond drawing: glClear obeys them too, and would leave depth or colour
// uncleared while they were off.
void ResetPipeline() {
  for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_STENCIL_TEST}) glDisable(capability);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace

// Each depth test gives 100 sets: four mixes of shadows and fog, each once without a texture and
// once for each of the 24 kinds on a mesh.
std::vector<std::pair<ShaderFeatures, DrawState>> MeshPass::SetsOf(const Shader& shader) {
  std::vector<CompareFunction> depthTests = {DepthTestOf(shader.defaults)};
  if (shader.defaults.floats.contains("_ZTest")) {
    for (const CompareFunction also : {CompareFunction::Always, CompareFunction::LessEqual}) {
      if (std::ranges::find(depthTests, also) == depthTests.end()) depthTests.push_back(also);
    }
  }
  const std::vector<SamplerKind> kinds = GpuTexture::KindsFor(TextureUse::OnMesh);
  std::vector<std::pair<ShaderFeatures, DrawState>> sets;
  for (const CompareFunction depthTest : depthTests) {
    const DrawState state = PipelineOf(shader, depthTest);
    for (const bool shadows : {false, true}) {
      for (const bool fog : {false, true}) {
        sets.push_back({{.fog = fog, .shadows = shadows}, state});
        for (const SamplerKind& kind : kinds) {
          DrawState textured = state;
          textured.texture = kind;
          sets.push_back({{.textured = true, .fog = fog, .shadows = shadows}, textured});
        }
      }
    }
  }
  return sets;
}

// Chooses textures as DrawItem does: the material's main texture, or else the part's own. One
// shared by several parts is added several times.
void MeshPass::AddPictures(std::span<const MeshRenderer* const> renderers, const View& view,
                           std::vector<Picture>& pictures) {
  Collect(renderers, view);
  for (const Item& item : _items) {
    const Asset<Texture> mainTexture = item.material->MainTexture();
    for (const MeshData::Part& part : item.renderer->SharedMesh()->Data().parts) {
      if (const Texture* texture = mainTexture ? mainTexture.get() : part.texture.get()) {
        pictures.push_back({texture, TextureUse::OnMesh});
      }
    }
  }
}

void MeshPass::Draw(std::span<const MeshRenderer* const> renderers, const View& view) {
  Collect(renderers, view);
  // Other drawing may have come between, and the view may be new, so the first item must set up
  // its program again.
  _program = nullptr;
  for (const Item& item : _items) DrawItem(item, view);
  ResetPipeline();
}

void MeshPass::Collect(std::span<const MeshRenderer* const> renderers, const View& view) {
  const Frustum frustum(view.viewProjection);
  _items.clear();
  for (const MeshRenderer* renderer : renderers) {
    const Mesh& mesh = *renderer->SharedMesh();
    const Mat4& world = renderer->Object()->WorldMatrix();
    const glm::mat3 axes(world);
    const Vec4 center = world * Vec4((mesh.BoundsMin() + mesh.BoundsMax()) * 0.5f, 1);
    // The longest axis scales the radius, so the sphere still holds the mesh when it is stretched
    // unevenly. Bounds from -1 to 1 each way at scale 2 give a radius of about 3.46.
    const float scale = std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    if (scale == 0 || !frustum.Touches(center, scale * glm::distance(mesh.BoundsMin(), mesh.BoundsMax()) / 2)) continue;

    const float depth = glm::dot(Vec3(center), view.forward);
    for (const Asset<Material>& material : renderer->SharedMaterials()) {
      if (!material) continue;
      // What is near and opaque goes first, and spares the shading of all that it hides.
      const RenderPass pass = material->GetShader().pass;
      // Transparent items go farthest first, so that each blends over what lies behind it: depths
      // 3 and 8 become -3 and -8, and -8 sorts first.
      const float order = pass == RenderPass::Transparent ? -depth : depth;
      // The determinant is negative when an odd number of axes is flipped; two flips make a
      // rotation, which needs no turned triangles.
      _items.push_back({pass, order, glm::determinant(axes) < 0, renderer, material.get()});
    }
  }
  // Stable, so a renderer's materials in the same pass, which have equal depth, keep their order.
  std::ranges::stable_sort(
      _items, [](const Item& a, const Item& b) { return a.pass != b.pass ? a.pass < b.pass : a.order < b.order; });
}

void MeshPass::DrawItem(const Item& item, const View& view) {
  const Material& material = *item.material;
  const Mesh& mesh = *item.renderer->SharedMesh();
  const Asset<Texture> mainTexture = material.MainTexture();
  const GLuint shadowMap = _shadows.MapOf(*item.renderer);
  if (shadowMap != 0) {
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    // Binding a texture acts on the active unit, so without this the main texture would replace
    // the shadow map.
    glActiveTexture(GL_TEXTURE0 + kMainTextureUnit);
  }
  glFrontFace(GL_CW);  // also for a mirrored item, whose triangles are drawn turned

  // Every part is drawn with the item's material. The program is chosen for each part, as one may
  // have a texture and the next none.
  for (const MeshData::Part& part : mesh.Data().parts) {
    const Texture* texture = mainTexture ? mainTexture.get() : part.texture.get();
    Program* program =
        _cache.ProgramOf(material.GetShader(),
                         {.textured = !!texture, .fog = view.fog && material.TakesFog(), .shadows = shadowMap != 0});
    if (!program) continue;
    if (std::exchange(_program, program) != program) {
      program->Use(view);
      // Properties are set on a program, so a new one needs them even when the material is the
      // same.
      _material = nullptr;
    }
    if (std::exchange(_material, &material) != &material) {
      program->SetProperties(material.Properties());
      _state = PipelineOf(material.GetShader(), DepthTestOf(material.Properties()));
      _state.Apply();
    }
    // The kind is read after Bind, which may have just changed it by an upload. FirstDraws is then
    // told the state that this draw really has.
    _state.texture = texture ? _cache.Bind(*texture, TextureUse::OnMesh).Kind() : SamplerKind{};
    _firstDraws.Met(*program, _state);
    program->SetModel(item.renderer->Object()->WorldMatrix());
    _cache.Draw(mesh, part, item.mirrored);
  }
}

}  // namespace shelvora
