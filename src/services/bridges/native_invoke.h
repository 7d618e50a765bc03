// What the bridges to the native SDKs have in common: their arguments, their settings and the objects that
// receive their answers.
#pragma once

#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "services/bridges/event_values.h"

namespace shelvora::NativeInvoke {

/// Creates the persistent, empty object "NativeInvoke".
void Initialize();

/// The values as one JSON object. Null when there are none to convert or, after a logged error, one cannot be.
NativeValue ConvertDictionaryToJsonObject(const std::optional<EventValues>& values);

/// A top-level object that lasts for the run. The native side addresses its messages to `name`.
Ref<Node> CreateHost(std::string name);

/// The packaged settings asset, never a downloaded copy. Without one, every setting is empty.
template <class Settings>
Settings LoadSettings(const std::string& name) {
  const Asset<TextAsset> asset = Resources::Load<TextAsset>(name);
  return asset ? FromJson<Settings>(asset->text, name) : Settings();
}

}  // namespace shelvora::NativeInvoke
