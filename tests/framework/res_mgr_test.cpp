/*
 * Checks where texts, tables, sprites and templates are loaded from, and what happens when a
 * source is missing, damaged or slow. The tests write files into the fixture's packaged and local
 * folders, and a loopback server supplies a downloaded bundle. Sprites that are not cached need
 * frames to arrive, so the tests step the engine between a request and the check of the image and
 * the recorded answers.
 */
#include "framework/res_mgr.h"

#include <fmt/ranges.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/application.h"
#include "engine/ui/image.h"
#include "framework/base_behaviour.h"
#include "framework/data_base.h"
#include "support/engine/engine_test.h"
#include "support/engine/loopback_server.h"
#include "support/engine/zip_bytes.h"

namespace shelvora {
namespace {

using ResourceLoading = EngineTest;

/// A file that this process cannot open, not even as the superuser, for as long as this exists.
class UnreadableFile {
 public:
  explicit UnreadableFile(std::filesystem::path file) : _file(std::move(file)) { SetReadable(false); }
  ~UnreadableFile() { SetReadable(true); }
  // A copy's destructor would make the file readable again while the original still exists.
  UnreadableFile(const UnreadableFile&) = delete;
  UnreadableFile& operator=(const UnreadableFile&) = delete;

 private:
  // Clearing the file's mode does not stop a process whose capabilities bypass permission checks,
  // so those are switched along with it.
  void SetReadable(bool readable) const {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &header, rights);
    const unsigned bypass = CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH);
    // The two capabilities leave the effective set but stay permitted, which is what lets the
    // destructor raise them again.
    rights[0].effective = readable ? rights[0].permitted : rights[0].permitted & ~bypass;
    syscall(SYS_capset, &header, rights);
    std::filesystem::permissions(_file, readable ? std::filesystem::perms::owner_all : std::filesystem::perms::none);
  }

  std::filesystem::path _file;
};

TEST_F(ResourceLoading, AGoodLocalCopyOfThisVersionWinsOverThePackagedTable) {
  const auto load = [] { return ResMgr::LoadJson<int>("Json/Answer"); };
  const std::string copy = Application::Version() + "/Json/Answer.json";
  EXPECT_EQ(load(), std::nullopt);

  assets.Write("Json/Answer.json", "1");
  data.Write("0.0.1/Json/Answer.json", "2");
  // The copy under 0.0.1 belongs to another version and is passed over.
  EXPECT_EQ(load(), 1);
  data.Write(copy, "3");
  EXPECT_EQ(load(), 3);
  EXPECT_EQ(ResMgr::LoadText("Json/Answer", ".json"), "3");
  // The first is cut-off JSON, the second sound JSON that is no int; both fall back to the
  // packaged 1.
  for (const char* broken : {"{\"cut off", "\"of another type\""}) {
    data.Write(copy, broken);
    EXPECT_EQ(load(), 1);
  }
}

TEST_F(ResourceLoading, ALocalCopyThatCannotBeReadIsLoggedAndGivesWayToThePackagedText) {
  std::vector<std::string> logged;
  Log::SetHandler(Unowned([&](LogLevel, std::string_view line) { logged.emplace_back(line); }));
  assets.Write("Json/Answer.json", "1");
  data.Write(Application::Version() + "/Json/Answer.json", "3");
  {
    // Ends with the block, so the last check of the test finds the copy readable and gets 3 again.
    const UnreadableFile copy(data.Path() / Application::Version() / "Json/Answer.json");
    EXPECT_EQ(ResMgr::LoadText("Json/Answer", ".json"), "1");
    EXPECT_EQ(ResMgr::LoadJson<int>("Json/Answer"), 1);
  }
  // One line for each of the two loads above.
  ASSERT_EQ(logged.size(), 2);
  EXPECT_THAT(logged[0], testing::AllOf(testing::HasSubstr("Answer.json: cannot be read"),
                                        testing::HasSubstr("using the packaged text")));
  EXPECT_EQ(ResMgr::LoadText("Json/Answer", ".json"), "3");
}

TEST_F(ResourceLoading, ASpriteArrivesLaterAndThenAtOnceFromTheCache) {
  const auto spawnImage = [this] { return Spawn(R"({"size": [9, 9], "Image": {}})")->GetComponent<Image>(); };
  const Ref<Image> image = spawnImage();
  const Ref<Image> other = spawnImage();
  std::vector<bool> answers;
  const auto note = Unowned([&](bool loaded) { answers.push_back(loaded); });
  ResMgr::LoadAssetSpriteAsync(image, "Props/Prop0", note);
  ResMgr::LoadAssetSpriteAsync(other, "Props/Nothing", note);
  EXPECT_FALSE(image->GetSprite());

  Step(2);
  EXPECT_TRUE(image->GetSprite());
  EXPECT_FALSE(other->GetSprite());
  // The sprite is cached by now, so the answer arrives inside the call: the third one is there
  // without another frame.
  ResMgr::LoadAssetSpriteAsync(image, "Props/Prop0", note);
  EXPECT_THAT(answers, testing::ElementsAre(true, false, true));
}

