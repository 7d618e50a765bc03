/*
 * Picks groups of matching goods, holds them still, and lets a magnet pull them in before they are
 * removed from the game. Use starts a chain of callbacks: the magnet's entry runs Pull, the last
 * flight starts the magnet's exit, and the exit runs _Completed. _isExecuting is set for the whole
 * chain, so a second Use is refused until it ends. Outside that chain, the magnet's animation
 * follows the game status.
 */
#include "level/functions/destroy_control.h"

#include "framework/events/event_keys.h"
#include "framework/events/event_mgr.h"
#include "level/functions/function_views.h"
#include "puzzle/game.h"
#include "puzzle/game_mgr.h"
#include "puzzle/goods/config.h"
#include "toolkit/collections/list_extend.h"

namespace shelvora {
namespace {

constexpr float kPullSeconds = 0.2f;
constexpr float kSecondsBetweenGoods = 0.05f;

}  // namespace

DestroyControl::DestroyControl() { EventMgr::On(events::GameStatusChange, Bind(this, &DestroyControl::_ChangeStatus)); }

void DestroyControl::Destroy() { EventMgr::Off(events::GameStatusChange, Bind(this, &DestroyControl::_ChangeStatus)); }

void DestroyControl::Init(const FunctionArgs& param) {
  const auto magnetView = SingleArg<Ref<MagnetView>>(param);
  // Tests both that a view was passed and that the reference is not null. Without a view, Use
  // refuses and status changes are ignored.
  if (!magnetView || !*magnetView) return;
  _magnetView = *magnetView;
  _magnetView->Init();
  _isExecuting = false;
}

// None leaves the animation as it is; each other status except Playing pauses it.
void DestroyControl::_ChangeStatus(GameStatus status) {
  if (!_magnetView || status == GameStatus::None) return;
  if (status == GameStatus::Playing) {
    _magnetView->Play();
  } else {
    _magnetView->Pause();
  }
}

bool DestroyControl::Use(const FunctionArgs& param) {
  if (_isExecuting || !_magnetView || param.size() != 3) return false;
  const auto* pairs = std::any_cast<int>(&param[0]);
  const auto* completed = std::any_cast<Action>(&param[1]);
  const auto* isAsync = std::any_cast<bool>(&param[2]);
  if (!pairs || !completed || !isAsync) return false;

  _targets = _GetDestroyTargets(*pairs);
  if (_targets.empty()) {
    (*completed)();
    return false;
  }
  _isExecuting = true;
  _completed = *completed;
  // The goods are locked and frozen while the magnet appears, so that they are still in place when
  // Pull begins.
  for (const Ref<Element>& target : _targets) {
    target->ModifyLockStatus(true);
    target->Freeze(RigidbodyConstraints::FreezeAll);
  }
  _magnetView->StartAnim(Bind(this, [this, interval = *isAsync ? kSecondsBetweenGoods : 0] { Pull(interval); }));
  return true;
}

ElementList DestroyControl::_GetDestroyTargets(int pairs) {
  const auto& displayed = GameMgr::I()->Game()->ElementsData().DisplayedElementsId();
  std::vector<int> modelIds;
  for (const auto& [modelId, goods] : displayed) modelIds.push_back(modelId);

  ElementList targets;
  while (!modelIds.empty() && std::ssize(targets) < pairs * Config::MergeCountNeed) {
    // Each model id is taken out of the list as it is tried, so no model is used twice and the
    // loop ends even when there are too few goods. The result may then hold fewer groups than
    // asked for.
    ElementList goods = displayed.at(ListExtend::PopR(modelIds));
    std::erase_if(goods, [](const Ref<Element>& good) { return !good->IsAvailable(); });
    // Models with too few available goods are passed over, so the targets are always whole groups.
    if (std::ssize(goods) < Config::MergeCountNeed) continue;
    targets.insert(targets.end(), goods.begin(), goods.begin() + Config::MergeCountNeed);
  }
  return targets;
}

void DestroyControl::Pull(float interval) {
  Tween lastFlight;
  float delay = 0;
  for (const Ref<Element>& target : _targets) {
    target->ModifyParent(_magnetView->ParentNode(), true);
    lastFlight = target->MoveToPosition(_magnetView->TargetNode()->Position(), kPullSeconds, false);
    lastFlight.SetEase(Ease::Linear).SetDelay(delay);
    // With an interval of 0.05 and four goods the delays are 0, 0.05, 0.1 and 0.15, so the last
    // one lands after 0.35 seconds. With 0 they all fly together.
    delay += interval;
  }
  // No good starts later than the last one and all fly equally long, so its landing stands for
  // all.
  lastFlight.OnComplete(Bind(this, [this] { _magnetView->EndAnim(Bind(this, &DestroyControl::_Completed)); }));
}

void DestroyControl::_Completed() {
  _isExecuting = false;
  // The state is reset before the caller's Action runs, so that the Action may call Use again.
  const ElementList targets = std::exchange(_targets, {});
  GameMgr::I()->Game()->RemoveElements(targets);
  // They go to no shelf, so nothing else would ever free them.
  for (const Ref<Element>& target : targets) target->Destroy();
  std::exchange(_completed, nullptr)();
}

}  // namespace shelvora
