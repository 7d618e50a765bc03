// The content of a level: which models it has a pair of.
#pragma once

#include "data/config/rows.h"

namespace shelvora {

/// The counts follow from the level's number, so a level always has the same size. The models are drawn afresh.
class LevelData : public Owner {
 public:
  int Lv() const { return _lv; }
  /// A model id for each pair; an id may occur more than once.
  const std::vector<int>& Models() const { return _models; }
  int PairCount() const { return static_cast<int>(_models.size()); }
  /// The rows of Models(), less the ids that have none.
  const std::vector<cfgModel>& ModelConfigs() const { return _modelConfigs; }

  /// Throws LevelError when the row gives no goods.
  virtual void Init(int lv, const cfgLevelData& levelConfig) = 0;
  virtual void RestoreRecords() = 0;
  virtual void TempReduceModels() = 0;

  /// Each is null when there is no such row.
  static const cfgLevelData* GetLevelDataConfig(int id);
  static const cfgModelGroup* GetModelGroupConfig(int groupId);

  /// Empty for a group without a row.
  static std::vector<int> GetModelsByModelGroupConfig(int groupId);
  /// The models of `randomNumber` of the groups, drawn at random.
  static std::vector<int> GetModelsByModelGroupConfig(std::vector<int> groupIds, int randomNumber);
  /// Appends up to `noRepetitionNumber` ids drawn from `data`, then repeats them in turn to make up the larger number.
  static void AddFixedNumberModels(std::vector<int>& models, int number, int noRepetitionNumber, std::vector<int> data);
  /// Takes up to `number` ids off the end, where the repeats are, but leaves at least `keepNumber`.
  static void RemoveFixedNumberModels(std::vector<int>& models, int number, int keepNumber);
  static void AddModelConfigs(std::vector<cfgModel>& modelConfigs, const std::vector<int>& models);

 protected:
  static void AddModelsByLevelDataConfig(int lv, std::vector<int>& models, const cfgLevelData& data);

  int _lv = 0;
  std::vector<int> _models;
  std::vector<cfgModel> _modelConfigs;
};

class ShelvesLevel : public LevelData {
 public:
  void Init(int lv, const cfgLevelData& levelConfig) override;
  void RestoreRecords() override {}
  void TempReduceModels() override;
};

}  // namespace shelvora
