// The bridge to the social SDK: its app events and its login.
#pragma once

#include "engine/scene/component.h"
#include "services/bridges/event_values.h"

namespace shelvora {

struct FBUserInfo {
  std::string Name;
  std::string Status;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, Name, Status); }
};

/// The component receives the native side's messages.
class FacebookSDK : public Component {
 public:
  static void Initialize();

  static void LogAppEvent(const std::string& eventName);
  static void LogAppEvent(const std::string& eventName, const std::optional<EventValues>& properties);
  static void LogAppEvent(const std::string& eventName, double valueToSum,
                          const std::optional<EventValues>& properties);

  /// Each callback replaces the one before it, and stays for later answers.
  static void Login(Callback<void(const std::string& channel)> callfunc);
  static void getUserInfo(Callback<void(const FBUserInfo&)> callfunc);
  static std::string GetUserID();
  static void AutoLogin();
  static void Logout();

  void Fields(FieldList& fields) override;

 private:
  void OnComplateLogin(const std::string& channel);
  void OnGetUserInfo(const std::string& userInfo);
};

}  // namespace shelvora
