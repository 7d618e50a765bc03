#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/debug_lines.h"
#include "engine/render/gl/draws_aside.h"
#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/multisample_buffer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite/picture_warm_up.h"

namespace shelvora {
namespace {

constexpr float kReferenceHeight = 1280;
/// Of a start, for a device that is slow to compile on the side.
constexpr std::chrono::milliseconds kLongestWaitForFirstSets{200};
constexpr GLbitfield kDepthAndStencil = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

void Clear(const Color& color, GLbitfield alsoBuffers = 0) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | alsoBuffers);
}

/// Leaves the bars beside the target alone.
void ClearInside(const DrawTarget& target, const Color& color) {
  GlSwitch(GL_SCISSOR_TEST, target.origin != glm::ivec2(0));
  glScissor(target.origin.x, target.origin.y, target.size.x, target.size.y);
  Clear(color);
  glDisable(GL_SCISSOR_TEST);
}

std::vector<const MeshRenderer*> RenderersOf(const Camera& camera) {
  std::vector<const MeshRenderer*> renderers;
  for (const Ref<MeshRenderer>& renderer : MeshRenderer::All()) {
    if (renderer->SharedMesh() && camera.Sees(renderer->Object()->Layer())) renderers.push_back(renderer.Get());
  }
  return renderers;
}

/// Adds each line as a strip two pixels wide.
void AddDebugLines(DrawList& list, const Camera& camera) {
  static constexpr std::uint32_t kIndices[] = {0, 1, 2, 2, 3, 0};
  for (const auto& [from, to, color] : DebugLines::OfThisFrame()) {
    const Vec3 start = camera.WorldToScreen(from);
    const Vec3 end = camera.WorldToScreen(to);
    if (start.z <= 0 || end.z <= 0 || Vec2(start) == Vec2(end)) continue;
    const Vec3 side = glm::normalize(Vec3(start.y - end.y, end.x - start.x, 0));
    std::vector<FlatVertex> corners;
    for (const Vec3 corner : {start - side, start + side, end + side, end - side}) {
      corners.push_back({camera.ScreenToWorld(corner), Vec2(0), color});
    }
    list.Add({}, corners, kIndices, Mat4(1));
  }
}

/// The names of the shipped shaders, such as "UI/Default".
std::vector<std::string> ShaderNames() {
  constexpr std::string_view kExtension = ".shader.json";
  std::set<std::string> names;
  for (const std::filesystem::path& folder : Resources::Folders()) {
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder / "Shaders", error), end; !error && entry != end;
         entry.increment(error)) {
      const std::string file = entry->path().lexically_relative(folder / "Shaders").generic_string();
      if (file.ends_with(kExtension)) names.insert(file.substr(0, file.size() - kExtension.size()));
    }
  }
  return {names.begin(), names.end()};
}

/// Named by DrawSoon; on the main thread, as all drawing is. Bounded, for a run that never draws: a view names some
/// dozens.
constexpr std::size_t kMostPicturesToCome = 96;
std::deque<PictureToCome>& PicturesToCome() {
  static std::deque<PictureToCome> toCome;
  return toCome;
}

}  // namespace

void DrawSoon(const Asset<Texture>& texture, bool onMesh) {
  if (!texture) return;
  std::deque<PictureToCome>& toCome = PicturesToCome();
  const PictureToCome named{texture, onMesh ? TextureUse::OnMesh : TextureUse::Flat};
  const auto isNamed = [&](const PictureToCome& each) {
    return each.texture == named.texture && each.use == named.use;
  };
  if (std::ranges::any_of(toCome, isNamed)) return;
  if (toCome.size() == kMostPicturesToCome) toCome.pop_front();
  toCome.push_back(named);
}

