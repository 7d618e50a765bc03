#include "framework/res_mgr.h"

#include "engine/application.h"
#include "engine/ui/image.h"
#include "framework/base_behaviour.h"
#include "framework/data_base.h"
#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

using ResourceLoading = EngineTest;

TEST_F(ResourceLoading, AGoodLocalCopyOfThisVersionWinsOverThePackagedTable) {
  const auto load = [] { return ResMgr::LoadJson<int>("Json/Answer"); };
  const std::string copy = Application::Version() + "/Json/Answer.json";
  EXPECT_EQ(load(), std::nullopt);

  assets.Write("Json/Answer.json", "1");
  data.Write("0.0.1/Json/Answer.json", "2");
  EXPECT_EQ(load(), 1);
  data.Write(copy, "3");
  EXPECT_EQ(load(), 3);
  EXPECT_EQ(ResMgr::LoadText("Json/Answer", ".json"), "3");
  for (const char* broken : {"{\"cut off", "\"of another type\""}) {
    data.Write(copy, broken);
    EXPECT_EQ(load(), 1);
  }
}

TEST_F(ResourceLoading, ASpriteArrivesLaterAndThenAtOnceFromTheCache) {
  const Ref<Image> image = Spawn(R"({"size": [9, 9], "Image": {}})")->GetComponent<Image>();
  std::vector<bool> answers;
  const auto note = Unowned([&](bool loaded) { answers.push_back(loaded); });
  ResMgr::LoadAssetSpriteAsync(image, "Props/Prop0", note);
  ResMgr::LoadAssetSpriteAsync(image, "Props/Nothing", note);
  EXPECT_FALSE(image->GetSprite());

  Step(2);
  EXPECT_TRUE(image->GetSprite());
  ResMgr::LoadAssetSpriteAsync(image, "Props/Prop0", note);
  EXPECT_THAT(answers, testing::ElementsAre(true, false, true));
}

struct Tag : BaseBehaviour<DataBase, Tag> {
  std::string TemplatePath() const override { return "Shop/Tag"; }
};

TEST_F(ResourceLoading, AMissingTemplateIsLoggedAndLeavesItsOwnerEmpty) {
  std::string logged;
  Log::SetHandler(Unowned([&](LogLevel, std::string_view line) { logged += line; }));
  EXPECT_FALSE(Tag::Create()->GetComponent());
  EXPECT_EQ(logged, "load res error file:Shop/Tag");

  assets.Write("Shop/Tag.template.json", R"({"DataBase": {"nParam": 4}})");
  const std::unique_ptr<Tag> tag = Tag::Create();
  EXPECT_EQ(tag->GetComponent()->Object()->Name(), "Tag");
  tag->Destroy();
  Step();
  EXPECT_FALSE(Scene::Find("Tag"));
}

}  // namespace
}  // namespace shelvora
