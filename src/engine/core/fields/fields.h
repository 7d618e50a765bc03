// One field list for each type, which serves templates, cloning, JSON tables and saved records.
//
//     struct cfgModel {
//       int Id = 0;
//       std::string Prefab;
//       void Fields(FieldList& fields) { ADD_FIELDS(fields, Id, Prefab); }
//     };
//     auto models = FromJson<OrderedMap<int, cfgModel>>(text, "Json/cfgModel");  // {"101": {"Id": 101, ...}}
//
// A field's type needs a Codec. There are codecs here for numbers, texts, enumerations, vectors, colours,
// optionals, lists, maps and types with a field list; resources.h and node.h add assets and references.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <unordered_map>

#include "engine/core/callback.h"
#include "engine/core/fields/enum_names.h"
#include "engine/core/fields/json.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"

/// Adds members under their own names, less a leading underscore.
#define ADD_FIELDS(fields, ...) (fields).AddEach(#__VA_ARGS__, __VA_ARGS__)
/// Lets templates bind events to this method, under its own name.
#define ADD_HANDLER(fields, method) (fields).AddHandler(#method, this, &std::remove_cvref_t<decltype(*this)>::method)

namespace shelvora {

/// From each object of a cloned tree to its copy.
using CloneMap = std::unordered_map<const Owner*, Owner*>;

/// How values of T are read, and optionally written and cloned:
///     static void Read(T&, const JsonIn&);
///     static void Write(const T&, JsonOut);
///     static void Remap(T&, const CloneMap&);  // points the references in a copy at the copied objects
template <class T>
struct Codec;

/// A null empties an optional and leaves any other value as it is.
template <class T>
void ReadValue(T& value, const JsonIn& in) {
  if (!in.IsNull()) {
    Codec<T>::Read(value, in);
  } else if constexpr (requires { value.reset(); }) {
    value.reset();
  }
}

template <class T>
void WriteValue(const T& value, [[maybe_unused]] JsonOut out) {
  if constexpr (requires { Codec<T>::Write(value, out); }) Codec<T>::Write(value, out);
}

template <class T>
void RemapValue(T& value, const CloneMap& copies) {
  if constexpr (requires { Codec<T>::Remap(value, copies); }) Codec<T>::Remap(value, copies);
}

/// The named members of one object, and the methods that its templates may name.
class FieldList {
 public:
  /// What can be done with a value whose type is no longer known.
  struct Operations {
    void (*read)(void* value, const JsonIn& in);
    void (*write)(const void* value, JsonOut out);
    void (*assign)(void* value, const void* source);
    void (*remap)(void* value, const CloneMap& copies);
  };

  struct Field {
    std::string_view name;
    void* value;
    const Operations* operations;
  };

  struct Handler {
    AnyCallback call;
    /// Reads a value for the handler's parameter; null unless it has exactly one.
    std::any (*readArgument)(const JsonIn& in) = nullptr;
  };

  /// Handlers are looked up far more rarely than fields, so a list keeps only the one it is asked for.
  explicit FieldList(std::string_view wantedHandler = {}) : _wantedHandler(wantedHandler) {}

  /// `name` must outlive the list.
  template <class T>
  void Add(std::string_view name, T& value) {
    static constexpr Operations kOperations{
        [](void* target, const JsonIn& in) { ReadValue(*static_cast<T*>(target), in); },
        [](const void* source, JsonOut out) { WriteValue(*static_cast<const T*>(source), out); },
        [](void* target, const void* source) { *static_cast<T*>(target) = *static_cast<const T*>(source); },
        [](void* target, const CloneMap& copies) { RemapValue(*static_cast<T*>(target), copies); }};
    _fields.push_back({name, &value, &kOperations});
  }

  template <class... T>
  void AddEach(std::string_view names, T&... values) {
    (Add(WithoutUnderscore(TakeName(names)), values), ...);
  }

  template <class T, class Class, class R, class... Args>
  void AddHandler(std::string_view name, T* object, R (Class::*method)(Args...)) {
    if (name != _wantedHandler) return;
    _handler = Handler{Bind(object, method)};
    if constexpr (sizeof...(Args) == 1 && (kIsPlainArgument<std::decay_t<Args>> && ...)) {
      _handler->readArgument = [](const JsonIn& in) -> std::any {
        std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>> value{};
        ReadValue(value, in);
        return value;
      };
    }
  }

  const std::vector<Field>& All() const { return _fields; }
  const std::optional<Handler>& WantedHandler() const { return _handler; }

  /// Reads the members of an object into the fields of the same name, whatever the letter case. A member
  /// without a field is ignored in data, and is an error in a template (when `in` has a scope).
  void Read(const JsonIn& in) const;
  void Write(JsonOut out) const;
  /// Copies every field from the list of another object of the same type.
  void Assign(const FieldList& source) const;
  void Remap(const CloneMap& copies) const;

 private:
  template <class T>
  static constexpr bool kIsPlainArgument = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;

  static std::string_view WithoutUnderscore(std::string_view name) { return name.substr(name.starts_with('_')); }

