// Materials: a shader with values for its properties, written as "<path>.material.json".
//
//     {"shader": "Lit", "fog": false, "floats": {"_Gloss": 0}, "colors": {"_Color": "#E2A55C"},
//      "textures": {"_MainTex": "Backgrounds/SV3D_Background_1"}}
//
// For meshes there are Materials/Lit (the default), Matte, Unlit, Transparent and Background; for the interface
// and particles, Materials/Additive, Grayscale and Repeating.
#pragma once

#include "engine/render/shader.h"
#include "engine/render/sprite/texture.h"

namespace shelvora {

/// A loaded material is shared by all who use it: change a copy.
class Material {
 public:
  static Asset<Material> Load(const std::string& path);

  /// Throws when the shader is null.
  explicit Material(Asset<Shader> shader);
  Asset<Material> Copy() const { return std::make_shared<Material>(*this); }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const Shader& GetShader() const { return *_shader; }
  bool TakesFog() const { return _fog; }

  /// 0 for a property that was never set.
  float GetFloat(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { _properties.floats[name] = value; }
  /// White for a property that was never set.
  Color GetColor(const std::string& name) const;
  void SetColor(const std::string& name, Color value) { _properties.colors[name] = value; }
  Asset<Texture> GetTexture(const std::string& name) const;
  void SetTexture(const std::string& name, Asset<Texture> texture) { _textures[name] = std::move(texture); }
  Asset<Texture> MainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(Asset<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }

  const ShaderProperties& Properties() const { return _properties; }

 private:
  static constexpr const char* kMainTexture = "_MainTex";

  std::string _name;
  Asset<Shader> _shader;
  bool _fog = true;
  ShaderProperties _properties;
  OrderedMap<std::string, Asset<Texture>> _textures;
};

}  // namespace shelvora
