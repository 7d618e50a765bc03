// Compiled shaders.
#pragma once

#include <compare>
#include <map>

#include "engine/render/gl/view.h"
#include "engine/render/mesh/material.h"

namespace shelvora {

// As "Shaders/Common.glsl" numbers them.
enum Attribute : GLuint { kPositionAttribute, kUvAttribute, kColorAttribute, kNormalAttribute, kChannel3Attribute };
enum TextureUnit : GLint { kMainTextureUnit, kShadowMapUnit };

/// Feeds the attribute from floats in the bound vertex buffer.
void SetAttribute(Attribute attribute, int floats, std::size_t stride, std::size_t offset);

/// Compiles `source` as both stages, each with VERTEX or FRAGMENT defined, and links them. Throws ResourceError,
/// naming `file`, with the compiler's message.
GLuint LinkProgram(const std::string& source, const std::filesystem::path& file);

/// Tells the program's samplers which units to read, as the passes bind the textures. Leaves it current.
void PlaceSamplers(GLuint program);

/// What a shader is compiled with.
struct ShaderFeatures {
  bool textured = false;
  bool fog = false;
  bool shadows = false;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, textured, fog, shadows); }
  auto operator<=>(const ShaderFeatures&) const = default;
};

/// The text that a program is compiled from, and its file.
std::pair<std::string, std::filesystem::path> ProgramText(const Shader& shader, ShaderFeatures features);

class Program {
 public:
  /// Throws ResourceError with the compiler's message.
  Program(const Shader& shader, ShaderFeatures features);
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(_name); }

  /// Makes this the current program, for which the setters below are.
  void Use(const View& view);
  /// Makes it current with its samplers on their units, and leaves the other uniforms as they are.
  void Select();
  GLuint Name() const { return _name; }
  /// The definition of the shader that it was compiled from, as JSON, and what with.
  const std::string& Definition() const { return _definition; }
  ShaderFeatures Features() const { return _features; }
  void SetProperties(const ShaderProperties& properties);
  void SetModel(const Mat4& model) const;
  void SetMatrix(std::string_view name, const Mat4& value);

 private:
  GLint Location(std::string_view name);
  void SetVector(std::string_view name, Vec3 value) { glUniform3fv(Location(name), 1, &value.x); }

  GLuint _name = 0;
  std::string _definition;
  ShaderFeatures _features;
  GLint _model = -1;
  GLint _normalMatrix = -1;
  std::map<std::string, GLint, std::less<>> _locations;
};

}  // namespace shelvora