  std::vector<Field> _fields;
  std::string_view _wantedHandler;
  std::optional<Handler> _handler;
};

template <class T>
concept HasFields = requires(T& value, FieldList& fields) {
  value.Fields(fields);
};

template <HasFields T>
FieldList FieldsOf(T& value) {
  FieldList fields;
  value.Fields(fields);
  return fields;
}

/// Reads a JSON text as a T. Throws JsonError, whose message starts with `source`.
template <class T>
T FromJson(std::string_view text, std::string_view source = {}) {
  T value{};
  ReadValue(value, JsonDocument(text, source).In());
  return value;
}

/// The compact JSON text of a value. Enumerations are numbers, but names where they are a map's keys.
template <class T>
std::string ToJson(const T& value) {
  JsonDocument document;
  Codec<T>::Write(value, document.Out());
  return document.Dump();
}

template <HasFields T>
struct Codec<T> {
  static void Read(T& value, const JsonIn& in) { FieldsOf(value).Read(in); }
  static void Write(const T& value, JsonOut out) { FieldsOf(const_cast<T&>(value)).Write(out); }
  static void Remap(T& value, const CloneMap& copies) { FieldsOf(value).Remap(copies); }
};

template <>
struct Codec<bool> {
  static void Read(bool& value, const JsonIn& in) { value = in.Bool(); }
  static void Write(bool value, JsonOut out) { out.SetBool(value); }
};

template <std::integral T>
struct Codec<T> {
  static void Read(T& value, const JsonIn& in) {
    if (!std::in_range<T>(in.Integer())) in.Fail("the number is out of range");
    value = static_cast<T>(in.Integer());
  }
  static void Write(T value, JsonOut out) { out.SetInteger(value); }
};

template <std::floating_point T>
struct Codec<T> {
  static void Read(T& value, const JsonIn& in) {
    if (std::abs(in.Number()) > std::numeric_limits<T>::max()) in.Fail("the number is out of range");
    value = static_cast<T>(in.Number());
  }
  static void Write(T value, JsonOut out) { out.SetNumber(value); }
};

template <>
struct Codec<std::string> {
  static void Read(std::string& value, const JsonIn& in) { value = in.Text(); }
  static void Write(const std::string& value, JsonOut out) { out.SetText(value); }
};

/// Read from its number or its name.
template <NamedEnum T>
struct Codec<T> {
  static void Read(T& value, const JsonIn& in) {
    if (in.IsNumber()) {
      int number = 0;
      Codec<int>::Read(number, in);
      value = static_cast<T>(number);
    } else if (const std::optional<T> named = ParseEnum<T>(in.Text())) {
      value = *named;
    } else {
      in.Fail("unknown name \"" + in.Text() + "\"");
    }
  }
  static void Write(T value, JsonOut out) { out.SetInteger(static_cast<int>(value)); }
};

namespace detail {

void ReadVector(std::span<float> coordinates, const JsonIn& in);
void WriteVector(std::span<const float> coordinates, JsonOut out);
std::optional<int> ParseIntegerKey(std::string_view key);

}  // namespace detail

/// Read from [x, y, z], {"x": x, "y": y, "z": z} or one number for all; what is left out stays as it is.
template <glm::length_t kLength>
struct Codec<glm::vec<kLength, float>> {
  static void Read(glm::vec<kLength, float>& value, const JsonIn& in) { detail::ReadVector({&value.x, kLength}, in); }
  static void Write(const glm::vec<kLength, float>& value, JsonOut out) {
    detail::WriteVector({&value.x, kLength}, out);
  }
};

/// The colour of "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);

/// Read from "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
template <>
struct Codec<Color> {
  static void Read(Color& value, const JsonIn& in);
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const JsonIn& in) { ReadValue(value.emplace(), in); }
  static void Write(const std::optional<T>& value, JsonOut out) {
    if (value) WriteValue(*value, out);
  }
  static void Remap(std::optional<T>& value, const CloneMap& copies) {
    if (value) RemapValue(*value, copies);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& list, const JsonIn& in) {
    list = std::vector<T>(in.Size());
    for (std::size_t i = 0; i < list.size(); ++i) ReadValue(list[i], in[i]);
  }
  static void Write(const std::vector<T>& list, JsonOut out) {
    out.SetArray();
    for (const T& item : list) WriteValue(item, out.Append());
  }
  static void Remap(std::vector<T>& list, const CloneMap& copies) {
    for (T& item : list) RemapValue(item, copies);
  }
};

/// An object. Keys are texts, integers in decimal, or enumeration values by name.
template <class Key, class T>
struct Codec<OrderedMap<Key, T>> {
  static void Read(OrderedMap<Key, T>& map, const JsonIn& in) {
    map.clear();
    in.ForEachMember([&](const std::string& key, const JsonIn& value) { ReadValue(map[ParseKey(key, value)], value); });
  }
  static void Write(const OrderedMap<Key, T>& map, JsonOut out) {
    out.SetObject();
    for (const auto& [key, value] : map) WriteValue(value, out.Member(KeyText(key)));
  }
  static void Remap(OrderedMap<Key, T>& map, const CloneMap& copies) {
    for (auto entry = map.begin(); entry != map.end(); ++entry) RemapValue(entry.value(), copies);
  }

  static std::string KeyText(const Key& key) {
    if constexpr (NamedEnum<Key>) {
      return EnumName(key);
    } else if constexpr (std::integral<Key>) {
      return std::to_string(key);
    } else {
      return key;
    }
  }

  static Key ParseKey(const std::string& text, const JsonIn& place) {
    if constexpr (std::same_as<Key, std::string>) {
      return text;
    } else {
      if constexpr (NamedEnum<Key>) {
        if (const std::optional<Key> named = ParseEnum<Key>(text)) return *named;
      }
      const std::optional<int> number = detail::ParseIntegerKey(text);
      if (!number) place.Fail("not a valid key");
      return static_cast<Key>(*number);
    }
  }
};

}  // namespace shelvora
