// The base of the components that follow the language.
#pragma once

#include "data/language/language_manager.h"

namespace shelvora {

class LanguageBase : public Component {
 public:
  void Fields(FieldList& fields) override;

  const std::string& Key() const { return _key; }
  /// Does not refresh; SetContents does.
  void SetKey(std::string key) { _key = std::move(key); }
  void SetContents(std::string key);

  /// Makes `func` run on every change of language, in place of the component's own refresh.
  void SetEventFunc(LanguageManager::EventFunc func);
  void RemoveFunc();
  /// Runs now what a change of language would.
  void ExecuteEventFunc() const { _funcEvent(); }

  /// Applies the current language.
  virtual void OnSet() = 0;

 protected:
  void OnCreate() override;
  void OnTeardown() override { RemoveFunc(); }

 private:
  std::string _language;
  std::string _key;
  bool _bAwake = true;  // refreshes and subscribes when created
  LanguageManager::EventFunc _funcEvent;
};

}  // namespace shelvora
