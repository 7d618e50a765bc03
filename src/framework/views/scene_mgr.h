// Switches between the game's scene views, such as "MainScene" and "GameScene". A view is an instance of a
// template; the engine's scene stays the same for the whole run.
#pragma once

#include <any>
#include <optional>

#include "engine/scene/component.h"

namespace shelvora {

class CanvasScaler;

struct SceneInfo {
  std::string Path;
  std::string Name;  ///< The last part of the path.
  Ref<Node> Scene;
  std::any Data;

  void Parse() { Name = Path.substr(Path.rfind('/') + 1); }
};

/// The main canvas's size and half size, in canvas units.
struct WindowInfo {
  float width = 0, widthH = 0, height = 0, heightH = 0;
  Ref<CanvasScaler> canvasScaler;
};

/// The main canvas's size over the reference resolution.
struct WindowScale {
  float x = 0, y = 0, min = 0, max = 0;
};

namespace SceneMgr {

// Start-up sets these, once.
inline Ref<Node> MainRoot, MainRoot3D, TopRoot3D, tfSecondCanvas;
inline WindowInfo info;
inline WindowScale scale;

/// Fills `info` and `scale`.
void SetBasicValues(Ref<Node> tfMainCanvas);
/// Fills `info`.
void InitSceneSize(Ref<Node> tfMainCanvas);

/// Clears the event bus and the asset cache, and places the new view beneath the old one, which fades away.
/// Then the new view takes input and `callback` runs, unless a later switch has replaced it. Throws, having
/// changed nothing, when the template is missing or broken.
Ref<Node> LoadScene(const std::string& path, Action callback = {});
/// The same, with the 3D companion at the path followed by "3D".
void LoadScene3D(const std::string& path, Action callback = {});
/// Reads the template of a view to come, and of its 3D companion if there is one, so that the switch to it finds them
/// read: a view's templates take milliseconds to read, which is better spent while the screen fades than in the frame
/// that shows the view. The pictures of their meshes, and those that the view's own preparations name, are brought
/// up in the frames of the fade too. A missing or broken template, or a preparation that fails, is left to the switch
/// and the view to report.
void Prepare(const std::string& path);
/// Has `prepare` run whenever the view at `path` is prepared: for what the view chooses as it starts, which its
/// templates cannot name. Called at static initialisation, as components are registered.
bool AlsoPrepare(std::string path, void (*prepare)());

bool _JudgeInfo();
/// Empty before the first switch.
std::string GetCurSceneName();
Ref<Node> GetCurScene();

/// Attaches a value to the current view, until the next switch.
void AddData(std::any data);
std::any GetData();

/// Throws when the data is no T.
template <class T>
std::optional<T> GetData() {
  const std::any data = GetData();
  return data.has_value() ? std::optional(std::any_cast<T>(data)) : std::nullopt;
}

}  // namespace SceneMgr
}  // namespace shelvora
