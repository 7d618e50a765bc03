/*
 * Switches between views, which are templates instantiated under MainRoot, with an optional 3D
 * companion under MainRoot3D. LoadScene checks the template, clears shared state, creates the new
 * view and fades the old one out; CompleteSwitch then runs the caller's callback and releases
 * unused resources. The current view is kept in file-level variables that the getters read.
 * Prepare loads a view's resources ahead of its switch.
 */
#include "framework/views/scene_mgr.h"

#include "engine/assets/asset_loader.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/events/event_mgr.h"
#include "framework/res_mgr.h"

namespace shelvora {
namespace {

constexpr float kCrossFadeSeconds = 0.2f;

std::optional<SceneInfo> sceneInfo;
std::optional<SceneInfo> sceneInfo3D;
Action onCompletedCallback;

// A function-local static exists from its first use, so AlsoPrepare also works while other files
// initialize their globals.
std::multimap<std::string, void (*)()>& Preparations() {
  static std::multimap<std::string, void (*)()> preparations;
  return preparations;
}

/// Those that show as the view starts: its hidden parts may never show.
void DrawPicturesSoon(const Node& root) {
  for (const Ref<MeshRenderer>& renderer : root.GetComponentsInChildren<MeshRenderer>()) {
    for (const Asset<Material>& material : renderer->SharedMaterials()) {
      if (material) DrawSoon(material->MainTexture(), /*onMesh=*/true);
    }
  }
  for (const Ref<Image>& image : root.GetComponentsInChildren<Image>()) {
    if (image->GetSprite()) DrawSoon(image->GetSprite()->GetTexture(), /*onMesh=*/false);
  }
}

SceneInfo Describe(const std::string& path, Ref<Node> scene) {
  SceneInfo described{.Path = path, .Scene = scene};
  described.Parse();
  return described;
}

// Called before anything is torn down, so a missing template leaves the current view in place.
void RequireTemplate(const std::string& path) {
  if (!ResMgr::Load<Template>(path)) throw ResourceError(ResMgr::kLoadResError + path);
}

void SetTakesInput(Ref<Node> view, bool takesInput) {
  const Ref<CanvasGroup> group = view->GetOrAddComponent<CanvasGroup>();
  group->SetInteractable(takesInput);
  group->SetBlocksRaycasts(takesInput);
}

void CompleteSwitch() {
  // The slot is emptied before the call, so a callback that loads another view can store its own.
  std::exchange(onCompletedCallback, {})();
  Resources::ReleaseUnused();
}

namespace SceneGradualChangeAnimation {

// Fades just the old view; the new one takes no input until the end. Without an old view the
// sequence is empty and there is no fade.
void Play(Ref<Node> oldScene, Ref<Node> newScene, Action callback) {
  const Sequence sequence = Tweens::NewSequence();
  if (oldScene) {
    SetTakesInput(oldScene, false);
    sequence.Append(Tweens::Fade(oldScene->GetComponent<CanvasGroup>(), 0, kCrossFadeSeconds));
  }
  SetTakesInput(newScene, false);
  sequence.OnComplete(Unowned([=] {
    if (oldScene) oldScene->Destroy();
    if (newScene) SetTakesInput(newScene, true);
    callback();
  }));
}

}  // namespace SceneGradualChangeAnimation
}  // namespace

void SceneMgr::SetBasicValues(Ref<Node> tfMainCanvas) {
  InitSceneSize(tfMainCanvas);
  // Needs the info that InitSceneSize has just filled. A 1080 x 2400 canvas with a 1080 x 1920
  // reference gives ratios 1 and 1.25, so scale is {1, 1.25, 1, 1.25}.
  const Vec2 ratio = Vec2(info.width, info.height) / info.canvasScaler->ReferenceResolution();
  scale = {ratio.x, ratio.y, std::min(ratio.x, ratio.y), std::max(ratio.x, ratio.y)};
}

void SceneMgr::InitSceneSize(Ref<Node> tfMainCanvas) {
  const Vec2 size = tfMainCanvas.As<RectNode>()->Size();
  info = {size.x, size.x / 2, size.y, size.y / 2, tfMainCanvas->GetComponent<CanvasScaler>()};
}

Ref<Node> SceneMgr::LoadScene(const std::string& path, Action callback) {
  RequireTemplate(path);
  if (sceneInfo3D && sceneInfo3D->Scene) sceneInfo3D->Scene->Destroy();
  sceneInfo3D.reset();
  onCompletedCallback = std::move(callback);
  // Comes before the new view is created, so that what the view registers then is kept.
  EventMgr::Clear();
  AssetLoader::ClearCache();
  AssetLoader::ReleaseDownloads();

  const Ref<Node> newScene = ResMgr::LoadRes<Node>(path, MainRoot);
  newScene->SetSiblingIndex(0);
  // Read before sceneInfo is replaced, or the new view would be taken for the old.
  const Ref<Node> oldScene = GetCurScene();
  sceneInfo = Describe(path, newScene);
  SceneGradualChangeAnimation::Play(oldScene, newScene, CompleteSwitch);
  return newScene;
}

void SceneMgr::LoadScene3D(const std::string& path, Action callback) {
  const std::string companion = path + "3D";
  RequireTemplate(companion);
  // The companion is made after this call, which destroys and resets the 3D view.
  LoadScene(path, std::move(callback));
  sceneInfo3D = Describe(path, ResMgr::LoadRes<Node>(companion, MainRoot3D));
}

// For "MainScene" it tries "MainScene" and "MainScene3D"; one that is missing is passed over.
void SceneMgr::Prepare(const std::string& path) {
  // The resources keep what they load until unused ones are released, which a switch does once it is over.
  for (const std::string& each : {path, path + "3D"}) {
    try {
      if (const Asset<Template> view = ResMgr::Load<Template>(each)) DrawPicturesSoon(view->Root());
    } catch (const std::exception&) {
      // Reported by the switch.
    }
  }
  const auto [first, last] = Preparations().equal_range(path);
  for (auto each = first; each != last; ++each) {
    try {
      each->second();
    } catch (const std::exception&) {
      // Met again, and reported, as the view starts.
    }
  }
}

bool SceneMgr::AlsoPrepare(std::string path, void (*prepare)()) {
  Preparations().emplace(std::move(path), prepare);
  return true;
}

bool SceneMgr::_JudgeInfo() { return sceneInfo.has_value(); }
std::string SceneMgr::GetCurSceneName() { return sceneInfo ? sceneInfo->Name : ""; }
Ref<Node> SceneMgr::GetCurScene() { return sceneInfo ? sceneInfo->Scene : nullptr; }
std::any SceneMgr::GetData() { return sceneInfo ? sceneInfo->Data : std::any(); }

// Data belongs to the current view: it is dropped when there is none, and the next LoadScene
// replaces it.
void SceneMgr::AddData(std::any data) {
  if (sceneInfo) sceneInfo->Data = std::move(data);
}

}  // namespace shelvora
