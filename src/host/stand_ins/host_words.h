// The host's own words on its cards and banner, in the language of the desktop, as a phone's own sheets follow
// the phone's language and not the game's.
#pragma once

#include "engine/core/fields/fields.h"
#include "engine/scene/node.h"
#include "host/stand_ins/desktop_facts.h"

namespace shelvora::host {

/// Of the languages that the host speaks ("en", "zh", "es", "fr", "de", "pt"), the one for a locale; "en" for any
/// other.
std::string HostLanguageOf(const Locale& locale);

class HostWords {
 public:
  /// In the language of the environment's locale.
  HostWords() : HostWords(HostLanguageOf(PreferredLocale())) {}
  explicit HostWords(std::string language) : _language(std::move(language)) {}

  const std::string& Language() const { return _language; }
  /// An English text of the host's templates in this language; as it is where there is no translation.
  std::string Translate(const std::string& english) const;
  /// What the store's listing calls a product; empty for a product that it does not list.
  std::string ProductName(const std::string& productId) const;
  /// Translates every text below the object.
  void TranslateTree(const Node& root) const;

 private:
  using Table = OrderedMap<std::string, OrderedMap<std::string, std::string>>;

  /// The translations, or the listing, by English text or product id, then by language.
  static Table Load(const std::string& path);
  static std::string Lookup(const Table& table, const std::string& key, const std::string& language);

  std::string _language;
};

}  // namespace shelvora::host
