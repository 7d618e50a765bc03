/*
 * Turns a request into a list of model ids, has the goods created asynchronously, and drops them
 * into the level when they arrive. Use gives each request an id and raises the remaining number;
 * Deliver accepts the goods only while that id is pending, and Effect then places them. Goods
 * whose request has been forgotten are destroyed.
 */
#include "level/functions/fill_control.h"

#include "engine/core/random.h"
#include "puzzle/content/level_data.h"
#include "puzzle/game_mgr.h"
#include "puzzle/goods/config.h"
#include "puzzle/goods/element_create_control.h"
#include "puzzle/shelves_game.h"

namespace shelvora {
namespace {

constexpr float kLeastDropHeight = 4;
constexpr std::size_t kRowLength = 3;  // a model group, the least and the most

std::vector<int> DrawModels(const IntGrid& rows) {
  std::vector<int> models;
  for (const std::vector<int>& row : rows) {
    // One short row voids the whole request, whereas a row whose group has no models is merely
    // skipped.
    if (row.size() < kRowLength) return {};
    const std::vector<int> group = LevelData::GetModelsByModelGroupConfig(row[0]);
    if (group.empty()) continue;
    // The upper bound is exclusive, hence the + 1: a row with 2 and 4 draws 2, 3 or 4 models. Each
    // draw is independent, so a model can come up more than once.
    const int count = Random::Range(row[1], row[2] + 1);
    for (int i = 0; i < count; ++i) models.push_back(group[Random::Range(0, static_cast<int>(group.size()))]);
  }
  return models;
}

std::vector<int> RequestedModels(const FunctionArgs& param) {
  if (const auto rows = SingleArg<IntGrid>(param)) return DrawModels(*rows);
  return SingleArg<std::vector<int>>(param).value_or(std::vector<int>());
}

}  // namespace

bool FillControl::Use(const FunctionArgs& param) {
  const std::vector<int> models = RequestedModels(param);
  if (models.empty()) return false;

  const Ref<Game> game = GameMgr::I()->Game();
  // _id only grows, and Init does not reset it, so a late delivery cannot pass for a newer
  // request.
  _ids.push_back(++_id);
  // Counted at once, so that the level cannot be won while they are on their way.
  game->ElementsData().ModifyRemainingNumber(static_cast<int>(models.size()) * Config::MergeCountNeed);
  // Goods that arrive after this function's level has ended must still be freed.
  const auto arrive = Unowned([self = Ref(this), id = _id](ElementList elements) {
    if (self && self->Deliver(id, elements)) return;
    for (const Ref<Element>& element : elements) element->Destroy();
  });
  game->CreateControl()->RealAsyCreate(models, arrive);
  return true;
}

bool FillControl::Deliver(int id, const ElementList& elements) {
  // Erasing the id both checks that the request is pending and keeps it from being delivered
  // twice.
  if (std::erase(_ids, id) == 0) return false;
  // Use has already counted these goods, so counting them here would leave a remainder that could
  // never be cleared.
  GameMgr::I()->Game()->ElementsData().AddDisplayedElements(elements, /*isNew=*/true, /*isIncreaseRemaining=*/false);
  Effect(elements);
  return true;
}

void ShelvesFillControl::Effect(const ElementList& elements) {
  const Ref<ShelvesGame> game = GameMgr::I()->Game().As<ShelvesGame>();
  for (const Ref<Element>& element : elements) {
    element->SetActive(true);
    // Each good gets its own position and angle, so the goods do not all drop from one spot.
    element->SetPosition(game->GetPositionLimitMinY(kLeastDropHeight), /*isLocal=*/true);
    element->SetAngle(ShelvesGame::GetRandomAngle());
  }
}

}  // namespace shelvora
