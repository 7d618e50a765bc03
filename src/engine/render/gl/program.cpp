/*
 * Turns a shader definition into a linked OpenGL program and feeds it its uniforms. The text is a
 * run of defines, the common source and the shader's own file; it is compiled twice, once for each
 * stage. A Program remembers the place of each uniform by name, so a repeated setter costs a map
 * search and no call to the driver. Use or Select has to come before the other setters, as
 * glUniform calls write to whichever program is current.
 */
#include "engine/render/gl/program.h"

#include <fmt/format.h>

namespace shelvora {
namespace {

std::filesystem::path SourceFile(const std::string& path) {
  const auto file = Resources::Find(path, {".glsl"});
  if (!file) throw ResourceError(path + ".glsl", "is missing");
  return *file;
}

std::string Preamble(const Shader& shader, ShaderFeatures features) {
  std::string text;
  for (const std::string& name : shader.defines) text += fmt::format("#define {}\n", name);
  if (features.textured) text += "#define TEXTURED\n";
  if (features.fog) text += "#define FOG\n";
  if (features.shadows) text += "#define SHADOWS\n";
  return text + ReadWholeFile(SourceFile("Shaders/Common")) + "\n#line 1\n";
}

/// Returns the compiler's complaints, if it fails.
std::string AttachStage(GLuint program, GLenum kind, const std::string& source) {
  // GLSL wants #version ahead of all else, so it is put here, in front of the preamble's defines.
  // That also lets one source serve both stages.
  const std::string text =
      fmt::format("#version 300 es\n#define {}\n{}", kind == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", source);
  const char* characters = text.c_str();
  const GLuint stage = glCreateShader(kind);
  glShaderSource(stage, 1, &characters, nullptr);
  glCompileShader(stage);
  GLint compiled = GL_FALSE;
  glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
  char log[1024] = "";
  // Asked only on failure, so that mere warnings from a stage that compiled never count as
  // complaints.
  if (!compiled) glGetShaderInfoLog(stage, sizeof log, nullptr, log);
  glAttachShader(program, stage);
  // This only marks the stage: it lives on while it is attached, and goes with the program.
  glDeleteShader(stage);
  return log;
}

Vec3 Rgb(const Color& color) { return color.ToVec4(); }
/// The inverse of the square root that the shaders take.
Vec3 Linear(const Color& color) { return Rgb(color) * Rgb(color); }

}  // namespace

void SetAttribute(Attribute attribute, int floats, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  // With a vertex buffer bound, OpenGL reads the pointer as a byte offset into it. The bound
  // vertex array records both, so the two must be bound before the call.
  glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

GLuint LinkProgram(const std::string& source, const std::filesystem::path& file) {
  const GLuint name = glCreateProgram();
  std::string complaints = AttachStage(name, GL_VERTEX_SHADER, source);
  complaints += AttachStage(name, GL_FRAGMENT_SHADER, source);
  // Linked even after a stage failed, as the link then fails too and one check covers both.
  glLinkProgram(name);
  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[1024] = "";
    glGetProgramInfoLog(name, sizeof log, nullptr, log);
    // No Program owns the name yet, and a constructor that throws runs no destructor, so it is
    // deleted here.
    glDeleteProgram(name);
    throw ResourceError(file, complaints.empty() ? log : complaints);
  }
  return name;
}

std::pair<std::string, std::filesystem::path> ProgramText(const Shader& shader, ShaderFeatures features) {
  std::filesystem::path file = SourceFile(shader.source);
  return {Preamble(shader, features) + ReadWholeFile(file), std::move(file)};
}

Program::Program(const Shader& shader, ShaderFeatures features) : _definition(ToJson(shader)), _features(features) {
  const auto [source, file] = ProgramText(shader, features);
  _name = LinkProgram(source, file);
  // Looked up once _name is set, and kept outside the map, so that SetModel can be const and needs
  // no search for each draw. A uniform that the shader lacks gives -1, which glUniform calls
  // ignore.
  _model = Location("model");
  _normalMatrix = Location("normalMatrix");
}

void PlaceSamplers(GLuint program) {
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "_MainTex"), kMainTextureUnit);
  glUniform1i(glGetUniformLocation(program, "shadowMap"), kShadowMapUnit);
}

void Program::Select() {
  glUseProgram(_name);
  glUniform1i(Location("_MainTex"), kMainTextureUnit);
  glUniform1i(Location("shadowMap"), kShadowMapUnit);
}

void Program::Use(const View& view) {
  Select();
  glUniform2f(Location("viewportOrigin"), view.target.origin.x, view.target.origin.y);
  glUniform2f(Location("viewportSize"), view.target.size.x, view.target.size.y);
  SetMatrix("viewProjection", view.viewProjection);
  SetVector("cameraPosition", view.position);
  SetVector("cameraForward", view.forward);

  const Lighting& lighting = view.lighting;
  SetVector("toLight", -lighting.direction);
  // The colour is squared before the intensity scales it: a channel of 0.5 at intensity 2 gives
  // 0.25 * 2 = 0.5.
  SetVector("lightColor", Linear(lighting.color) * lighting.intensity);
  SetVector("skyColor", Linear(lighting.skyColor));
  SetVector("groundColor", Linear(lighting.groundColor));
  // The alpha is the shadow's strength: at 0 the colour is white, and a channel of 0.2 at alpha
  // 0.5 becomes 0.6.
  SetVector("shadowColor", Rgb(Lerp(kWhite, lighting.shadowColor, lighting.shadowColor.a)));
  if (!view.fog) return;
  SetVector("fogColor", Rgb(view.fog->color));
  glUniform2f(Location("fogRange"), view.fog->start, view.fog->end);
}

void Program::SetProperties(const ShaderProperties& properties) {
  for (const auto& [name, value] : properties.floats) glUniform1f(Location(name), value);
  for (const auto& [name, color] : properties.colors) glUniform4f(Location(name), color.r, color.g, color.b, color.a);
}

void Program::SetModel(const Mat4& model) const {
  glUniformMatrix4fv(_model, 1, GL_FALSE, &model[0].x);
  // A shader without the uniform is spared the inverse.
  if (_normalMatrix < 0) return;
  // Normals need the inverse transpose to stay perpendicular under uneven scaling: a model
  // stretched by 2 along x halves their x. The upload does the transposing.
  const glm::mat3 inverse = glm::inverse(glm::mat3(model));
  glUniformMatrix3fv(_normalMatrix, 1, /*transpose=*/GL_TRUE, &inverse[0].x);
}

void Program::SetMatrix(std::string_view name, const Mat4& value) {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

// A miss is remembered too, as -1, so an absent uniform is asked for once. The name is copied into
// a string because a string_view need not end in the zero that OpenGL expects.
GLint Program::Location(std::string_view name) {
  if (const auto known = _locations.find(name); known != _locations.end()) return known->second;
  const std::string key(name);
  return _locations[key] = glGetUniformLocation(_name, key.c_str());
}

}  // namespace shelvora
