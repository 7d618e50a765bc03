// Grows an element with the window, once, when it is created.
//
//     "WidgetBase": {"kScaleRule": "Uniform", "kScaleMode": "ScaleMax", "kSizeMode": "None"}
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

/// Which of the ratios of SceneMgr::scale is taken.
enum class EnumMode { None, ScaleX, ScaleY, ScaleMin, ScaleMax };
ENUM_NAMES(EnumMode, None, ScaleX, ScaleY, ScaleMin, ScaleMax)

/// Whether the ratio of one axis is applied to the other too.
enum class EnumRule { Uniform, NotUniform };
ENUM_NAMES(EnumRule, Uniform, NotUniform)

class WidgetBase : public Component {
 public:
  void Fields(FieldList& fields) override;

 private:
  void OnCreate() override;
  Vec2 RatioOf(EnumMode mode) const;

  EnumRule _kScaleRule = EnumRule::Uniform;
  EnumMode _kScaleMode = EnumMode::None;
  EnumMode _kSizeMode = EnumMode::None;
};

}  // namespace shelvora
