/*
 * Wraps a skeleton graphic with chained play calls and completion callbacks. OnCreate subscribes
 * to the graphic's start and completion events, which keep the playing name current and fire the
 * listeners. Play and Add work on track 0, while the frame methods take a track index.
 */
#include "toolkit/animation/skeleton_ui_control.h"

#include "engine/scene/rect_node.h"
#include "engine/scene/scene.h"
#include "framework/res_mgr.h"

namespace shelvora {
namespace {

constexpr float kFramesPerSecond = 30;

}  // namespace

REGISTER_COMPONENT(SkeletonUIControl);

Ref<SkeletonUIControl> SkeletonUIControl::Create(const std::string& path) {
  const Asset<SkeletonData> data = ResMgr::Load<SkeletonData>(path);
  if (!data) return nullptr;
  // Names the object after the last part of the path: "ui/Hero" gives "Hero". Without a slash,
  // rfind gives npos, which wraps to 0 when 1 is added, so the whole path is kept.
  const Ref<RectNode> object = Scene::Create<RectNode>(path.substr(path.rfind('/') + 1));
  // The graphic must be there before the control, whose OnCreate looks it up to subscribe.
  object->AddComponent<SkeletonGraphic>()->SetData(data);
  return object->AddComponent<SkeletonUIControl>();
}

void SkeletonUIControl::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _skeleton, bDestroy);
}

void SkeletonUIControl::OnCreate() {
  Skeleton()->onStart.Add(Bind(this, &SkeletonUIControl::OnAnimationStart));
  Skeleton()->onComplete.Add(Bind(this, &SkeletonUIControl::OnAnimationComplete));
}

SkeletonUIControl& SkeletonUIControl::Play(const std::string& sName, bool loop, Listener onceCallBack) {
  Object()->SetActive(true);
  Skeleton()->SetAnimation(0, sName, loop);
  // Undoes the zero speed that FrameStart sets.
  Speed(1);
  _funcCompleteOnce = std::move(onceCallBack);
  return *this;
}

SkeletonUIControl& SkeletonUIControl::Play(const std::string& sName, Listener onceCallBack) {
  return Play(sName, false, std::move(onceCallBack));
}

SkeletonUIControl& SkeletonUIControl::Add(const std::string& sName, bool loop, float delay) {
  Skeleton()->AddAnimation(0, sName, loop, delay);
  return *this;
}

void SkeletonUIControl::PlayFrame(const std::string& sName, bool loop, float frames, int trackIndex) {
  Skeleton()->SetAnimation(trackIndex, sName, loop);
  // Frame 45 becomes 1.5 seconds.
  Skeleton()->Current(trackIndex)->time = frames / kFramesPerSecond;
}

void SkeletonUIControl::FrameStart(int trackIndex) {
  // The time scale belongs to the whole graphic, so other tracks stop too until Speed or Play sets
  // it again.
  Speed(0);
  SetFrame(0, trackIndex);
}

void SkeletonUIControl::SetFrame(float percent, int trackIndex) {
  // At 0.25 an animation of 2 seconds goes to 0.5; an empty track is left alone.
  if (TrackEntry* entry = Skeleton()->Current(trackIndex)) entry->time = entry->duration * percent;
}

void SkeletonUIControl::Mix(const std::string& beforeName, const std::string& afterName, float time) {
  Skeleton()->Data()->SetMix(beforeName, afterName, time);
}

void SkeletonUIControl::OnAnimationComplete(std::string name) {
  std::exchange(_funcCompleteOnce, nullptr)(name);  // cleared first, so that it can set its successor
  _funcComplete(name);
  // Comes last, so both listeners run before the object is destroyed.
  if (bDestroy) Object()->Destroy();
}

}  // namespace shelvora
