/*
 * Declines every request to schedule a notification with a picture, so that its caller falls back
 * to an ordinary one, and downloads a picture by polling one HTTP request from a routine.
 */
#include "services/notifications/ios_schedule_image_notification.h"

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "toolkit/util/m_util.h"

namespace shelvora::IosScheduleImageNotification {

bool TrySchedule(const std::string&, const std::string&, const std::string&, const std::string&, int, int, bool) {
  return false;
}

Routine PrepareImage(std::string imgUrl) {
  // An address that ends in "a/cat.png" is stored as "cat.png", so addresses with the same last
  // part share one file.
  const std::filesystem::path file = Application::DataFolder() / std::filesystem::path(imgUrl).filename();
  if (std::filesystem::exists(file)) co_return;

  const auto request = HttpRequest::Create({.url = imgUrl}, nullptr);
  request->Send();
  co_await Until([&] { return request->State() != HttpState::Running; });

  // A request can fail without a response; then only its own error message is left to log.
  const std::optional<HttpResponse>& response = request->Response();
  if (!request->Succeeded()) {
    const std::string error = response ? response->message : request->ErrorMessage();
    Log::Error("IosScheduleImageNotification Failed to download image: " + error);
    co_return;
  }
  MUtil::File::WriteFile(file, response->body);
  Log::Info("IosScheduleImageNotification PrepareImage succ: " + file.string());
}

}  // namespace shelvora::IosScheduleImageNotification
