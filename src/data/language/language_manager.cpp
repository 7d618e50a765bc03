/*
 * Loads the list of languages and the texts of the current one, and tells the rest of the program
 * when it changes. The first call of Instance chooses a language and passes it to SetLanguage,
 * which loads the texts, moves Lang along and lastly runs the handlers, so a handler already reads
 * the new texts. Pictures and templates go through the same texts, which then hold asset names.
 */
#include "data/language/language_manager.h"

#include <algorithm>

#include "data/center/storage/prefs_operator.h"
#include "data/language/lang.h"
#include "engine/device/device.h"
#include "framework/res_mgr.h"

namespace shelvora {
namespace {

constexpr const char* kFallbackLanguage = "English";
constexpr const char* kEnglishCode = "en";

template <class Table>
Table LoadTable(const std::string& name) {
  // A table that cannot be loaded counts as empty, so its keys are simply not found.
  return ResMgr::LoadJson<Table>("Json/Other/Languages/" + name).value_or(Table());
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement is never scanned again.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string ChooseLanguage(const std::vector<ConfigurationData>& languages) {
  std::string chosen = PrefsOperator::GetString(LanguageManager::LanguageIdentify);
  // Returned without a check against the list, because SetLanguage falls back for unknown names.
  if (!chosen.empty()) return chosen;

  auto language = std::ranges::find(languages, EnumName(Device::Facts().language), &ConfigurationData::name);
  if (language == languages.end()) language = std::ranges::find(languages, 0, &ConfigurationData::index);
  return language == languages.end() ? kFallbackLanguage : language->name;
}

}  // namespace

LanguageManager& LanguageManager::Instance() {
  static LanguageManager instance;
  return instance;
}

LanguageManager::LanguageManager() {
  const auto languages = LoadTable<std::vector<ConfigurationData>>("LanguageConfig");
  for (const ConfigurationData& language : languages) _cfgs[language.name] = language;
  // Runs while Instance is still creating its static object, so nothing reached from here may call
  // Instance. No handlers exist yet.
  SetLanguage(ChooseLanguage(languages));
}

void LanguageManager::SetLanguage(const std::string& name) {
  // The test for empty lets the very first call through, even with an empty name, so that some
  // language is loaded.
  if (!_curLanguage.empty() && _curLanguage == name) return;
  const std::string language = _cfgs.contains(name) ? name : kFallbackLanguage;
  _languagesData = LoadTable<OrderedMap<std::string, std::string>>(language);
  _curLanguage = language;
  // So that the texts which carry their own translations, such as the reminders, speak it too.
  Lang::SetL(ParseEnum<SystemLanguage>(language).value_or(SystemLanguage::English));

  const std::vector<EventFunc> handlers = _handlers;  // a handler may add and remove others
  for (const EventFunc& handler : handlers) handler();
}

void LanguageManager::AddEventHandler(EventFunc handler) { _handlers.push_back(std::move(handler)); }

void LanguageManager::RemoveEventHandler(const EventFunc& handler) {
  const auto last = std::find(_handlers.rbegin(), _handlers.rend(), handler);
  // A reverse iterator's base lies one past its element, hence the step back.
  if (last != _handlers.rend()) _handlers.erase(std::prev(last.base()));
}

std::optional<std::string> LanguageManager::GetLanguageDataByKey(const std::string& key) const {
  const auto entry = _languagesData.find(key);
  if (entry == _languagesData.end()) return std::nullopt;
  std::string text = entry->second;
  // The table may spell these characters out as a backslash and letters; they become a real
  // ideographic space and line break here.
  ReplaceAll(text, "\\u3000", "\u3000");
  ReplaceAll(text, "\\n", "\n");
  return text;
}

Asset<Template> LanguageManager::GetTemplate(const std::string& key) const {
  const std::optional<std::string> name = GetLanguageDataByKey(key);
  return name ? Resources::Load<Template>("Language/Prefab/" + *name) : nullptr;
}

std::vector<std::string> LanguageManager::GetLanguageDataKeys() const {
  std::vector<std::string> keys;
  for (const auto& [key, text] : _languagesData) keys.push_back(key);
  return keys;
}

std::vector<std::string> LanguageManager::GetLanguagesName() const {
  std::vector<std::string> names;
  for (const auto& [name, language] : _cfgs) names.push_back(name);
  return names;
}

std::vector<std::string> LanguageManager::GetLanguagesDescribe() const {
  std::vector<std::string> labels;
  for (const auto& [name, language] : _cfgs) labels.push_back(language.describe);
  return labels;
}

std::string LanguageManager::GetLanguageName(int index) const {
  for (const auto& [name, language] : _cfgs) {
    if (language.index == index) return name;
  }
  return kEnglishCode;
}

bool LanguageManager::IsEnglish() const { return _curLanguage == kEnglishCode; }

// The temporary runs the whole constructor, including the call to Lang::SetL, before it replaces
// this object's state.
void LanguageManager::Clear() { *this = LanguageManager(); }

}  // namespace shelvora
