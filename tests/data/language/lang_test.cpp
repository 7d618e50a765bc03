/*
 * Exercises the table of numbered texts and the tags that show them on nodes. Language changes go
 * through Lang::SetL, which refreshes the tagged components at once, without a frame in between.
 * Lookups fall back to English, and a lookup with no result returns a message that contains what
 * was asked for.
 */
#include "data/language/lang.h"

#include "engine/ui/raw_image.h"
#include "engine/ui/text/text.h"
#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

using LangTest = EngineTest;

TEST_F(LangTest, TagsFollowTheLanguageAndAMissingTranslationIsEnglish) {
  assets.Write("Json/cf_lang.json",
               R"([{"id": "1", "English": "Hello", "Chinese": "你好"}, {"id": "2", "English": "Bye"}])");
  for (const char* file : {"Logo.svg", "_LangImages/Chinese/Logo.svg"}) {
    assets.Write(file, R"(<svg width="8" height="8"></svg>)");
  }
  EXPECT_EQ(Lang::Get(5), "CFG NO ID:5");
  EXPECT_EQ(Lang::L(), SystemLanguage::Unknown);

  const Ref<Node> label = Spawn(R"({"size": [99, 40], "Text": {}, "LangTag": {"id": 1}})");
  const Ref<Node> logo = Spawn(R"({"size": [8, 8], "RawImage": {"texture": "Logo"}, "LangTag": {"tp": "RawImage"}})");
  Step();
  EXPECT_EQ(label->GetComponent<Text>()->Content(), "Hello");

  // Both Chinese variants read the one Chinese column: the traditional one here, the simplified
  // one in the next test.
  Lang::SetL(SystemLanguage::ChineseTraditional);
  EXPECT_EQ(label->GetComponent<Text>()->Content(), "你好");
  EXPECT_EQ(logo->GetComponent<RawImage>()->GetTexture(), Resources::Load<Texture>("_LangImages/Chinese/Logo"));

  // Row 2 has no Chinese text. Falling back for it must not switch the language or the label.
  EXPECT_EQ(Lang::Get(2), "Bye");
  EXPECT_EQ(Lang::L(), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(label->GetComponent<Text>()->Content(), "你好");
}

TEST_F(LangTest, AnInlineTextGivesTheCurrentLanguageOrElseEnglish) {
  EXPECT_EQ(Lang::GetStringLang("Chinese=你好|English=Hello=you"), "Hello");
  Lang::SetL(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(Lang::GetStringLang("English=Hello|Chinese=你好"), "你好");
  // An entry without an equals sign counts as absent, so English is used.
  EXPECT_EQ(Lang::GetStringLang("Chinese|English=Hello"), "Hello");
  EXPECT_EQ(Lang::GetStringLang("German=Hallo"), "GetStringLang: no cfg:German=Hallo");
}

}  // namespace
}  // namespace shelvora