class Renderer::Backend {
 public:
  Backend(const SpareContextMaker& makeSpare, glm::ivec2 firstViewport) {
    // A run that remembers no first draws is a first run, whose cache holds no pictures either. It rasterises them
    // on several threads from now on, while the device prepares and the game loads its tables; a later run finds
    // them in the cache, and starts its one thread at its first draw, so as to leave the start alone.
    const bool isFirstRun = _firstDraws.Pending() == 0;
    // A first run makes them all on the side, ahead of need, from now on, and the mipmaps of the pictures there too,
    // as the warm-up brings them into the cache.
    std::vector<std::unique_ptr<SpareContext>> forSets;
    std::unique_ptr<SpareContext> forPictures;
    if (makeSpare && isFirstRun) {
      for (int i = 0; i < DrawsAside::SetThreads(); ++i) {
        if (std::unique_ptr<SpareContext> spare = makeSpare()) forSets.push_back(std::move(spare));
      }
      if (!forSets.empty()) forPictures = makeSpare();
    }
    std::shared_ptr<PicturesForMipmaps> forMipmaps;
    if (forPictures) forMipmaps = std::make_shared<PicturesForMipmaps>();
    if (isFirstRun && firstViewport.y > 0) {
      PictureWarmUp::Ready ready;
      PictureWarmUp::Done done;
      if (forMipmaps) {
        ready = [forMipmaps](const std::string& svg, glm::ivec2 size) { forMipmaps->Add(svg, size); };
        done = [forMipmaps] { forMipmaps->Close(); };
      }
      WarmUp(firstViewport.y / kReferenceHeight, PictureWarmUp::Threads(), std::move(ready), std::move(done));
    } else if (forMipmaps) {
      forMipmaps->Close();
    }
    if (forPictures) _aside.StartMipmaps(std::move(forPictures), forMipmaps);
    if (!forSets.empty()) _aside.StartSets(std::move(forSets), SetsOfThePasses());
    GpuTexture::MakeFirstMipmaps();
    // The plain paint's first sets, which come first, are compiled on the side by now, or soon.
    _aside.WaitForFirstSets(FlatPass::kFirstFrameSets, kLongestWaitForFirstSets);
    _firstDraws.MakeFirstFrames();
  }

  void Draw(const DrawTarget& viewport);
  Bitmap ReadPixels() const;
  /// Once a run, at the first size: a window being resized would otherwise fill the cache with every size it passes.
  void WarmUp(float density, int threads = 1, PictureWarmUp::Ready ready = {}, PictureWarmUp::Done done = {}) {
    if (!_warmUp && !RasterCache::Shared().Folder().empty()) {
      _warmUp.emplace(RasterCache::Shared(), Resources::Folders(), density, threads, std::move(ready), std::move(done));
    } else if (done) {
      done();
    }
  }

  bool multisampling = false;
  bool showDebugLines = false;

 private:
  /// What one camera draws.
  struct Shot {
    const Camera* camera;
    View view;
    std::vector<const MeshRenderer*> renderers;
  };

  void DrawCameras(const DrawTarget& target, FirstDraws::Clock::time_point start);
  void ListFlat(const Camera& camera, DrawList& list) const;

  GpuCache _cache;
  FirstDraws _firstDraws{_cache, RasterCache::Shared().Folder()};
  ShadowPass _shadows{_cache, _firstDraws};
  MeshPass _meshes{_cache, _shadows, _firstDraws};
  FlatPass _flat{_cache, _firstDraws};
  std::vector<Shot> _shots;
  std::vector<DrawList> _lists;  // one for each shot
  std::vector<Picture> _pictures;
  std::optional<MultisampleBuffer> _samples;
  DrawTarget _window;
  DrawsAside _aside;
  std::optional<PictureWarmUp> _warmUp;  // the last member, so that it stops first
};

void Renderer::Backend::Draw(const DrawTarget& viewport) {
  const auto start = FirstDraws::Clock::now();
  _window = viewport;
  const float density = viewport.size.y / kReferenceHeight;
  _cache.BeginFrame(density);
  WarmUp(density);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (multisampling) {
    if (!_samples || _samples->Target().size != viewport.size) _samples.emplace(viewport.size);
    DrawCameras(_samples->Target(), start);
    _window.Bind();
    Clear(kBlack);
    _samples->CopyTo(_window);
  } else {
    DrawCameras(_window, start);
  }
  _firstDraws.EndFrame();
}

void Renderer::Backend::DrawCameras(const DrawTarget& target, FirstDraws::Clock::time_point start) {
  // All that the cameras draw is gathered first, so that their pictures are ready before the first draw call.
  _shots.clear();
  _pictures.clear();
  for (const Ref<Camera>& camera : Camera::All()) {
    const Shot& shot = _shots.emplace_back(camera.Get(), View(*camera, target), RenderersOf(*camera));
    if (_lists.size() < _shots.size()) _lists.emplace_back();
    DrawList& list = _lists[_shots.size() - 1];
    ListFlat(*camera, list);
    _meshes.AddPictures(shot.renderers, shot.view, _pictures);
    for (const DrawList::Batch& batch : list.Batches()) {
      if (batch.paint.texture) _pictures.push_back({batch.paint.texture, TextureUse::Flat});
    }
  }
  _cache.Prepare(_pictures, PicturesToCome());

  bool isCleared = false;
  bool isDepthUsed = false;
  for (std::size_t i = 0; i < _shots.size(); ++i) {
    const auto& [camera, view, renderers] = _shots[i];
    // Shadows come before the clearing: leaving a framebuffer makes a device finish all that it was given.
    _shadows.Draw(renderers, view);
    if (!std::exchange(isCleared, true)) Clear(kBlack, kDepthAndStencil);
    if (camera->ClearColor()) ClearInside(target, *camera->ClearColor());
    if (!renderers.empty()) {
      if (std::exchange(isDepthUsed, true)) glClear(kDepthAndStencil);
      _meshes.Draw(renderers, view);
    }
    _flat.Draw(_lists[i], view);
  }
  if (!isCleared) {
    target.Bind();
    Clear(kBlack);
  }
  // After the frame's own drawing, which they leave as it is.
  _firstDraws.MakeSome(target, start);
}

