// The maps whose entries a template fills in, as a JSON object.
#pragma once

#include "engine/assets/resources.h"

namespace shelvora {

class Sprite;

using SSDictionary = OrderedMap<std::string, std::string>;
using SSpriteAssetDictionary = OrderedMap<std::string, Asset<Sprite>>;
using STextAssetDictionary = OrderedMap<std::string, Asset<TextAsset>>;
using ITextAssetDictionary = OrderedMap<int, Asset<TextAsset>>;
using NNDictionary = OrderedMap<int, int>;
using NSDictionary = OrderedMap<int, std::string>;

}  // namespace shelvora
