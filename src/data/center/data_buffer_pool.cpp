/*
 * Applies queued changes to a data object by way of JSON. A key is taken apart into a path and
 * perhaps a list element, the object is written out as JSON, and the value is set there and read
 * back. Save does this key by key, with callbacks before, between and after.
 */
#include "data/center/data_buffer_pool.h"

#include <nlohmann/json.hpp>

#include "toolkit/math/saturating.h"
#include "toolkit/text/string_extend.h"

namespace shelvora {
namespace {

constexpr std::string_view kElementMark = ".|";
constexpr std::string_view kIntegerList = "List<int>-";

/// A key taken apart.
struct Address {
  explicit Address(const std::string& key)
      : path(key.substr(0, key.find(kElementMark))), names(StringExtend::Split(path, '.')) {
    // The path is shorter than the key only if the mark was found: "scores.|List<int>-2" gives the
    // path "scores" and the element "List<int>-2".
    if (path.size() < key.size()) element = key.substr(path.size() + kElementMark.size());
  }

  /// The object that holds the last field.
  Json& Holder(Json& root) const {
    Json* object = &root;
    for (std::size_t i = 0; i + 1 < names.size(); ++i) object = &object->at(names[i]);
    return *object;
  }
  Json& Field(Json& root) const { return Holder(root).at(names.back()); }
  /// The field, or its element.
  Json& Value(Json& root) const {
    if (!element) return Field(root);
    return Field(root).at(static_cast<std::size_t>(StringExtend::ParseInt(element->substr(element->find('-') + 1))));
  }

  // Must stay declared before `names`, which is split from it during initialisation.
  std::string path;
  std::vector<std::string> names;
  std::optional<std::string> element;
};

}  // namespace

void DataBufferPool::ModifyInt(const std::string& key, int amount, const std::optional<std::string>& alias) {
  Json root = RootAsJson();
  // A pending change counts as the present value: adding 2 and then 3 to a field of 10 leaves 15
  // pending, not 13.
  const std::string present = _changes.contains(key) ? _changes.at(key).value.text : Address(key).Value(root).dump();
  Add(key, SaturatingAdd(FromJson<int>(present, key), amount), alias);
}

void DataBufferPool::Save() {
  if (_changes.empty()) return;
  if (!callback_add || !callback_send) throw std::logic_error(_name + " is saved before its callbacks are set");
  callback_init();
  const auto changes = _changes;  // a callback may add to them
  for (const auto& [key, change] : changes) {
    Apply(key, change);
    change.applied();
  }
  Clear();
  callback_send();
}

void DataBufferPool::Apply(const std::string& key, const Change& change) const {
  const Address address(key);
  Json root = RootAsJson();
  // An element needs the integer list's prefix, a plain key an existing last field. Otherwise
  // `callback_add` is not called, though Save still runs the change's `applied`.
  const bool applies = address.element ? address.element->starts_with(kIntegerList)
                                       : address.Holder(root).contains(address.names.back());
  if (!applies) return;

  WriteValue(change.value, JsonOut(address.Value(root)));
  // Only the top-level field is read back: for "stats.wins" that is all of "stats", its other
  // members unchanged.
  const Json changedField = Json::object({{address.names.front(), root.at(address.names.front())}});
  _root.Read(JsonIn(changedField, _name));
  callback_add(address.path, {address.Field(root).dump()}, change.alias, change.value);
}

Json DataBufferPool::RootAsJson() const {
  Json root;
  _root.Write(JsonOut(root));
  return root;
}

}  // namespace shelvora
