// Reads the fields of one part of a model recipe, and says what is wrong with them.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bake/model/mesh.h"
#include "bake/recipe.h"

namespace shelvora::bake {

/// A point of a profile, an outline or a path.
struct Knot {
  glm::vec4 value;             ///< Numbers that the recipe leaves out are zero.
  std::optional<Color> color;  ///< The colour from this point on.
};

/// Every reader throws, naming the field, when the field is malformed or is missing and has no fallback.
class Part {
 public:
  /// `palette` maps colour names to "#RRGGBB". Both arguments must outlive the part.
  Part(const Json& fields, const Json& palette);

  bool Has(const std::string& key) const { return _fields.contains(key); }
  float Number(const std::string& key, std::optional<float> fallback = {});
  int Count(const std::string& key, int fallback, int least = 1);
  std::string Text(const std::string& key, const std::string& fallback);
  /// A list of `least` to `most` numbers, at most four, filled up with zeros.
  glm::vec4 Numbers(const std::string& key, size_t least, size_t most);
  /// Three numbers, or one that stands for all three.
  glm::vec3 Vector(const std::string& key, std::optional<glm::vec3> fallback = {});
  /// Points of two to four numbers, each perhaps followed by a colour.
  std::vector<Knot> Knots(const std::string& key, size_t least);
  /// One colour or a list of them.
  std::vector<Color> Colors(const std::string& key);
  std::vector<Part> Children(const std::string& key);

  /// Throws if there is a field that nothing has read, which is most likely misspelt.
  void RejectUnreadFields() const;

 private:
  const Json& Field(const std::string& key);
  Color ParseColor(const std::string& key, const Json& value) const;

  const Json& _fields;
  const Json& _palette;
  std::set<std::string> _read;
};

}  // namespace shelvora::bake
