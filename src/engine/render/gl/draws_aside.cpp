#include "engine/render/gl/draws_aside.h"

#include <sys/resource.h>
#include <unistd.h>

#include <map>

namespace shelvora {

void PicturesForMipmaps::Add(std::string svg, glm::ivec2 size) {
  const std::scoped_lock lock(_mutex);
  _pictures.emplace_back(std::move(svg), size);
}

std::optional<std::pair<std::string, glm::ivec2>> PicturesForMipmaps::Take() {
  const std::scoped_lock lock(_mutex);
  if (_pictures.empty()) return std::nullopt;
  std::pair<std::string, glm::ivec2> picture = std::move(_pictures.front());
  _pictures.pop_front();
  return picture;
}

DrawsAside::DrawsAside(std::unique_ptr<SpareContext> context, std::vector<NamedSet> sets,
                       std::shared_ptr<PicturesForMipmaps> pictures)
    : _context(std::move(context)),
      _thread([context = _context.get(), sets = std::move(sets),
               pictures = std::move(pictures)](const std::stop_token& stop) {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
        if (!context->MakeCurrent()) return;
        Run(sets, DrawTarget{0, {0, 0}, {1, 1}}, stop, pictures.get());
        context->Release();
      }) {}

DrawsAside::~DrawsAside() {
  _thread.request_stop();
  if (_thread.joinable()) _thread.join();
}

std::size_t DrawsAside::Run(const std::vector<NamedSet>& sets, const DrawTarget& target, const std::stop_token& stop,
                            PicturesForMipmaps* pictures) {
  // A picture whose mipmaps fail here is left to the renderer, as if it had never been given.
  const auto makeMipmaps = [&] {
    const std::optional<std::pair<std::string, glm::ivec2>> picture = pictures ? pictures->Take() : std::nullopt;
    if (picture) GpuTexture::KeepMipmapsAhead(picture->first, picture->second);
    return picture.has_value();
  };
  const auto link = [](const NamedSet& set) -> GLuint {
    try {
      return LinkProgram(set.source, set.file);
    } catch (const std::exception&) {
      return 0;  // a real draw reports it, should it come
    }
  };
  std::size_t drawn = 0;
  {
    SetSketch sketch;
    const auto draw = [&](GLuint program, const NamedSet& set) {
      PlaceSamplers(program);
      sketch.Draw(program, set.features, set.state, target);
      // The device compiles for the draw when it carries it out.
      glFinish();
    };
    // As the renderer blends.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    std::map<std::string_view, GLuint> seasoned;  // by source, for the second form; 0 where it does not compile
    for (const NamedSet& set : sets) {
      if (stop.stop_requested()) break;
      makeMipmaps();
      if (set.inBothForms) {
        const auto [known, isNew] = seasoned.try_emplace(set.source, 0);
        if (isNew) known->second = link(set);
        // Its first draw compiles, as nothing was made for its source before, and leaves it in the second form.
        if (known->second != 0) draw(known->second, set);
      }
      const GLuint program = link(set);
      if (program == 0) continue;
      draw(program, set);
      glUseProgram(0);
      glDeleteProgram(program);
      ++drawn;
    }
    glUseProgram(0);
    for (const auto& [source, program] : seasoned) {
      if (program != 0) glDeleteProgram(program);
    }
  }
  while (!stop.stop_requested() && makeMipmaps()) {
  }
  glFinish();
  return drawn;
}

}  // namespace shelvora
