#include "engine/render/gl/draws_aside.h"

#include <sys/resource.h>
#include <unistd.h>

#include <map>

namespace shelvora {

DrawsAside::DrawsAside(std::unique_ptr<SpareContext> context, std::vector<NamedSet> sets)
    : _context(std::move(context)),
      _thread([context = _context.get(), sets = std::move(sets)](const std::stop_token& stop) {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
        if (!context->MakeCurrent()) return;
        Run(sets, DrawTarget{0, {0, 0}, {1, 1}}, stop);
        context->Release();
      }) {}

DrawsAside::~DrawsAside() {
  _thread.request_stop();
  if (_thread.joinable()) _thread.join();
}

std::size_t DrawsAside::Run(const std::vector<NamedSet>& sets, const DrawTarget& target, const std::stop_token& stop) {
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
  glFinish();
  return drawn;
}

}  // namespace shelvora
