/*
 * Turns a template file into a dormant tree of objects that can be cloned into the scene. The JSON
 * is expanded first: theme values are filled in, included files are read, and changes are laid
 * over them by key and by child name. The Loader then builds the objects and attaches their
 * components, and reads the component fields in a second pass, when every object that a reference
 * may name exists. Instantiate copies the finished tree, which itself stays outside the scene.
 */
#include "engine/scene/template.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cctype>

#include "engine/scene/rect_node.h"
#include "engine/scene/scene.h"

namespace shelvora {
namespace {

constexpr std::string_view kExtension = ".template.json";
constexpr int kMostNestedIncludes = 16;

// The upper-case first letter alone tells a component from an object's own keys.
bool IsComponentKey(const std::string& key) { return !key.empty() && std::isupper(static_cast<unsigned char>(key[0])); }

struct Theme {
  JsonDocument values;

  static Asset<Theme> Load(const std::string& path) {
    const Asset<TextAsset> text = TextAsset::Load(path);
    return text ? std::make_shared<Theme>(JsonDocument(text->text, path)) : nullptr;
  }
};

// Replaces in place each string that is "$" and a name starting with a letter; "$5" stays text.
// The theme value may be of any JSON type and is not searched for further names.
void ApplyTheme(Json& value, const std::string& file) {
  if (value.is_structured()) {
    for (Json& item : value) ApplyTheme(item, file);
  } else if (value.is_string()) {
    const std::string text = value;
    if (text.size() < 2 || text[0] != '$' || !std::isalpha(static_cast<unsigned char>(text[1]))) return;
    const Asset<Theme> theme = Resources::Load<Theme>("Theme");
    if (!theme || !theme->values.In().Raw().contains(text.substr(1)))
      throw ResourceError(file, "no theme value " + text);
    value = theme->values.In().Raw()[text.substr(1)];
  }
}

Json ReadExpanded(const std::filesystem::path& file, int depth);

// Lays `changes` over `object`, whose includes are expanded already, and expands those of `changes`.
void Merge(Json& object, const JsonIn& changes, int depth) {
  // The included object replaces all that was inherited here, so it must come before the other
  // changes are laid over it.
  if (const JsonIn include = changes.Member("include"); !include.IsNull()) {
    const auto file = Resources::Find(include.Text(), {kExtension});
    if (!file) include.Fail("no such template: " + include.Text());
    // Depth counts files, not children: the top file is 0, and an include in a file at depth 16
    // fails. This is what ends a cycle.
    if (depth >= kMostNestedIncludes) include.Fail("templates include each other without end");
    object = ReadExpanded(*file, depth + 1);
  }
  changes.ForEachMember([&](const std::string& key, const JsonIn& value) {
    if (key == "include") return;
    if (value.IsNull()) {
      // A null takes an inherited key away, be it a component or all the children.
      object.erase(key);
    } else if (IsComponentKey(key) && value.IsObject() && object[key].is_object()) {
      // Fields that are not mentioned keep their inherited values. The update is shallow, so a
      // field that is itself an object is replaced whole.
      object[key].update(value.Raw());
    } else if (key != "children") {
      object[key] = value.Raw();
    }
  });

  const JsonIn changedChildren = changes.Member("children");
  if (changedChildren.IsNull()) return;
  Json children = object.value("children", Json::array());
  // Only inherited children are matched by name, so two new ones may share a name. A count is kept
  // because emplace_back can invalidate iterators.
  const auto inherited = static_cast<std::ptrdiff_t>(children.size());
  for (std::size_t i = 0; i < changedChildren.Size(); ++i) {
    const JsonIn change = changedChildren[i];
    const auto same = std::find_if(children.begin(), children.begin() + inherited, [&](const Json& child) {
      return child.value("name", Json()) == change.Member("name").Raw();
    });
    // A new child is merged into an empty object, not just appended, so that its own includes are
    // expanded too.
    Merge(same != children.begin() + inherited ? *same : children.emplace_back(Json::object()), change, depth);
  }
  object["children"] = std::move(children);
}

Json ReadExpanded(const std::filesystem::path& file, int depth) {
  JsonDocument document(ReadWholeFile(file), file.string());
  // Done for each file before merging, so an include path may be a theme value and an error names
  // the file that holds it.
  ApplyTheme(document.Out().Raw(), file.string());
  Json object = Json::object();
  Merge(object, document.In(), depth);
  return object;
}

// [min x, min y, max x, max y].
Vec4 ReadAnchors(const JsonIn& in) {
  static const std::unordered_map<std::string_view, Vec4> kNamed = {
      {"center", {.5, .5, .5, .5}},   {"left", {0, .5, 0, .5}},         {"right", {1, .5, 1, .5}},
      {"top", {.5, 1, .5, 1}},        {"bottom", {.5, 0, .5, 0}},       {"top-left", {0, 1, 0, 1}},
      {"top-right", {1, 1, 1, 1}},    {"bottom-left", {0, 0, 0, 0}},    {"bottom-right", {1, 0, 1, 0}},
      {"stretch", {0, 0, 1, 1}},      {"stretch-x", {0, .5, 1, .5}},    {"stretch-y", {.5, 0, .5, 1}},
      {"stretch-top", {0, 1, 1, 1}},  {"stretch-bottom", {0, 0, 1, 0}}, {"stretch-left", {0, 0, 0, 1}},
      {"stretch-right", {1, 0, 1, 1}}};
  Vec4 anchors = kNamed.at("center");
  if (!in.IsText()) {
    ReadValue(anchors, in);
  } else if (const auto named = kNamed.find(in.Text()); named != kNamed.end()) {
    anchors = named->second;
  } else {
    in.Fail("unknown anchor \"" + in.Text() + "\"");
  }
  return anchors;
}

// The keys of an object that are no components.
struct ObjectKeys {
  std::string name;
  bool active = true;
  bool remove = false;
  int layer = 0;
  Vec3 position{0}, rotation{0}, scale{1};
  // Optional, because the mere presence of one of these makes the object a RectNode.
  std::optional<Vec2> pivot, size;
  std::optional<Vec4> margins;

