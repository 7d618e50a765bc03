/*
 * Finds the persistent node by name and creates it when there is none yet.
 */
#include "framework/singleton.h"

namespace shelvora {

Ref<Node> SingletonRoot() {
  constexpr const char* kRootName = "SingletonRoot";
  Ref<Node> root = Scene::Find(kRootName);
  if (!root) {
    root = Scene::Create(kRootName);
    root->KeepAcrossScenes();
  }
  return root;
}

}  // namespace shelvora
