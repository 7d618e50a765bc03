/*
 * Paints the strips that the game's picture leaves free in the window. Bars works out the strips
 * from two sizes, and Draw runs one shader over each of them, cut out by the scissor, between a
 * save and a restore of the OpenGL state. The constructor builds the program; if that fails,
 * _program stays 0 and Draw returns at once, so a caller needs no check.
 */
#include "host/window/backdrop.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <iostream>

#include "engine/assets/resources.h"
#include "engine/render/gl/program.h"

namespace shelvora::host {
namespace {

constexpr const char* kShader = "Host/Backdrop";
constexpr float kScreenUnits = 1280;

/// What Draw changes, put back as it was.
class SavedState {
 public:
  // Must be constructed before the first change in Draw, since it reads the state as it stands.
  // The destructor then restores it when Draw ends.
  SavedState() {
    glGetIntegerv(GL_CURRENT_PROGRAM, &_program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &_vertexArray);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_framebuffer);
    glGetIntegerv(GL_VIEWPORT, _viewport);
    glGetIntegerv(GL_SCISSOR_BOX, _scissor);
    for (std::size_t i = 0; i < kSwitches.size(); ++i) _switches[i] = glIsEnabled(kSwitches[i]);
  }
  SavedState(const SavedState&) = delete;
  ~SavedState() {
    glUseProgram(_program);
    glBindVertexArray(_vertexArray);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
    glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    glScissor(_scissor[0], _scissor[1], _scissor[2], _scissor[3]);
    for (std::size_t i = 0; i < kSwitches.size(); ++i) (_switches[i] ? glEnable : glDisable)(kSwitches[i]);
  }

 private:
  static constexpr std::array<GLenum, 5> kSwitches{GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE,
                                                   GL_SCISSOR_TEST};
  GLint _program = 0;
  GLint _vertexArray = 0;
  GLint _framebuffer = 0;
  GLint _viewport[4]{};
  GLint _scissor[4]{};
  std::array<GLboolean, kSwitches.size()> _switches{};
};

}  // namespace

std::vector<Rect> Bars(const Rect& game, Vec2 window) {
  std::vector<Rect> bars;
  // Drops strips thinner than one pixel, such as those of a game that fills the window.
  const auto add = [&](Vec2 min, Vec2 size) {
    if (size.x >= 1 && size.y >= 1) bars.push_back({min, size});
  };
  // A game 600 wide at x 500 in a window 1600 wide gives strips from 0 to 500 and from 1100 to
  // 1600, both of full height.
  if (game.size.x < window.x) {
    add({0, 0}, {game.min.x, window.y});
    add({game.Max().x, 0}, {window.x - game.Max().x, window.y});
  } else {
    add({0, 0}, {window.x, game.min.y});
    add({0, game.Max().y}, {window.x, window.y - game.Max().y});
  }
  return bars;
}

Backdrop::Backdrop() {
  const auto file = Resources::Find(kShader, {".glsl"});
  if (!file) {
    std::cerr << kShader << ".glsl is missing, so the window's bars stay black.\n";
    return;
  }
  try {
    // The directive makes the shader compiler count lines from the start of the file, so its
    // messages match what an editor shows.
    _program = LinkProgram("#line 1\n" + ReadWholeFile(*file), *file);
  } catch (const ResourceError& error) {
    std::cerr << fmt::format("{}, so the window's bars stay black\n", error.what());
    return;
  }
  _gameLocation = glGetUniformLocation(_program, "game");
  _unitLocation = glGetUniformLocation(_program, "unit");
  glGenVertexArrays(1, &_vertexArray);
}

Backdrop::~Backdrop() {
  if (_vertexArray) glDeleteVertexArrays(1, &_vertexArray);
  if (_program) glDeleteProgram(_program);
}

void Backdrop::Draw(const Rect& game, Vec2 window) {
  const std::vector<Rect> bars = Bars(game, window);
  if (!_program || bars.empty()) return;
  const SavedState saved;
  // Only the draw binding changes, which is why SavedState leaves the read binding alone.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, static_cast<GLsizei>(window.x), static_cast<GLsizei>(window.y));
  for (const GLenum off : {GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE}) glDisable(off);
  glEnable(GL_SCISSOR_TEST);
  glUseProgram(_program);
  glUniform4f(_gameLocation, game.min.x, game.min.y, game.size.x, game.size.y);
  // Pixels per unit of a picture 1280 units high: a game 640 pixels high gives 0.5.
  glUniform1f(_unitLocation, game.size.y / kScreenUnits);
  // It has no attributes or buffers; the draw call only passes three vertex numbers to the shader.
  glBindVertexArray(_vertexArray);
  for (const Rect& bar : bars) {
    // Rounding both corners, not the size, keeps each edge on a whole pixel.
    const glm::ivec2 min = glm::round(bar.min);
    const glm::ivec2 max = glm::round(bar.Max());
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
}

}  // namespace shelvora::host
