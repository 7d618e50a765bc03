// The fixture of the interface's tests: a canvas under a camera, on a screen of half the reference size.
#pragma once

#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "support/engine/engine_test.h"

namespace shelvora {

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "it is (" << arg.x << ", " << arg.y << ")";
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

class UiTest : public EngineTest {
 protected:
  UiTest() {
    Screen::Set({360, 640}, 96);
    stage = Spawn(R"({"children": [
        {"name": "Camera", "position": [3, 4, -10], "Camera": {"orthographic": true, "orthographicSize": 6.4}},
        {"name": "Front", "size": [720, 1280], "Canvas": {"camera": "Camera", "sortingOrder": 1}, "CanvasScaler": {}},
        {"name": "Main", "size": [720, 1280], "Canvas": {"camera": "Camera"}, "CanvasScaler": {}}]})");
    canvas = stage->Find("Main").As<RectNode>();
  }

  Ref<RectNode> Add(std::string_view json) { return Spawn(json, canvas).As<RectNode>(); }

  /// The pixel of a point given in canvas units from the canvas's centre.
  static Vec2 PixelAt(Vec2 point) { return Vec2(180, 320) + point / 2.f; }

  void Finger(TouchPhase phase, Vec2 point, int id = 0) {
    Input::QueueTouch(id, phase, PixelAt(point));
    Step();
  }

  void Tap(Vec2 point) {
    Finger(TouchPhase::Began, point);
    Finger(TouchPhase::Ended, point);
  }

  DrawList Drawn() const {
    DrawList list;
    canvas->GetComponent<Canvas>()->DrawOverlay(list);
    return list;
  }

  Ref<Node> stage;
  Ref<RectNode> canvas;
};

}  // namespace shelvora