/// A download takes some frames, a packaged picture one, and a cached one none: "Props/Prop1" is cached.
class SpriteRequests : public EngineTest {
 protected:
  SpriteRequests() {
    // As a member, the server is built before this body runs, so its address can go into the
    // catalogue.
    server.Serve("/Far", ZipBytes({{"Far/Art.svg", R"(<svg width="8" height="4"></svg>)"}}));
    assets.Write("Catalog.json", fmt::format(R"({{"bundles": [{{"name": "Far", "address": "{}", "size": 50,
        "assets": ["Far/Art"]}}]}})",
                                             server.Url("/Far")));
  }

  /// Asks for each picture in turn, and waits until all have arrived.
  void Request(const std::vector<std::string>& paths) {
    int arrived = 0;
    for (const std::string& path : paths) {
      ResMgr::LoadAssetSpriteAsync(
          image, path, Unowned([this, path](bool loaded) { answers.push_back(fmt::format("{} {}", path, loaded)); }));
      // An overtaken request never calls back, so waiting for one answer per path would not end; a
      // second load of the same path counts the arrivals instead.
      AssetLoader::LoadAsync<Sprite>(path, Unowned([&](const Asset<Sprite>&) { ++arrived; }));
    }
    PumpUntil([&] { return arrived == static_cast<int>(paths.size()); }, [this] { Step(); });
    Step();
  }

  LoopbackServer server;
  Ref<Image> image = Spawn(R"({"size": [9, 9], "Image": {}})")->GetComponent<Image>();
  std::vector<std::string> answers;
};

TEST_F(SpriteRequests, TheLatestWinsHoweverTheyArrive) {
  // A cached picture arrives before the next request is made, and so counts.
  const struct {
    std::vector<std::string> paths;
    const char* shown;
    // Holds the requests that were not overtaken: after Far/Art and Props/Prop0, the cached
    // Props/Prop1 arrives at once and silences both.
    std::vector<std::string> answers;
  } cases[] = {{{"Far/Art", "Props/Prop0"}, "Props/Prop0", {"Props/Prop0 true"}},
               {{"Props/Prop0", "Props/Prop1"}, "Props/Prop1", {"Props/Prop1 true"}},
               {{"Far/Art", "Props/Prop0", "Props/Prop1"}, "Props/Prop1", {"Props/Prop1 true"}},
               {{"Props/Prop1", "Far/Art"}, "Far/Art", {"Props/Prop1 true", "Far/Art true"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(c.paths, " then ")));
    image->SetSprite(nullptr);
    answers.clear();
    // Clearing must come before the load, or Props/Prop1 would be dropped from the cache again and
    // arrive as late as Props/Prop0.
    AssetLoader::ClearCache();
    AssetLoader::Load<Sprite>("Props/Prop1");
    Request(c.paths);
    EXPECT_EQ(image->GetSprite(), AssetLoader::Cached<Sprite>(c.shown));
    EXPECT_EQ(answers, c.answers);
  }
}

TEST_F(SpriteRequests, AMissingLatestPictureLetsNoEarlierOneIn) {
  Request({"Props/Prop0", "Props/Nothing"});
  // The failure of the latest request does not bring back Props/Prop0, whose callback stays silent
  // too.
  EXPECT_FALSE(image->GetSprite());
  EXPECT_THAT(answers, testing::ElementsAre("Props/Nothing false"));
}

struct Tag : BaseBehaviour<DataBase, Tag> {
  // The file looked up is this path with ".template.json" added.
  std::string TemplatePath() const override { return "Shop/Tag"; }
};

TEST_F(ResourceLoading, AMissingTemplateIsLoggedAndLeavesItsOwnerEmpty) {
  std::string logged;
  Log::SetHandler(Unowned([&](LogLevel, std::string_view line) { logged += line; }));
  EXPECT_FALSE(Tag::Create()->GetComponent());
  EXPECT_EQ(logged, "load res error file:Shop/Tag");

  assets.Write("Shop/Tag.template.json", R"({"DataBase": {"nParam": 4}})");
  // The earlier miss is not remembered: the template is found once its file exists.
  const std::unique_ptr<Tag> tag = Tag::Create();
  EXPECT_EQ(tag->GetComponent()->Object()->Name(), "Tag");
  tag->Destroy();
  Step();
  EXPECT_FALSE(Scene::Find("Tag"));
}

}  // namespace
}  // namespace shelvora
