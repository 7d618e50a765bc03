// Bakes X.sound.json to X.wav. docs/recipes.md describes the recipe.
#pragma once

#include "bake/recipe.h"
#include "bake/sound/samples.h"

namespace shelvora::bake {

/// The finished sound; the same recipe always gives the same samples. Throws if the recipe is not valid.
Stereo RenderSound(const Recipe& recipe);

void BakeSound(const Recipe& recipe);

}  // namespace shelvora::bake
