// Bakes model recipes (X.model.json) to glTF. docs/recipes.md describes the recipes.
#pragma once

#include "bake/model/mesh.h"
#include "bake/recipe.h"

namespace shelvora::bake {

/// The model that a recipe describes; `palette` maps colour names to "#RRGGBB". Throws, naming the faulty part.
Mesh BuildModel(const Json& recipe, const Json& palette);

/// Writes X.glb. A good (a recipe below Goods/) is first centred and brought to the size that all goods share,
/// and also gets its template, Name/Name.template.json.
void BakeModel(const Recipe& recipe);

}  // namespace shelvora::bake
