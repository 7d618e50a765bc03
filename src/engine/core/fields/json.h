// Reading and writing JSON without the cost of including the library: a document and two cursors into it.
// fields.h builds the typed reader and writer on these.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace shelvora {

class Owner;

using Json = nlohmann::ordered_json;

/// Text that is not JSON, or JSON that is not what was expected. The message names the place.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A value being read. Each accessor throws JsonError when the value is of another kind. A cursor refers
/// to the cursor it came from, so do not keep it longer than that one.
class JsonIn {
 public:
  /// `place` starts every error message. `scope` is the object on whose behalf references are looked up.
  explicit JsonIn(const Json& value, std::string_view place = {}, Owner* scope = nullptr)
      : _value(&value), _key(place), _scope(scope) {}

  bool IsNull() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsArray() const;
  bool IsObject() const;

  bool Bool() const;
  std::int64_t Integer() const;
  double Number() const;
  const std::string& Text() const;

  /// The number of an array's items.
  std::size_t Size() const;
  JsonIn operator[](std::size_t index) const;
  /// An object's member; null when it has none of that name.
  JsonIn Member(std::string_view name) const;
  void ForEachMember(const std::function<void(const std::string& name, const JsonIn& value)>& visit) const;

  [[noreturn]] void Fail(std::string_view problem) const;
  const Json& Raw() const { return *_value; }
  Owner* Scope() const { return _scope; }

 private:
  JsonIn(const Json& value, const JsonIn& parent, std::string_view key, std::ptrdiff_t index)
      : _value(&value), _parent(&parent), _key(key), _index(index), _scope(parent._scope) {}
  std::string Place() const;

  const Json* _value;
  const JsonIn* _parent = nullptr;
  std::string_view _key;
  std::ptrdiff_t _index = -1;
  Owner* _scope;
};

/// A value being written; null until something is. Finish an item or member before starting the next.
class JsonOut {
 public:
  explicit JsonOut(Json& value) : _value(&value) {}

  void SetBool(bool value);
  void SetInteger(std::int64_t value);
  void SetNumber(double value);
  /// Writes the shortest decimal that reads back as this float: 0.1, not 0.10000000149.
  void SetNumber(float value);
  void SetText(std::string_view value);
  void SetArray();
  void SetObject();
  JsonOut Append();
  JsonOut Member(std::string_view name);
  Json& Raw() { return *_value; }

 private:
  Json* _value;
};

class JsonDocument {
 public:
  JsonDocument();
  /// Parses `text`, in which comments are allowed. `source` names it in the message of any JsonError.
  explicit JsonDocument(std::string_view text, std::string_view source = {});
  JsonDocument(JsonDocument&&) noexcept;
  JsonDocument& operator=(JsonDocument&&) noexcept;
  ~JsonDocument();

  JsonIn In() const { return JsonIn(*_root, _source); }
  JsonOut Out() { return JsonOut(*_root); }
  /// The compact text. Bytes that are not UTF-8 come out as replacement characters.
  std::string Dump() const;

 private:
  std::unique_ptr<Json> _root;
  std::string _source;
};

}  // namespace shelvora
