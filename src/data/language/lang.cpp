/*
 * Keeps one current language and answers lookups in it: texts by number, texts that carry their
 * own translations, pictures and skeleton templates. Text lookups try the names from TextLanguages
 * in turn, while pictures and skeletons try the folder of TableLanguage and then the English one.
 * Each LangTag joins langTags on its first frame and leaves at teardown; SetL stores the new
 * language and then walks that list, so tags already on screen follow the change.
 */
#include "data/language/lang.h"

#include "data/config/config_manager.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text/text.h"
#include "toolkit/text/string_extend.h"

namespace shelvora {
namespace {

/// An entry's texts by the name of their language.
using Entry = OrderedMap<std::string, std::string>;

constexpr const char* kDefaultLanguage = "English";
constexpr const char* kChinese = "Chinese";

// Unknown means that none has been set: LangString is then empty, and Get switches to English.
SystemLanguage current = SystemLanguage::Unknown;
std::vector<Ref<LangTag>> langTags;

/// The name of the folders and of the table's member for the current language.
std::string TableLanguage() { return Lang::IsNowChinese() ? kChinese : Lang::LangString(); }

/// The names under which a text may hold the current language, best first, and English last.
std::vector<std::string> TextLanguages() {
  // ChineseSimplified gives "ChineseSimplified", "Chinese", "English"; English gives one name,
  // since repeats are dropped; Unknown gives just "English", since empty names are dropped.
  std::vector<std::string> names;
  for (std::string name : {Lang::LangString(), TableLanguage(), std::string(kDefaultLanguage)}) {
    if (!name.empty() && std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
  }
  return names;
}

OrderedMap<int, Entry> LoadTable() {
  OrderedMap<int, Entry> table;
  for (const Entry& entry : ConfigManager::LoadTableJson<std::vector<Entry>>("Json/cf_lang")) {
    // A row is read as strings throughout, so its number is parsed from the "id" member, which
    // stays in the entry beside the texts. For a repeated id the later row wins.
    table[StringExtend::ParseInt(entry.at("id"))] = entry;
  }
  return table;
}

// In "English=Hello|German=Hallo" the language "German" yields "Hallo". Both separators are
// reserved, so a translation cannot contain them. An item without "=" is passed over.
std::optional<std::string> FindItem(const std::string& items, const std::string& language) {
  for (const std::string& item : StringExtend::Split(items, '|')) {
    const std::vector<std::string> pieces = StringExtend::Split(item, '=');
    if (!language.empty() && pieces.size() > 1 && pieces[0] == language) return pieces[1];
  }
  return std::nullopt;
}

Asset<Template> LoadSkeleton(const std::string& language, const std::string& fileName) {
  Asset<Template> skeleton = Resources::Load<Template>("_LangSkeletons/" + language + "/" + fileName);
  if (!skeleton) Log::Error("Lang GetLangSkeleton is null," + fileName + "," + language);
  return skeleton;
}

void Localise(const Ref<Text>& text, int id) {
  if (!text) return Log::Error("LangTag myText is null");
  text->SetContent(Lang::Get(id));
}

void Localise(const Ref<Image>& image) {
  if (!image) return Log::Error("LangTag image is null");
  if (!image->GetSprite()) return;
  // The name of the picture now shown is the lookup key. A null result leaves that picture in
  // place.
  if (const auto sprite = Lang::GetLangImage<Sprite>(image->GetSprite()->Name())) image->SetSprite(sprite);
}

void Localise(const Ref<RawImage>& image) {
  if (!image) return Log::Error("LangTag rawImage is null");
  if (!image->GetTexture()) return;
  if (const auto texture = Lang::GetLangImage<Texture>(image->GetTexture()->Name())) image->SetTexture(texture);
}

}  // namespace

namespace Lang {

SystemLanguage L() { return current; }

void SetL(SystemLanguage language) {
  if (language == current) return;
  // Must precede the refresh, because the tags read the language back through Lang.
  current = language;
  UpdateLangItem();
}

std::string LangString() { return current == SystemLanguage::Unknown ? "" : ConvertEnumToString(current); }

bool IsNowChinese() {
  return current == SystemLanguage::Chinese || current == SystemLanguage::ChineseSimplified ||
         current == SystemLanguage::ChineseTraditional;
}

std::string Get(int id) {
  // Loaded once, at the first call, and kept for the rest of the run.
  static const OrderedMap<int, Entry> table = LoadTable();
  if (!table.contains(id)) return "CFG NO ID:" + std::to_string(id);

  // This refreshes the tags, and a text tag calls Get again. That inner call finds English already
  // set and the table already loaded, so it goes no deeper.
  if (current == SystemLanguage::Unknown) SetL(SystemLanguage::English);
  const Entry& entry = table.at(id);
  for (const std::string& language : TextLanguages()) {
    // An entry that has the language with an empty text counts as found.
    if (entry.contains(language)) return entry.at(language);
  }
  return "";
}

std::string GetStringLang(const std::string& strLang) {
  for (const std::string& language : TextLanguages()) {
    if (std::optional<std::string> text = FindItem(strLang, language)) return *text;
  }
  std::string message = "GetStringLang: no cfg:" + strLang;
  Log::Error(message);
  return message;
}

template <class T>
Asset<T> GetLangImage(const std::string& fileName, bool force) {
  if (current == SystemLanguage::English && !force) return nullptr;
  const auto load = [&](const std::string& language) {
    return Resources::Load<T>("_LangImages/" + language + "/" + fileName);
  };
  if (Asset<T> picture = load(TableLanguage())) return picture;
  Log::Error("Lang GetLangImage is null," + fileName);
  return load(kDefaultLanguage);
}
// The template's body is in this source, so each asset type needs a line here; another type would
// fail to link.
template Asset<Sprite> GetLangImage(const std::string& fileName, bool force);
template Asset<Texture> GetLangImage(const std::string& fileName, bool force);

Ref<Node> GetLangSkeleton(const std::string& fileName) {
  Asset<Template> skeleton = LoadSkeleton(TableLanguage(), fileName);
  if (!skeleton) skeleton = LoadSkeleton(kDefaultLanguage, fileName);
  return skeleton ? skeleton->Instantiate() : nullptr;
}

void UpdateLangItem() {
  // Init must not add or remove tags while this loop runs, as that would invalidate the iteration.
  for (const Ref<LangTag>& tag : langTags) tag->Init();
}

}  // namespace Lang

REGISTER_COMPONENT(LangTag);

void LangTag::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _id, _tp);
}

void LangTag::Init() {
  switch (_tp) {
    case TagType::Text:
      return Localise(GetComponent<Text>(), _id);
    case TagType::Image:
      return Localise(GetComponent<Image>());
    case TagType::RawImage:
      return Localise(GetComponent<RawImage>());
  }
}

void LangTag::OnFirstFrame() {
  langTags.emplace_back(this);
  Init();
}

// Without this, a later change of language would call Init on a component that is torn down.
void LangTag::OnTeardown() { std::erase(langTags, this); }

}  // namespace shelvora
