/*
 * Simulates particles and adds them to a draw list as flat quads. Play, Pause and Stop only set
 * flags and the clock; the work is done in OnLateUpdate, which moves the particles and then emits
 * new ones. Positions and velocities are kept in world space or in the object's own, depending on
 * worldSpace: Emit puts them in that space, Move brings gravity into it, and Draw applies the
 * object's matrix only where Emit did not.
 */
#include "engine/render/particles/particle_system.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/scene/rect_node.h"

namespace shelvora {
namespace {

constexpr int kMostParticles = 1000;
// A looping system with a duration of 0 would keep AdvanceEmission in its loop for ever.
constexpr float kShortestDuration = 0.01f;

std::vector<Ref<ParticleSystem>> systemsInWorld;

float FactorAt(const std::vector<float>& steps, float progress) {
  if (steps.empty()) return 1;
  // The steps are spread evenly over the life: with {0, 1, 0} and a progress of 0.25, place is 0.5
  // and so is the factor.
  const float place = progress * static_cast<float>(steps.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return glm::mix(steps[before], steps[std::min(before + 1, steps.size() - 1)], glm::fract(place));
}

/// The direction in the xy plane that lies so many degrees clockwise from up.
Vec3 Heading(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)), 0}; }

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void Codec<FloatRange>::Read(FloatRange& range, const JsonIn& in) {
  Vec2 ends(range.min, range.max);
  ReadValue(ends, in);
  range = {ends.x, ends.y};
}

void ParticleSettings::Fields(FieldList& fields) {
  ADD_FIELDS(fields, texture, material, playOnEnable, worldSpace, emission, duration, loop, delay, rate, bursts);
  ADD_FIELDS(fields, shape, radius, angle, box, lifetime, speed, size, rotation, spin, colors, gravity, drag);
  ADD_FIELDS(fields, sizeOverLife, alphaOverLife);
}

const std::vector<Ref<ParticleSystem>>& ParticleSystem::AllInWorld() { return systemsInWorld; }

void ParticleSystem::Fields(FieldList& fields) {
  Component::Fields(fields);
  _settings.Fields(fields);
}

