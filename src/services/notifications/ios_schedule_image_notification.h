// The entry for notifications with a picture, which only the other mobile platform has.
#pragma once

#include <string>

#include "engine/scene/routine.h"

namespace shelvora::IosScheduleImageNotification {

/// Whether it has scheduled the notification. On this platform it never does.
bool TrySchedule(const std::string& instanceId, const std::string& title, const std::string& body,
                 const std::string& imgUrl, int hour, int minute, bool isRepeat);

/// Downloads the picture into the data folder, under the address's file name, unless it is there already.
Routine PrepareImage(std::string imgUrl);

}  // namespace shelvora::IosScheduleImageNotification
