/*
 * Gives the bridges a JSON argument made from event values, and named scene objects that outlive a
 * change of scene.
 */
#include "services/bridges/native_invoke.h"

namespace shelvora::NativeInvoke {

void Initialize() { CreateHost("NativeInvoke"); }

NativeValue ConvertDictionaryToJsonObject(const std::optional<EventValues>& values) {
  if (!values) return {};
  try {
    JsonDocument document;
    // Made an object before the loop, so an empty map yields {} while an absent one yields null.
    document.Out().SetObject();
    for (const auto& [key, value] : *values) value.Write(document.Out().Member(key));
    return NativeJson{document.Dump()};
  } catch (const std::exception& error) {
    Log::Error(std::string("ThinkingAnalytics: unexpected exception: ") + error.what());
    return {};
  }
}

Ref<Node> CreateHost(std::string name) {
  const Ref<Node> host = Scene::Create(std::move(name));
  host->KeepAcrossScenes();
  return host;
}

}  // namespace shelvora::NativeInvoke
