// Walks the shipped content: everything loads, and whatever names a resource, a sound or a text finds it.
// The tests of the tables, the store, the rooms and the bakers check how their own rows fit together.
#include <fmt/format.h>

#include <regex>
#include <set>

#include "data/config/config_manager.h"
#include "data/language/language_text.h"
#include "engine/animation/clip.h"
#include "engine/animation/skeleton_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/mesh/material.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/sprite/sprite.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/markup.h"
#include "framework/global.h"
#include "level/tutorials/tutorial_step.h"
#include "meta/rooms/base_path_handler.h"
#include "support/play/home_test.h"

namespace shelvora {
namespace {

using testing::IsEmpty;
using Names = std::set<std::string>;

// What the code names by itself.
const Names kKeysInCode = {"Gamesetting4", "Gamesetting5", "Goldpig4",          "Guid1",      "Guid2",
                           "Guid4",        "Language20",   "Language22",        "Language32", "Language38",
                           "Tip1",         "Tip2",         "Level_CannotStart", "Tip3"};
// Joined in EverySoundKeyHasItsClip with the combo sounds and the names found in the templates;
// each of them must be a key of the sound table.
const Names kSoundsInCode = {"bgm1", "button", "chest_open", "getRew", "model_select", "victory"};
constexpr int kComboSounds = 8;
constexpr int kBackgrounds = 14;
constexpr int kGiftIcons = 3;

class Content : public HomeTest {
 protected:
  // The asset folders are emptied before StartAtHome, because the start works from the options as
  // they stand at that moment.
  Content() {
    options.assetFolders.clear();
    StartAtHome();
  }

