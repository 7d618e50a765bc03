/*
 * Reads a material file into a MaterialFile and builds the Material from it in layers. The
 * constructor copies the shader's default properties first; the file's floats and colours then
 * replace those of the same names, and the rest keep their defaults. Lookups return a fallback for
 * a name that is absent.
 */
#include "engine/render/mesh/material.h"

namespace shelvora {
namespace {

struct MaterialFile {
  void Fields(FieldList& fields) {
    ADD_FIELDS(fields, shader, fog, textures);
    properties.Fields(fields);
  }

  std::string shader;
  bool fog = true;
  ShaderProperties properties;
  OrderedMap<std::string, Asset<Texture>> textures;
};

template <class T>
T ValueOr(const OrderedMap<std::string, T>& values, const std::string& name, T fallback) {
  const auto found = values.find(name);
  return found != values.end() ? found->second : fallback;
}

}  // namespace

Asset<Material> Material::Load(const std::string& path) {
  const auto file = Resources::Find(path, {".material.json"});
  // A missing file gives null, while a file that names an unknown shader throws.
  if (!file) return nullptr;
  const auto written = FromJson<MaterialFile>(ReadWholeFile(*file), file->string());
  const Asset<Shader> shader = Shader::Find(written.shader);
  if (!shader) throw ResourceError(*file, "no such shader: " + written.shader);

  auto material = std::make_shared<Material>(shader);
  // The last piece of the path: "Materials/Lit" is named "Lit".
  material->_name = std::filesystem::path(path).filename();
  material->_fog = written.fog;
  material->_textures = written.textures;
  for (const auto& [name, value] : written.properties.floats) material->SetFloat(name, value);
  for (const auto& [name, value] : written.properties.colors) material->SetColor(name, value);
  return material;
}

Material::Material(Asset<Shader> shader) : _shader(std::move(shader)) {
  // Checked first, as the defaults are read through the pointer.
  if (!_shader) throw std::invalid_argument("a material needs a shader");
  _properties = _shader->defaults;
}

float Material::GetFloat(const std::string& name) const { return ValueOr(_properties.floats, name, 0.f); }
Color Material::GetColor(const std::string& name) const { return ValueOr(_properties.colors, name, kWhite); }
Asset<Texture> Material::GetTexture(const std::string& name) const { return ValueOr(_textures, name, {}); }

}  // namespace shelvora