void Renderer::Backend::ListFlat(const Camera& camera, DrawList& list) const {
  list.Clear();
  for (const Ref<ParticleSystem>& system : ParticleSystem::AllInWorld()) {
    if (camera.Sees(system->Object()->Layer())) system->DrawInWorld(list, camera.Object()->Rotation());
  }
  if (showDebugLines && camera.Sees(0)) AddDebugLines(list, camera);
  for (const Ref<Overlay>& overlay : camera.Overlays()) Errors::Guard("drawing", [&] { overlay->DrawOverlay(list); });
}

Bitmap Renderer::Backend::ReadPixels() const {
  Bitmap bitmap(_window.size.x, _window.size.y);
  glReadPixels(_window.origin.x, _window.origin.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
  for (int y = 0; y < bitmap.height / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
  }
  for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

/// Every set that a pass may draw a shipped shader in, the likeliest first: the interface's before the meshes', as a
/// run starts with the interface, and the plain interface shader's before the others.
/// A shader is the flat pass's when it is an interface's.
std::vector<NamedSet> SetsOfThePasses() {
  struct Ranked {
    std::tuple<bool, bool, std::size_t> rank;  // the meshes', not the plain shader's, and the rank in its pass
    NamedSet set;
  };
  std::vector<Ranked> ranked;
  const auto add = [&](const Shader& shader, const std::vector<std::pair<ShaderFeatures, DrawState>>& sets,
                       bool plain = false) {
    std::map<ShaderFeatures, std::pair<std::string, std::filesystem::path>> texts;
    const bool flat = sets.front().second.layout == DrawState::Layout::Flat;
    const std::vector<SamplerKind> kinds = GpuTexture::KindsFor(TextureUse::OnMesh);
    for (std::size_t i = 0; i < sets.size(); ++i) {
      const auto& [features, state] = sets[i];
      auto [text, isNew] = texts.try_emplace(features);
      if (isNew) text->second = ProgramText(shader, features);
      // The flat pass gives its own order; a mesh's sets go by the kind of their picture, those without first.
      const std::size_t rank = flat                ? i
                               : features.textured ? 1 + (std::ranges::find(kinds, state.texture) - kinds.begin())
                                                   : 0;
      ranked.push_back({{!flat, !plain, rank}, {text->second.first, text->second.second, features, state, plain}});
    }
  };
  for (const std::string& name : ShaderNames()) {
    try {
      const Asset<Shader> shader = Shader::Find(name);
      if (!shader) continue;
      if (name == FlatPass::kPlainShaderName || name.starts_with("UI/")) {
        const bool plain = name == FlatPass::kPlainShaderName;
        add(*shader, FlatPass::SetsOf(plain), plain);
      } else if (name == ShadowPass::kShaderName) {
        add(*shader, {{{}, ShadowPass::kSet}});
      } else {
        add(*shader, MeshPass::SetsOf(*shader));
      }
    } catch (const std::exception&) {
      // A broken shader is reported where it is drawn.
    }
  }
  std::ranges::stable_sort(ranked, {}, &Ranked::rank);
  std::vector<NamedSet> sets;
  for (Ranked& each : ranked) sets.push_back(std::move(each.set));
  return sets;
}

Renderer::Renderer(const SpareContextMaker& makeSpare, glm::ivec2 firstViewport)
    : _backend(std::make_unique<Backend>(makeSpare, firstViewport)) {
  SetMultisampling(!IsSoftware());
}
Renderer::~Renderer() = default;

bool Renderer::IsSoftware() const {
  const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                             [&](const char* name) { return device.find(name) != device.npos; });
}

void Renderer::SetMultisampling(bool on) { _backend->multisampling = on; }
void Renderer::SetShowDebugLines(bool show) { _backend->showDebugLines = show; }

void Renderer::Draw(const Rect& viewport) {
  _backend->Draw({0, glm::round(viewport.min), glm::max(glm::round(viewport.size), 1.f)});
}

Bitmap Renderer::ReadPixels() const { return _backend->ReadPixels(); }

}  // namespace shelvora
