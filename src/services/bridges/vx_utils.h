// Receives the player's answer to the system's request for permission to track.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

struct VxUtilsDelegate {
  Callback<void(const std::string& answer)> OnATTTrackDelegate;
};

class VxUtils : public Component {
 public:
  static void Initialize();
  static inline VxUtilsDelegate Delegate;

  void Fields(FieldList& fields) override;

 private:
  void TrackATT(const std::string& answer);
};

}  // namespace shelvora
