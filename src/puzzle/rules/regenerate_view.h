// The row of bars that fill between the waves of a level.
#pragma once

#include "engine/scene/template.h"

namespace shelvora {

class Image;

class RegenerateView : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// Shows an empty bar for each wave after the first.
  void Init(int waveNumber);
  /// Pauses the level while the next bar fills. With no bar left, `completed` is called at once.
  void PlayLoadNextWaveAnim(Action completed);

 private:
  Ref<Node> _rootNode;
  Ref<Node> _spotObj;
  /// Its first child is the fill.
  Asset<Template> _progressTemplate;
  std::vector<Ref<Image>> _bars;
  std::vector<Ref<Node>> _barsObj;
  int _waveIndex = 0;
};

}  // namespace shelvora
