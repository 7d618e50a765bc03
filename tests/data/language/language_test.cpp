/*
 * Covers the manager that picks a language by name, and the components that look up their key in
 * that language's table. The looked-up value is either the text itself or the name of a picture or
 * template to load. The constructor writes the tables before a test first asks the manager for its
 * language, and SetLanguage then drives the refresh of live components.
 */
#include "data/center/storage/prefs_operator.h"
#include "data/language/language_assets.h"
#include "data/language/language_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

class LanguageTest : public EngineTest {
 protected:
  LanguageTest() {
    // The list order, the index order and the repeated English are deliberately at odds, so that
    // the tests can tell which one a result follows.
    WriteTable("LanguageConfig", R"([{"index": 1, "name": "English"}, {"index": 0, "name": "German"},
                                     {"index": 2, "name": "French"}, {"index": 3, "name": "English"}])");
    WriteTable("English", R"({"Hello": "Hello\\nthere\\u3000!", "Level": "Level {0}", "Flag": "Plain"})");
    WriteTable("German", R"({"Hello": "Hallo", "Level": "Stufe {0}", "Flag": "Striped"})");
  }

  void WriteTable(const std::string& name, std::string_view json) {
    assets.Write("Json/Other/Languages/" + name + ".json", json);
  }
};

TEST_F(LanguageTest, StartsWithTheStoredThenTheDevicesThenTheDefaultLanguage) {
  const struct {
    const char* stored;
    SystemLanguage device;
    const char* chosen;
  } cases[] = {{"German", SystemLanguage::French, "German"},
               {"Klingon", SystemLanguage::French, "English"},
               {"", SystemLanguage::French, "French"},
               {"", SystemLanguage::Thai, "German"}};
  // An unknown stored name such as Klingon leads to English, even though the device's French is
  // available. A device language outside the list, here Thai, leads to German, the row with index
  // 0.
  for (const auto& c : cases) {
    PrefsOperator::SetString("LanguageIdentify", c.stored);
    device.shell.facts.language = c.device;
    // Forgets the previous choice; without this, the next case would not be chosen afresh.
    LanguageManager::Instance().Clear();
    EXPECT_EQ(LanguageManager::Instance().Language(), c.chosen);
  }
  EXPECT_THAT(LanguageManager::Instance().GetLanguagesName(), testing::ElementsAre("English", "German", "French"));
  EXPECT_EQ(LanguageManager::Instance().GetLanguageName(3), "English");
}

TEST_F(LanguageTest, TextsFollowTheLanguageUntilTheyAreDestroyed) {
  const auto spawnText = [&](const std::string& key) {
    return Spawn(R"({"size": [99, 40], "Text": {}, "LanguageText": {"key": ")" + key + "\"}}")->GetComponent<Text>();
  };
  const Ref<Text> hello = spawnText("Hello");
  const Ref<Text> unknown = spawnText("Unknown");
  const Ref<Text> level = spawnText("Level");
  int refreshes = 0;
  LanguageTextExtend::SetLEvent(*level, Unowned([&] {
    LanguageTextExtend::SetLMsg(*level, "Level", {7});
    ++refreshes;
  }));
  EXPECT_EQ(hello->Content(), "Hello\nthere\u3000!");
  EXPECT_EQ(unknown->Content(), "Unknown");

  LanguageManager::Instance().SetLanguage("German");
  LanguageManager::Instance().SetLanguage("German");
  EXPECT_EQ(hello->Content(), "Hallo");
  EXPECT_EQ(level->Content(), "Stufe 7");

  level->Object()->Destroy();
  Step();
  LanguageManager::Instance().SetLanguage("English");
  // Only the first switch to German counts: setting the same language again refreshes nothing, and
  // neither does a destroyed text.
  EXPECT_EQ(refreshes, 1);
}

TEST_F(LanguageTest, PicturesAndObjectsChangeOnlyWhenTheLanguageHasOne) {
  assets.Write("Language/Picture/Striped.svg", R"(<svg width="30" height="20"></svg>)");
  assets.Write("Language/Prefab/Striped.template.json", "{}");
  const Ref<Node> picture = Spawn(R"({"size": [9, 9], "Image": {}, "LanguageImage": {"key": "Flag"}})");
  const Ref<Node> holder =
      Spawn(R"({"LanguageTemplate": {"key": "Flag", "targetTransform": "Old"}, "children": [{"name": "Old"}]})");
  // In English the key gives Plain, for which no asset exists, so the sprite stays unset and the
  // old child stays in place.
  EXPECT_FALSE(picture->GetComponent<Image>()->GetSprite());
  EXPECT_TRUE(holder->Find("Old"));

  LanguageManager::Instance().SetLanguage("German");
  Step();
  EXPECT_EQ(picture->GetComponent<Image>()->GetSprite()->Name(), "Striped");
  ASSERT_EQ(holder->ChildCount(), 1);
  EXPECT_EQ(holder->Child(0)->Name(), "Striped");
}

TEST_F(LanguageTest, TheFontManagerFindsItsOneFont) {
  const FontManager fonts;
  EXPECT_TRUE(fonts.GetFont(0));
  EXPECT_FALSE(fonts.GetFont(1));
}

}  // namespace
}  // namespace shelvora
