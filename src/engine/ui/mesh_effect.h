// Effects that change a graphic's mesh after it is built, in the order in which the object carries them.
//
//     "Shadow": {"effectColor": "#00000080", "effectDistance": [1, -1]}
//     "Outline": {"effectColor": "#00000080", "effectDistance": [1, -1]}
//
// A text looks better with its own outline and shadow than with these.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_mesh.h"

namespace shelvora {

class MeshEffect : public Component {
 public:
  /// Called only while the effect runs.
  virtual void ModifyMesh(UiMesh& mesh) = 0;

 protected:
  void MarkGraphicDirty() const;
  void OnEnable() override { MarkGraphicDirty(); }
  void OnDisable() override { MarkGraphicDirty(); }
};

/// A tinted copy behind the graphic, which fades with it.
class Shadow : public MeshEffect {
 public:
  void Fields(FieldList& fields) override;

  Color EffectColor() const { return _effectColor; }
  void SetEffectColor(Color color);
  Vec2 EffectDistance() const { return _effectDistance; }

  void ModifyMesh(UiMesh& mesh) override;

 private:
  virtual std::vector<Vec2> Offsets() const { return {_effectDistance}; }

  Color _effectColor{0, 0, 0, 0.5f};
  Vec2 _effectDistance{1, -1};
};

/// A shadow to every side.
class Outline : public Shadow {
 private:
  std::vector<Vec2> Offsets() const override;
};

}  // namespace shelvora
