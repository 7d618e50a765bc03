// One step of a tutorial script. A script is a JSON array of them in "Json/Tutorials/"; the handlers of
// TutorialsView say what each type of step reads.
#pragma once

#include "engine/core/fields/fields.h"

namespace shelvora {

struct TutorialHint {
  std::string text;  ///< A language key.
  float offy = 0;    ///< From the target.

  void Fields(FieldList& fields) { ADD_FIELDS(fields, text, offy); }
};

struct TutorialHand {
  std::string play;  ///< The clip's name after "figer-". Without one there is no hand.
  std::optional<float> delay;
  float offx = 0;
  float offy = 0;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, play, delay, offx, offy); }
};

/// A member of which only the presence counts.
struct AnyValue {};

template <>
struct Codec<AnyValue> {
  static void Read(AnyValue&, const JsonIn&) {}
};

struct TutorialStep {
  std::string type;
  std::string target;
  std::string parent;
  int index = 0;  ///< Counts from 1.
  std::string name;
  std::optional<bool> show;
  std::optional<bool> alpha;
  std::optional<AnyValue> white;
  float time = 0;
  std::string condition;
  /// Step numbers, which count from 1.
  std::optional<std::vector<int>> selects;
  std::optional<TutorialHint> hint;
  TutorialHand hand;

  void Fields(FieldList& fields) {
    ADD_FIELDS(fields, type, target, parent, index, name, show, alpha, white, time, condition, selects, hint, hand);
  }
};

}  // namespace shelvora
