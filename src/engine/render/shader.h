// Shaders: "Shaders/<name>.shader.json" names a GLSL source and says how what it draws joins the picture.
//
//     {"source": "Shaders/Flat", "defines": ["GRAYSCALE"], "floats": {"_EffectAmount": 1}}
//
// The source, "<path>.glsl", holds both stages, told apart by VERTEX and FRAGMENT. It is compiled after
// "Shaders/Common.glsl", which lists what the renderer provides.
#pragma once

#include "engine/assets/resources.h"

namespace shelvora {

/// A material's float "_ZTest" holds one of these.
enum class CompareFunction { Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
ENUM_NAMES(CompareFunction, Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always)

/// The steps in which a camera draws meshes, in order.
enum class RenderPass {
  Opaque,
  Background,   ///< Opaque too, but late, so that only what shows of it is shaded.
  Transparent,  ///< From far to near.
  OutlineMask,  ///< Draws no colour, only marks its pixels.
  OutlineFill,  ///< Leaves out the marked pixels.
};
ENUM_NAMES(RenderPass, Opaque, Background, Transparent, OutlineMask, OutlineFill)

/// Values for a shader's uniforms of the same names.
struct ShaderProperties {
  void Fields(FieldList& fields) { ADD_FIELDS(fields, floats, colors); }

  OrderedMap<std::string, float> floats;
  OrderedMap<std::string, Color> colors;
};

struct Shader : Owner {
  static Asset<Shader> Load(const std::string& path);
  /// By its name, such as "UI/SpriteGrayscale"; null when there is none.
  static Asset<Shader> Find(const std::string& name) { return Resources::Load<Shader>("Shaders/" + name); }

  void Fields(FieldList& fields);

  std::string source;
  std::vector<std::string> defines;
  RenderPass pass = RenderPass::Opaque;
  bool twoSided = false;
  /// What a new material starts with.
  ShaderProperties defaults;
};

}  // namespace shelvora
