// The bridge to the device's own helper code: its country, and quitting.
#pragma once

#include "framework/singleton.h"

namespace shelvora {

/// What each platform's helper does.
class IHelper {
 public:
  virtual ~IHelper() = default;

  virtual std::string GetCountryCode() = 0;
  virtual void Quit() = 0;
};

class AndroidAgent : public IHelper {
 public:
  std::string GetCountryCode() override;
  void Quit() override;
};

class Helper : public RootSingleton<Helper> {
 public:
  /// Makes the instance, on an object of its own, unless there is one.
  static void Init();
  static std::string GetCountryCode();
  /// Asks the system to end the game. Store what must last first.
  static void Quit();

  void Fields(FieldList& fields) override;

 private:
  void OnCreate() override;
  void CallBack(const std::string& /*param*/) {}
};

namespace NativePlatformMgr {

void Init();

}  // namespace NativePlatformMgr
}  // namespace shelvora