  void Fields(FieldList& fields) {
    ADD_FIELDS(fields, name, active, remove, layer, position, rotation, scale, pivot, size, margins);
  }
};

// Margins are ordered like anchors and override size and position, but only on an axis where the
// anchors are apart. Margins of 10 and 30 with pivot 0.5 give a size delta of -40 and a position
// of 10 - 20 = -10. In a parent 200 wide that is a width of 160, from 10 to 170.
void PlaceRect(RectNode& rect, const ObjectKeys& keys, Vec4 anchors) {
  const Vec2 pivot = keys.pivot.value_or(Vec2(0.5f));
  Vec2 size = keys.size.value_or(Vec2(0)), position = keys.position;
  for (int axis = 0; axis < 2 && keys.margins; ++axis) {
    if (anchors[axis] == anchors[axis + 2]) continue;
    const float before = (*keys.margins)[axis], after = (*keys.margins)[axis + 2];
    size[axis] = -(before + after);
    position[axis] = before + size[axis] * pivot[axis];
  }
  rect.SetAnchors({anchors[0], anchors[1]}, {anchors[2], anchors[3]});
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
}

}  // namespace

struct Template::Loader {
  struct PendingFields {
    Component* component;
    const Json* values;
    std::string key;
  };

  std::string file;
  // Points into the JSON given to Build, which must stay alive and unchanged until ReadFields is
  // done.
  std::vector<PendingFields> pending;

  // Makes the objects and their components. Fields wait until all exist, since they may refer to any.
  std::unique_ptr<Node> Build(const Json& object, const Node* parent, const std::string& parentPath) {
    const Json name = object.value("name", Json());
    const std::string path = parentPath + (name.is_string() ? name.get<std::string>() : "?");
    const std::string place = fmt::format("{}: {}", file, path);
    const JsonIn in(object, place);
    // Starts from the parent's layer, which holds unless the object names its own.
    ObjectKeys keys{.layer = parent ? parent->Layer() : 0};
    const FieldList known = FieldsOf(keys);
    known.Read(in);
    // Lets an including file drop an inherited child by name. The parent skips the null, and the
    // child's own children are never built.
    if (keys.remove) return nullptr;
    if (keys.layer < 0 || keys.layer > 31) in.Member("layer").Fail("expected 0 to 31");

    const bool isRect =
        dynamic_cast<const RectNode*>(parent) || object.contains("anchor") || keys.pivot || keys.size || keys.margins;
    std::unique_ptr<Node> node = isRect ? std::make_unique<RectNode>(keys.name) : std::make_unique<Node>(keys.name);
    node->SetActive(keys.active);
    node->SetLayer(keys.layer);
    // For a RectNode this also sets z, which PlaceRect leaves alone. Its size is settled only when
    // it gets its parent.
    node->SetLocalPosition(keys.position);
    node->SetLocalEulerAngles(keys.rotation);
    node->SetLocalScale(keys.scale);
    if (isRect) PlaceRect(static_cast<RectNode&>(*node), keys, ReadAnchors(in.Member("anchor")));

    in.ForEachMember([&](const std::string& key, const JsonIn& value) {
      if (IsComponentKey(key)) {
        AddComponent(*node, key, value);
      } else if (key != "children" && key != "anchor" &&
                 !std::ranges::count(known.All(), key, &FieldList::Field::name)) {
        // A misspelled key is an error instead of being ignored. "include" never gets this far,
        // since Merge leaves it out.
        value.Fail("no such key");
      }
    });
    if (const auto children = object.find("children"); children != object.end()) {
      for (const Json& child : *children) {
        if (auto built = Build(child, node.get(), path + "/")) node->Adopt(std::move(built));
      }
    }
    return node;
  }

  void AddComponent(Node& node, const std::string& key, const JsonIn& values) {
    // What follows "#" only keeps JSON keys apart, so "Label" and "Label#2" are two components of
    // one kind.
    std::unique_ptr<Component> component = MakeComponent(key.substr(0, key.find('#')));
    if (!component) values.Fail("no such component");
    pending.push_back({component.get(), &values.Raw(), key});
    node.Attach(std::move(component));
  }

  void ReadFields() const {
    for (const auto& [component, values, key] : pending) {
      // The path is asked for only now, when the object hangs in the whole tree.
      const std::string place = fmt::format("{}: {}: {}", file, component->Object()->Path(), key);
      FieldsOf(*component).Read(JsonIn(*values, place, component->Object().Get()));
    }
  }
};

Asset<Template> Template::Load(const std::string& path) {
  const auto file = Resources::Find(path, {kExtension});
  if (!file) return nullptr;
  Json object = ReadExpanded(*file, 0);
  // Has no effect if the file gives a name. Otherwise "Menus/Shop" becomes "Shop", and a path
  // without a slash is used whole.
  object.emplace("name", path.substr(path.rfind('/') + 1));

  Loader loader{file->string()};
  auto loaded = std::make_shared<Template>();
  loaded->_root = loader.Build(object, nullptr, "");
  if (!loaded->_root) throw ResourceError(*file, "the root object is removed");
  // Must follow the whole Build, and run while `object` still exists.
  loader.ReadFields();
  return loaded;
}

Ref<Node> Template::Instantiate(Ref<Node> parent) const { return Scene::Clone(*_root, parent); }

}  // namespace shelvora