void ParticleSystem::Play(bool withChildren) {
  for (const Ref<ParticleSystem>& system : Family(withChildren)) {
    // The pause is lifted in every case. A system that was paused while playing goes on from where
    // it was, and one that still emits is left alone; the others start over, with the delay as
    // negative time.
    const bool resumes = std::exchange(system->_paused, false) && system->IsPlaying();
    if (resumes || system->_emitting) continue;
    system->_emitting = true;
    system->_time = -system->_settings.delay;
    system->_owed = 0;
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (const Ref<ParticleSystem>& system : Family(withChildren)) system->_paused = true;
}

void ParticleSystem::Stop(bool withChildren) {
  for (const Ref<ParticleSystem>& system : Family(withChildren)) system->_emitting = system->_paused = false;
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(bool withChildren) {
  if (!withChildren || !Object()->IsActiveInScene()) return {this};
  return Object()->GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::OnCreate() { _random = RandomStream(Random::NewSeed()); }

void ParticleSystem::OnEnable() {
  if (!Object().As<RectNode>()) systemsInWorld.emplace_back(this);
  if (_settings.playOnEnable && !_paused) Play(/*withChildren=*/false);
}

void ParticleSystem::OnDisable() {
  std::erase(systemsInWorld, this);
  Stop(/*withChildren=*/false);
  _particles.clear();
}

void ParticleSystem::OnLateUpdate() {
  if (!IsPlaying()) return;
  // Moves first, so that particles emitted in this frame do not age or travel until the next.
  Move(Time::Delta());
  AdvanceEmission(Time::Delta());
}

void ParticleSystem::Move(float seconds) {
  const Vec3 gravity =
      _settings.worldSpace ? Vec3(Object()->WorldMatrix() * Vec4(_settings.gravity, 0)) : _settings.gravity;
  // Exponential, so that the loss does not depend on the frame rate: two half steps leave the same
  // share as one whole step.
  const float kept = std::exp(-_settings.drag * seconds);
  for (Particle& particle : _particles) {
    particle.velocity = (particle.velocity + gravity * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::AdvanceEmission(float seconds) {
  const float duration = std::max(_settings.duration, kShortestDuration);
  // Each pass covers the clock from _time to end within one cycle, and what goes over starts the
  // next. With a loop of duration 1, rate 8, _time 0.75 and a step of 0.5, the first pass owes 8 *
  // 0.25 = 2 particles and the second, from 0 to 0.25, 2 more.
  float end = _time + seconds;
  while (_emitting) {
    for (const auto& [time, count] : _settings.bursts) {
      // The range is half open, so a burst on the border between two frames fires once. One at or
      // after the duration never fires.
      if (time >= _time && time < std::min(end, duration)) Emit(count);
    }
    // Clamped on both sides, so the negative time of a delay owes nothing.
    _owed += _settings.rate * (std::clamp(end, 0.f, duration) - std::max(_time, 0.f));
    Emit(static_cast<int>(_owed));
    // The fraction is carried over: at a rate of 30 and 60 frames a second, every second frame
    // emits one.
    _owed = glm::fract(_owed);
    _time = end;
    if (end < duration) return;
    _emitting = _settings.loop;
    _time = 0;
    end -= duration;
  }
}

void ParticleSystem::Emit(int count) {
  if (!_settings.emission) return;
  const Mat4 space = _settings.worldSpace ? Object()->WorldMatrix() : Mat4(1);
  const auto colorCount = static_cast<int>(_settings.colors.size());
  // What the cap cuts off is lost, not owed for later.
  for (int i = 0; i < count && ParticleCount() < kMostParticles; ++i) {
    const Ray start = PickStart();
    const Particle particle{.position = space * Vec4(start.origin, 1),
                            .velocity = space * Vec4(start.direction * Pick(_settings.speed), 0),
                            .color = colorCount > 0 ? _settings.colors[_random.Range(0, colorCount)] : kWhite,
                            .size = Pick(_settings.size),
                            .rotation = Pick(_settings.rotation),
                            .spin = Pick(_settings.spin),
                            .lifetime = Pick(_settings.lifetime)};
    // A lifetime of 0 would make Draw divide by zero.
    if (particle.lifetime > 0) _particles.push_back(particle);
  }
}

Ray ParticleSystem::PickStart() {
  const Vec3 outwards = Heading(Pick({0, 360}));
  const Vec3 upwards = Heading(Pick({-_settings.angle, _settings.angle}));
  const Vec3 scatter{Pick({-1, 1}), Pick({-1, 1}), Pick({-1, 1})};
  switch (_settings.shape) {
    case ParticleShape::Circle:
      // The square root spreads the particles evenly over the disc. Without it, half of them would
      // start within half the radius, which is only a quarter of the area.
      return {outwards * _settings.radius * std::sqrt(std::abs(scatter.x)), outwards};
    case ParticleShape::Ring:
      return {outwards * _settings.radius, outwards};
    case ParticleShape::Cone:
      return {kRight * _settings.radius * scatter.x, upwards};
    case ParticleShape::Box:
      // The scatter runs from -1 to 1, so a box 4 wide reaches from -2 to 2.
      return {_settings.box * scatter / 2.f, upwards};
  }
  return {};
}

void ParticleSystem::DrawInWorld(DrawList& list, Quat view) const { Draw(list, view, 1, std::nullopt); }

void ParticleSystem::DrawOnCanvas(DrawList& list, float alpha, const std::optional<Rect>& clip) {
  Draw(list, Object()->Rotation(), alpha, clip);
}

void ParticleSystem::Draw(DrawList& list, Quat facing, float alpha, const std::optional<Rect>& clip) const {
  static constexpr std::uint32_t kIndices[] = {0, 1, 2, 2, 3, 0};
  const Paint paint{_settings.texture.get(), _settings.material.get(), clip};
  const Mat4 space = _settings.worldSpace ? Mat4(1) : Object()->WorldMatrix();
  const float scale = std::abs(Object()->WorldScale().x);
  // A particle's size is its width: a texture 64 wide and 128 tall makes it twice as tall.
  const float tallness = paint.texture ? paint.texture->Size().y / paint.texture->Size().x : 1;
  for (const Particle& particle : _particles) {
    const float progress = particle.age / particle.lifetime;
    const float half = particle.size * FactorAt(_settings.sizeOverLife, progress) * scale / 2;
    const Vec3 center = space * Vec4(particle.position, 1);
    const Vec3 right = facing * Heading(particle.rotation + 90) * half;
    const Vec3 up = facing * Heading(particle.rotation) * half * tallness;
    const FlatVertex corners[] = {{center - right + up, {0, 0}, particle.color},
                                  {center + right + up, {1, 0}, particle.color},
                                  {center + right - up, {1, 1}, particle.color},
                                  {center - right - up, {0, 1}, particle.color}};
    // The corners are already in world space, hence the identity matrix.
    list.Add(paint, corners, kIndices, Mat4(1), alpha * FactorAt(_settings.alphaOverLife, progress));
  }
}

}  // namespace shelvora