  // Where nothing is found, value() throws, so a wrong path ends the test instead of passing on an
  // empty text.
  static std::string TextAt(const std::filesystem::path& path, std::string_view extension = ".json") {
    return ReadWholeFile(Resources::Find(path.string(), {extension}).value());
  }
  // Comments are allowed in the shipped tables, and a malformed one throws instead of giving a
  // discarded value that the checks would then walk through.
  static Json Table(const std::string& path) {
    return Json::parse(TextAt(path), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  }
  static Json Texts(const std::string& language) { return Table("Json/Other/Languages/" + language); }
  static std::vector<std::string> Languages() { return LanguageManager::Instance().GetLanguagesName(); }
  /// The host's templates are made of components that only it has, and its own tests load them.
  static std::vector<std::string> OfTheGame(std::string_view extension) {
    std::vector<std::string> paths = Resources::List("", extension);
    std::erase_if(paths, [](const std::string& path) { return path.starts_with("Host/"); });
    return paths;
  }
  static std::vector<std::string> Templates() { return OfTheGame(".template.json"); }

  // Meant for a table that is an object; for an array, items() would give the indexes "0", "1" and
  // so on as keys.
  static Names KeysOf(const Json& table) {
    Names keys;
    for (const auto& member : table.items()) keys.insert(member.key());
    return keys;
  }
  // A set difference: {a, b} without {b} gives {a}. The first set is taken by value, so the
  // caller's own stays whole and can be compared the other way round.
  static Names Without(Names names, const Names& others) {
    std::erase_if(names, [&](const std::string& name) { return others.contains(name); });
    return names;
  }
  /// What the pattern's first group captures, wherever it matches.
  static Names Captures(const std::string& text, const std::regex& pattern) {
    // The result is a set, so repeats collapse and order is lost. The iterators point into the
    // text, but the captured strings are copied, which is why a temporary text may be passed.
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
  }
  static bool HasEveryGlyph(const std::string& text) {
    // A line break is let through because it needs no glyph. The markup is stripped first, so only
    // characters that are drawn count.
    const auto hasGlyph = [](char32_t character) { return character == U'\n' || Font::Default()->FaceFor(character); };
    return std::ranges::all_of(PlainText(text).characters, hasGlyph);
  }

  template <class T>
  static void ExpectLoads(const std::string& path) {
    // Declared outside the macro so that it can be checked afterwards: after a throw it is still
    // empty, and the second expectation then names the path.
    Asset<T> asset;
    EXPECT_NO_THROW(asset = Resources::Load<T>(path));
    EXPECT_TRUE(asset) << path;
  }
  template <class T>
  static void ExpectAllLoad(std::string_view extension) {
    const std::vector<std::string> paths = OfTheGame(extension);
    // With no paths the loop below would check nothing and still pass, so a mistyped extension has
    // to fail here.
    EXPECT_FALSE(paths.empty()) << extension;
    for (const std::string& path : paths) {
      ExpectLoads<T>(path);
      // The asset that ExpectLoads held is gone by now, so each resource can be dropped before the
      // next is loaded and the whole content need not be in memory at once.
      Resources::ReleaseUnused();
    }
  }
};

// Loading a template resolves its includes, references, handlers and resources.
TEST_F(Content, EveryResourceLoads) {
  ExpectAllLoad<Template>(".template.json");
  ExpectAllLoad<Material>(".material.json");
  ExpectAllLoad<Clip>(".clip.json");
  ExpectAllLoad<SkeletonData>(".skeleton.json");
  ExpectAllLoad<Font>(".font.json");
  ExpectAllLoad<Mesh>(".glb");
  ExpectAllLoad<Sprite>(".svg");
}

TEST_F(Content, WhatTablesAndCodeNameIsThere) {
  // A model's template has the same name as the folder it lies in: a Prefab "Cup" is loaded from
  // "Cup/Cup".
  for (const auto& [id, model] : ConfigManager::cfgModel) ExpectLoads<Template>(model.Prefab + "/" + model.Prefab);
  for (const cfgShelvesShape& shelf : ConfigManager::cfgShelvesShape) ExpectLoads<Template>(shelf.Prefab);
  for (const cfgGift& gift : ConfigManager::cfgGift) {
    // A gift may do without a popPrefab; only a name that is given must lead to a template.
    if (!gift.popPrefab.empty()) ExpectLoads<Template>("Gifts/" + gift.popPrefab);
  }
  for (const cfgRoomDesignInfo& room : ConfigManager::cfgRoomDesignInfo) {
    ExpectLoads<TextAsset>(BasePathHandler::CfgInfoPath(room.index));
    ExpectLoads<Sprite>(BasePathHandler::BackgroundPath(room.index));
    for (const char* look : {"Gray", "Normal"}) ExpectLoads<Sprite>(fmt::format("Rooms/Thumb{}/{}", room.index, look));
  }
  for (const auto kind : NamesOf(PropID{}).Values()) {
    EXPECT_TRUE(Global::GetPropSprite(static_cast<PropID>(kind))) << kind;
  }
  for (int i = 1; i <= kBackgrounds; ++i) ExpectLoads<Sprite>(fmt::format("Backgrounds/SV3D_Background_{}", i));
  for (int i = 1; i <= kGiftIcons; ++i) ExpectLoads<Sprite>(fmt::format("Festival/Gift/GiftIcon_{}", i));
  for (const std::string chest : {"LevelChest", "OrdinaryChest"}) ExpectLoads<SkeletonData>("Chests/" + chest);
}

TEST_F(Content, EverySoundKeyHasItsClip) {
  Names played = kSoundsInCode;
  // Counts from 1 and includes the last, so the names run from combo1 to combo8.
  for (int combo = 1; combo <= kComboSounds; ++combo) played.insert(fmt::format("combo{}", combo));
  // The delimiter "re" is needed because the pattern itself holds a parenthesis followed by a
  // quote, which would end a plain raw string. An empty sound name does not match and so asks for
  // no clip.
  const std::regex buttonSound(R"re("sSoundName":\s*"([^"]+)")re");
  // Searches the text of the templates, without loading them, for the sound names they set.
  for (const std::string& path : Templates()) played.merge(Captures(TextAt(path, ".template.json"), buttonSound));

  const Json sounds = Table("Json/Other/cfgAudio");
  EXPECT_THAT(Without(played, KeysOf(sounds)), IsEmpty());
  // Goes through the whole table, so a clip that is missing is found even if no template or code
  // plays its sound.
  for (const Json& sound : sounds) ExpectLoads<AudioClip>(sound.at("file"));
}

TEST_F(Content, EveryKeyHasATextAndEveryTextIsUsed) {
  Names used = kKeysInCode;
  for (const std::string& path : Templates()) {
    // The asset is held in a variable for the whole loop, since the components visited belong to
    // its tree.
    const Asset<Template> source = Resources::Load<Template>(path);
    // Inactive nodes count too: a text hidden in the template can be shown later and needs its key
    // just as much.
    for (const auto& text : source->Root().GetComponentsInChildren<LanguageText>(Inactive::Include)) {
      used.insert(text->Key());
    }
  }
  for (const cfgStores& product : ConfigManager::cfgStores) used.insert(product.name);
  for (const cfgRoomDesignInfo& room : ConfigManager::cfgRoomDesignInfo) used.insert(room.name);
  for (const std::string& script : Resources::List("Json/Tutorials", ".json")) {
    for (const TutorialStep& step : ConfigManager::LoadTableJson<std::vector<TutorialStep>>(script)) {
      // Only steps with a hint name a text.
      if (step.hint) used.insert(step.hint->text);
    }
  }
  // A LanguageText or a table row without a key adds the empty string, which would otherwise be
  // reported as a key without a text.
  used.erase("");

  // English stands for all languages here; the next test holds the others to the same set of keys.
  const Names written = KeysOf(Texts("English"));
  EXPECT_THAT(Without(used, written), IsEmpty()) << "keys without a text";
  EXPECT_THAT(Without(written, used), IsEmpty()) << "texts that nothing shows";
}

TEST_F(Content, EveryLanguageHasEveryTextWithItsParametersAndGlyphs) {
  const Json english = Texts("English");
  // Matches a whole parameter such as {0}, but also an opening brace that is not closed and a
  // closing brace on its own. A brace broken in translation therefore shows up as a difference.
  const std::regex parameter(R"((\{[^}]*\}?|\}))");
  for (const auto& [language, config] : LanguageManager::Instance().Cfgs()) {
    SCOPED_TRACE(language);
    EXPECT_TRUE(HasEveryGlyph(config.describe));
    const Json texts = Texts(language);
    EXPECT_THAT(Without(KeysOf(english), KeysOf(texts)), IsEmpty()) << "not translated";
    EXPECT_THAT(Without(KeysOf(texts), KeysOf(english)), IsEmpty()) << "unknown in English";
    for (const std::string& key : KeysOf(texts)) {
      const std::string text = texts.at(key);
      EXPECT_NE(text, "") << key;
      EXPECT_TRUE(HasEveryGlyph(text)) << text;
      // Compared as sets, so a translation may reorder or repeat parameters: "{0} of {1}" agrees
      // with "{1}: {0}". A key unknown in English falls back to the text itself and passes, having
      // been reported above already.
      EXPECT_EQ(Captures(text, parameter), Captures(english.value(key, text), parameter)) << key;
    }
  }
}

TEST_F(Content, EveryNotificationIsWrittenInEveryLanguage) {
  // Takes the names from a list like "A=Hello|B=Hallo", here A and B. The lookahead leaves the bar
  // unread because the next item has to begin with it. An item with nothing after the equals sign
  // does not match, so its language counts as missing.
  const std::regex item(R"((?:^|\|)(\w+)=[^|=]+(?=\||$))");
  for (const Json& message : Table("Json/Other/cfgNotificationMessage")) {
    for (const char* field : {"titleLang", "messageLang"}) {
      // A superset is enough: a message may be written in more languages than the game offers.
      EXPECT_THAT(Captures(message.at(field), item), testing::IsSupersetOf(Languages())) << message.at(field);
    }
  }
}

}  // namespace
}  // namespace shelvora
