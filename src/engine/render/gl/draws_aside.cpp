#include "engine/render/gl/draws_aside.h"

#include <sys/resource.h>
#include <unistd.h>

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
  std::size_t drawn = 0;
  {
    SetSketch sketch;
    // As the renderer blends.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const NamedSet& set : sets) {
      if (stop.stop_requested()) break;
      GLuint program = 0;
      try {
        program = LinkProgram(set.source, set.file);
      } catch (const std::exception&) {
        continue;  // a real draw reports it, should it come
      }
      PlaceSamplers(program);
      sketch.Draw(program, set.features, set.state, target);
      // The device compiles for the draw when it carries it out.
      glFinish();
      glUseProgram(0);
      glDeleteProgram(program);
      ++drawn;
    }
  }
  glFinish();
  return drawn;
}

}  // namespace shelvora
