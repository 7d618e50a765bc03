// The drop-down list in which the player chooses the language.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class MButton;
class ScrollView;
struct ConfigurationData;

/// The cell needs a DataBase and the children "Value" and "Toggle"; the expand button a DataBase and the child "Icon".
class LanguageCtrl : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// Brings that cell to the top of the list.
  void SetScrollContentPosY(int index);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void AddCell(const ConfigurationData& language);
  void _ClickExpand(Ref<MButton> button);
  void _ClickCell(Ref<MButton> cell);

  Ref<ScrollView> _scroll;
  Ref<MButton> _cell, _expandBtn;
  /// The rows that show while the list is expanded.
  int _showNum = 5;

  float _cellHeight = 0;
  int _selectedIndex = 0;
  std::vector<Ref<Node>> _languageItems;
};

}  // namespace shelvora
