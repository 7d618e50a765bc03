/*
 * Reads a shader's JSON description and checks that the GLSL source it names exists, without
 * compiling it.
 */
#include "engine/render/shader.h"

namespace shelvora {

Asset<Shader> Shader::Load(const std::string& path) {
  const auto file = Resources::Find(path, {".shader.json"});
  if (!file) return nullptr;
  auto shader = std::make_shared<Shader>(FromJson<Shader>(ReadWholeFile(*file), file->string()));
  if (!Resources::Find(shader->source, {".glsl"})) throw ResourceError(*file, "no such source: " + shader->source);
  return shader;
}

void Shader::Fields(FieldList& fields) {
  ADD_FIELDS(fields, source, defines, pass, twoSided);
  // Adds the defaults' own fields beside the others, so "floats" and "colors" stand at the top
  // level.
  defaults.Fields(fields);
}

}  // namespace shelvora
