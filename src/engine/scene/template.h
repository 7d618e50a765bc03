// Templates: trees of scene objects, written as JSON in "<path>.template.json".
//
//     {"name": "PauseDialog", "anchor": "stretch", "PauseDialog": {"root": "Frame"}, "children": [
//       {"name": "Frame", "include": "Ui/Widgets/DialogFrame", "size": [560, 640], "children": [
//         {"name": "ClickHome", "include": "Ui/Widgets/Button", "position": [0, -200],
//          "MButton": {"onClick": "ClickHome"}}]}]}
//
// A key that starts with a capital letter adds that component and sets its fields; "Shadow#2" adds a second
// of a kind. The other keys describe the object:
//
//     name, active, layer (else the parent's), position, rotation, scale, children
//     include    starts from another template. Components merge field by field and children by name; a null
//                removes a component, and "remove": true a child.
//
// An object is a RectNode if its parent is one or it has any of these keys. Its position is then the anchored one.
//
//     anchor     "center" (the default), "left", "right", "top", "bottom", "top-left", "top-right", "bottom-left",
//                "bottom-right"; "stretch", "stretch-x", "stretch-y", "stretch-top", "stretch-bottom",
//                "stretch-left", "stretch-right"; or [min x, min y, max x, max y]
//     pivot      [0.5, 0.5] unless given
//     size       the size delta
//     margins    [left, bottom, right, top]: sets size and position along the axes that stretch
//
// A text "$name" stands for that value of the table "Theme". References are explained at ResolveReference, and
// the binding of events at Binding.
#pragma once

#include "engine/assets/resources.h"
#include "engine/scene/component.h"

namespace shelvora {

class Template {
 public:
  /// Throws, naming the file, the object and the field, when the template is not sound.
  static Asset<Template> Load(const std::string& path);

  /// The dormant tree that instances are cloned from.
  const Node& Root() const { return *_root; }
  /// A new instance, named like the template's root, as the last child of `parent` or at the top level.
  Ref<Node> Instantiate(Ref<Node> parent = nullptr) const;

 private:
  struct Loader;

  std::unique_ptr<Node> _root;
};

}  // namespace shelvora
