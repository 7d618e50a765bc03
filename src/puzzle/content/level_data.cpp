/*
 * Draws a level's models from its table row. ShelvesLevel::Init collects ids in `_models`, and
 * TempReduceModels then rebuilds `_modelConfigs` from them. Only the counts come from a generator
 * seeded with the level's number.
 */
#include "puzzle/content/level_data.h"

#include "data/config/config_manager.h"
#include "puzzle/content/level_error.h"
#include "toolkit/collections/list_extend.h"
#include "toolkit/math/fixed_random.h"

namespace shelvora {

const cfgLevelData* LevelData::GetLevelDataConfig(int id) {
  const auto row = std::ranges::find(ConfigManager::cfgLevelData, id, &cfgLevelData::Id);
  return row == ConfigManager::cfgLevelData.end() ? nullptr : &*row;
}

const cfgModelGroup* LevelData::GetModelGroupConfig(int groupId) {
  return ConfigManager::cfgModelGroup.contains(groupId) ? &ConfigManager::cfgModelGroup.at(groupId) : nullptr;
}

std::vector<int> LevelData::GetModelsByModelGroupConfig(int groupId) {
  const cfgModelGroup* group = GetModelGroupConfig(groupId);
  return group ? group->Models : std::vector<int>();
}

// `groupIds` is a copy, so popping from it leaves the table's row whole. Drawing ends early when
// the groups run out.
std::vector<int> LevelData::GetModelsByModelGroupConfig(std::vector<int> groupIds, int randomNumber) {
  std::vector<int> models;
  for (int drawn = 0; drawn < randomNumber && !groupIds.empty(); ++drawn) {
    std::ranges::copy(GetModelsByModelGroupConfig(ListExtend::PopR(groupIds)), std::back_inserter(models));
  }
  return models;
}

void LevelData::AddFixedNumberModels(std::vector<int>& models, int number, int noRepetitionNumber,
                                     std::vector<int> data) {
  std::vector<int> picks;
  while (std::ssize(picks) < noRepetitionNumber && !data.empty()) picks.push_back(ListExtend::PopR(data));
  // Also keeps the modulo below from dividing by zero.
  if (picks.empty()) return;
  // With `number` 7 and picks a, b, c this appends a b c a b c a.
  for (int i = 0; i < std::max(number, noRepetitionNumber); ++i) models.push_back(picks[i % picks.size()]);
}

void LevelData::RemoveFixedNumberModels(std::vector<int>& models, int number, int keepNumber) {
  // A negative `keepNumber` counts as zero, or pop_back could run on an empty list.
  for (; number > 0 && std::ssize(models) > std::max(keepNumber, 0); --number) models.pop_back();
}

void LevelData::AddModelConfigs(std::vector<cfgModel>& modelConfigs, const std::vector<int>& models) {
  for (const int id : models) {
    if (ConfigManager::cfgModel.contains(id)) modelConfigs.push_back(ConfigManager::cfgModel.at(id));
  }
}

void LevelData::AddModelsByLevelDataConfig(int lv, std::vector<int>& models, const cfgLevelData& data) {
  FixedRandom counts(lv);
  const auto drawCount = [&](const std::vector<int>& range) {
    if (range.size() < 2) throw LevelError("cfgLevelData", data.Id);
    // The table's upper bound is inclusive and Range's is not, hence the + 1: {2, 4} can give 2, 3
    // or 4.
    return counts.Range(range[0], range[1] + 1);
  };
  // Both counts come from one generator in sequence, so swapping the two draws would change the
  // size of existing levels.
  const int groupCount = drawCount(data.RandomModelGroupNumberRange);
  const std::vector<int> candidates = GetModelsByModelGroupConfig(data.RandomModelGroups, groupCount);
  const int number = drawCount(data.RandomModelNumberRange);
  // The fraction is cut off: a share of 0.25 of 10 gives 2 distinct ids. A result of 0 adds no
  // models at all, and Init then throws.
  const int distinct = static_cast<int>(data.ModelNoRepetitionKRange * static_cast<float>(number));
  AddFixedNumberModels(models, number, distinct, candidates);
}

void ShelvesLevel::Init(int lv, const cfgLevelData& levelConfig) {
  _lv = lv;
  _models.clear();
  AddModelsByLevelDataConfig(lv, _models, levelConfig);
  TempReduceModels();
  // Tests the rows rather than the ids, so a level whose ids all lack a row is refused too.
  if (_modelConfigs.empty()) throw LevelError("cfgLevelData", levelConfig.Id);
}

void ShelvesLevel::TempReduceModels() {
  _modelConfigs.clear();
  AddModelConfigs(_modelConfigs, _models);
}

}  // namespace shelvora
