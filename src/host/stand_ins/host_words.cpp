/*
 * Translates the host's texts through two JSON tables, one keyed by English text and one by
 * product id, each with its texts by language. Lookup gives an empty string for whatever it does
 * not find, and each caller chooses its own fallback.
 */
#include "host/stand_ins/host_words.h"

#include <map>

#include "engine/assets/resources.h"
#include "engine/ui/text/text.h"

namespace shelvora::host {

std::string HostLanguageOf(const Locale& locale) {
  using enum SystemLanguage;
  static const std::map<SystemLanguage, std::string> kSpoken{
      {English, "en"}, {Chinese, "zh"}, {ChineseSimplified, "zh"}, {Spanish, "es"},
      {French, "fr"},  {German, "de"},  {Portuguese, "pt"}};
  const auto found = kSpoken.find(LanguageOf(locale));
  // A Japanese locale, for example, is known to LanguageOf but is not in this table, and so gets
  // "en".
  return found == kSpoken.end() ? "en" : found->second;
}

std::string HostWords::Translate(const std::string& english) const {
  const std::string translated = Lookup(Load("Host/Words"), english, _language);
  // The key is itself the English text, so it can stand in for a translation that is not there.
  return translated.empty() ? english : translated;
}

std::string HostWords::ProductName(const std::string& productId) const {
  const Table listing = Load("Host/StoreListing");
  const std::string name = Lookup(listing, productId, _language);
  // A product id is no text for the player, so the fallback is the English listing, which may be
  // empty too.
  return name.empty() ? Lookup(listing, productId, "en") : name;
}

void HostWords::TranslateTree(const Node& root) const {
  // Inactive nodes are included because cards keep parts hidden until later, as a timed card does
  // with what it shows at the end.
  for (const Ref<Text>& text : root.GetComponentsInChildren<Text>(Inactive::Include)) {
    text->SetContent(Translate(text->Content()));
  }
}

HostWords::Table HostWords::Load(const std::string& path) {
  const Asset<TextAsset> file = Resources::Load<TextAsset>(path);
  if (!file) throw ResourceError(path, "no such table");
  return FromJson<Table>(file->text, path);
}

std::string HostWords::Lookup(const Table& table, const std::string& key, const std::string& language) {
  const auto entry = table.find(key);
  if (entry == table.end()) return {};
  const auto text = entry->second.find(language);
  // An entry with an empty text looks the same to the callers as no entry, so it falls back as
  // well.
  return text == entry->second.end() ? std::string() : text->second;
}

}  // namespace shelvora::host
