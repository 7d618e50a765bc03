// A number that moves through a queue of segments, and reports itself in every frame.
//
//     "FillNumber": {"onValueChanged": "ShowScore", "OnFadeEnded": "Celebrate"}
#pragma once

#include <deque>

#include "engine/scene/event.h"

namespace shelvora {

struct FadeNumberModel {
  float Start = 0;
  float End = 0;
  float Duration = 0;
};

class FillNumber : public Component {
 public:
  using FadeValueEvent = Event<float>;

  void Fields(FieldList& fields) override;

  /// Appends a segment.
  void InitFade(float start, float end, float duration);
  void InitFadeList(std::span<const FadeNumberModel> fadeNumbers);
  void ClearModels();
  void Stop() { _isMoving = false; }
  void RePlay() { _isMoving = true; }

  /// How far the current segment has run. Throws std::out_of_range without one.
  float Ratio() const;
  void SetRatio(float ratio);
  /// 0 without a segment.
  float Value() const;

  FadeValueEvent& OnValueChanged() { return _onValueChanged; }
  /// After each segment, and from ClearModels.
  Event<> OnFadeEnded;

 private:
  void OnUpdate() override;

  FadeValueEvent _onValueChanged;
  bool _isMoving = true;
  float _timer = 0;
  std::deque<FadeNumberModel> _mModels;
};

}  // namespace shelvora
