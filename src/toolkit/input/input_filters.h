// Components that keep unwanted text out of the input field beside them.
//
//     "InputDelEmoji": {}
//     "LimitStringLengthByByteCount": {"maxLen": 79}
#pragma once

#include "engine/ui/input/input_field.h"

namespace shelvora {

/// Drops emoji, dingbats, and private or unassigned characters as they are typed.
class InputDelEmoji : public Component {
 private:
  void OnCreate() override;
  void ShowValue();

  Ref<InputField> _inf;
};

/// Removes leading white space, and cuts the text to a weight of `maxLen`. A 7-bit character weighs 1, one beyond
/// the basic plane 4, and any other 2.
class LimitStringLengthByByteCount : public Component {
 public:
  void Fields(FieldList& fields) override;

 private:
  void OnCreate() override;
  void Limit(std::string text);

  int _maxLen = 79;
  Ref<InputField> _inf;
};

}  // namespace shelvora
