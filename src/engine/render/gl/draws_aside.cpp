#include "engine/render/gl/draws_aside.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <map>

namespace shelvora {
namespace {

/// Runs `job` on a thread of the lowest priority with `context` current there, and then `ended`, even when the
/// context cannot be made current.
std::jthread InContext(SpareContext& context, std::function<void(const std::stop_token&)> job,
                       std::function<void()> ended = {}) {
  return std::jthread([&context, job = std::move(job), ended = std::move(ended)](const std::stop_token& stop) {
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
    if (context.MakeCurrent()) {
      job(stop);
      context.Release();
    }
    if (ended) ended();
  });
}

}  // namespace

void PicturesForMipmaps::Add(std::string svg, glm::ivec2 size) {
  {
    const std::scoped_lock lock(_mutex);
    _pictures.emplace_back(std::move(svg), size);
  }
  _added.notify_one();
}

void PicturesForMipmaps::Close() {
  {
    const std::scoped_lock lock(_mutex);
    _closed = true;
  }
  _added.notify_all();
}

std::optional<std::pair<std::string, glm::ivec2>> PicturesForMipmaps::Take(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  if (!_added.wait(lock, stop, [&] { return _closed || !_pictures.empty(); }) || _pictures.empty()) return std::nullopt;
  std::pair<std::string, glm::ivec2> picture = std::move(_pictures.front());
  _pictures.pop_front();
  return picture;
}

SetsInTurn::SetsInTurn(std::vector<NamedSet> sets, int takers)
    : _sets(std::move(sets)), _done(_sets.size(), false), _takers(takers) {}

const NamedSet* SetsInTurn::Take() {
  const std::size_t next = _next.fetch_add(1);
  return next < _sets.size() ? &_sets[next] : nullptr;
}

void SetsInTurn::Done(const NamedSet& set) {
  {
    const std::scoped_lock lock(_mutex);
    _done.at(static_cast<std::size_t>(&set - _sets.data())) = true;
  }
  _changed.notify_all();
}

void SetsInTurn::Leave() {
  {
    const std::scoped_lock lock(_mutex);
    --_takers;
  }
  _changed.notify_all();
}

bool SetsInTurn::WaitForFirst(std::size_t count, std::chrono::milliseconds longest) {
  const auto first = [&] {
    return std::all_of(_done.begin(), _done.begin() + static_cast<std::ptrdiff_t>(std::min(count, _done.size())),
                       std::identity{});
  };
  std::unique_lock lock(_mutex);
  _changed.wait_for(lock, longest, [&] { return first() || _takers <= 0; });
  return first();
}

int DrawsAside::SetThreads() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 4, 1, 3); }

void DrawsAside::StartSets(std::vector<std::unique_ptr<SpareContext>> contexts, std::vector<NamedSet> sets) {
  _sets = std::make_shared<SetsInTurn>(std::move(sets), static_cast<int>(contexts.size()));
  for (std::unique_ptr<SpareContext>& context : contexts) {
    _threads.push_back(InContext(
        *context,
        [shared = _sets](const std::stop_token& stop) {
          Run(*shared, DrawTarget{0, {0, 0}, {1, 1}}, stop);
        },
        [shared = _sets] { shared->Leave(); }));
    _contexts.push_back(std::move(context));
  }
}

bool DrawsAside::WaitForFirstSets(std::size_t count, std::chrono::milliseconds longest) {
  return _sets && _sets->WaitForFirst(count, longest);
}

void DrawsAside::StartMipmaps(std::unique_ptr<SpareContext> context, std::shared_ptr<PicturesForMipmaps> pictures) {
  _threads.push_back(InContext(*context, [pictures](const std::stop_token& stop) { MakeMipmaps(*pictures, stop); }));
  _contexts.push_back(std::move(context));
}

DrawsAside::~DrawsAside() {
  for (std::jthread& thread : _threads) thread.request_stop();
  _threads.clear();
}

std::size_t DrawsAside::Run(SetsInTurn& sets, const DrawTarget& target, const std::stop_token& stop) {
  const auto link = [](const NamedSet& set) -> GLuint {
    try {
      return LinkProgram(set.source, set.file);
    } catch (const std::exception&) {
      return 0;  // a real draw reports it, should it come
    }
  };
  std::size_t drawn = 0;
  SetSketch sketch;
  const auto draw = [&](GLuint program, const NamedSet& set) {
    PlaceSamplers(program);
    sketch.Draw(program, set.features, set.state, target);
    // The device compiles for the draw when it carries it out.
    glFinish();
  };
  std::map<std::string_view, GLuint> seasoned;  // by source, for the second form; 0 where it does not compile
  while (const NamedSet* set = stop.stop_requested() ? nullptr : sets.Take()) {
    if (set->inBothForms) {
      const auto [known, isNew] = seasoned.try_emplace(set->source, 0);
      if (isNew) known->second = link(*set);
      // Its first draw compiles, as nothing was made for its source before, and leaves it in the second form.
      if (known->second != 0) draw(known->second, *set);
    }
    const GLuint program = link(*set);
    if (program == 0) {
      sets.Done(*set);
      continue;
    }
    draw(program, *set);
    glUseProgram(0);
    glDeleteProgram(program);
    sets.Done(*set);
    ++drawn;
  }
  glUseProgram(0);
  for (const auto& [source, program] : seasoned) {
    if (program != 0) glDeleteProgram(program);
  }
  glFinish();
  return drawn;
}

void DrawsAside::MakeMipmaps(PicturesForMipmaps& pictures, const std::stop_token& stop) {
  // Prepares the device's way of making them while the first pictures are being rasterised.
  GpuTexture::MakeFirstMipmaps();
  // A picture whose mipmaps fail here is left to the renderer, as if it had never been given.
  while (const std::optional<std::pair<std::string, glm::ivec2>> picture = pictures.Take(stop)) {
    GpuTexture::KeepMipmapsAhead(picture->first, picture->second);
  }
  glFinish();
}

}  // namespace shelvora
