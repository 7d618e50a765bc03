// The languages, the texts of the current one, and the event of its change.
#pragma once

#include "engine/scene/template.h"

namespace shelvora {

/// One language of "Json/Other/Languages/LanguageConfig".
struct ConfigurationData {
  int index = 0;         ///< The first with 0 serves a device whose language is not there.
  std::string name;      ///< That of its table, and as the device names the language.
  std::string describe;  ///< Its label in the settings.

  void Fields(FieldList& fields) { ADD_FIELDS(fields, index, name, describe); }
};

enum class LanguageDataType { Word, Picture, Template };

struct LanguageData {
  std::string value;
};

class LanguageManager {
 public:
  using EventFunc = Action;

  /// The preference key of the player's choice. Whoever lets the player choose stores it.
  static constexpr const char* LanguageIdentify = "LanguageIdentify";

  /// At its first use it takes the player's choice, or else the device's language.
  static LanguageManager& Instance();

  const std::string& Language() const { return _curLanguage; }
  /// Loads the language, or English for an unknown name, has Lang follow it and raises the event. Does nothing for
  /// the current one.
  void SetLanguage(const std::string& name);

  /// Handlers run in the order in which they were added.
  void AddEventHandler(EventFunc handler);
  /// Removes the last one that is equal.
  void RemoveEventHandler(const EventFunc& handler);

  /// The key's text in the current language; nothing when it has none.
  std::optional<std::string> GetLanguageDataByKey(const std::string& key) const;
  /// The key's text, or else the key itself, as every text on the screen shows it.
  std::string TextOrKey(const std::string& key) const { return GetLanguageDataByKey(key).value_or(key); }
  /// The template under "Language/Prefab/" that the key's text names, or null.
  Asset<Template> GetTemplate(const std::string& key) const;
  std::vector<std::string> GetLanguageDataKeys() const;

  /// By name, in the order of the file.
  const OrderedMap<std::string, ConfigurationData>& Cfgs() const { return _cfgs; }
  std::vector<std::string> GetLanguagesName() const;
  std::vector<std::string> GetLanguagesDescribe() const;
  /// "en" when no language has the index.
  std::string GetLanguageName(int index) const;
  /// Whether the language is named "en"; the one named "English" is not.
  bool IsEnglish() const;

  /// Starts afresh, as at the first use. The handlers are forgotten.
  void Clear();

 private:
  LanguageManager();

  std::string _curLanguage;
  OrderedMap<std::string, ConfigurationData> _cfgs;
  OrderedMap<std::string, std::string> _languagesData;
  std::vector<EventFunc> _handlers;
};

}  // namespace shelvora
