/*
 * Tests loading by key from the package and from bundles that a local server offers. The catalogue
 * lists which keys each bundle holds, so asking for one of them fetches the whole bundle. Answers
 * arrive through callbacks while frames are stepped, and Await wraps this into a plain call. The
 * server's list of requests shows how often and in what order downloads happened.
 */
#include "engine/assets/asset_loader.h"

#include <fmt/format.h>

#include "engine/render/sprite/sprite.h"
#include "support/engine/engine_test.h"
#include "support/engine/loopback_server.h"
#include "support/engine/zip_bytes.h"

namespace shelvora {
namespace {

class AssetLoaderTest : public EngineTest {
 protected:
  AssetLoaderTest() {
    std::vector<std::string> bundles;
    for (const std::string name : {"A", "B", "C"}) {
      // The size is what the catalogue claims, not the length of the archive, and it is the 50
      // that DownloadSize reports.
      bundles.push_back(fmt::format(R"({{"name": "{0}", "address": "{1}", "size": 50, "assets": ["{0}", "{0}/Art"]}})",
                                    name, server.Url("/" + name)));
      server.Serve("/" + name, ZipBytes({{name + ".json", "text " + name},
                                         {name + "/Art.svg", R"(<svg width="8" height="4"></svg>)"}}));
    }
    assets.Write("Catalog.json", fmt::format(R"({{"bundles": [{}]}})", fmt::join(bundles, ",")));
  }

  template <class T>
  Asset<T> Await(const std::string& key, bool useCache = true) {
    // The optional tells an answer of null, which a failed load gives, from no answer yet.
    std::optional<Asset<T>> result;
    AssetLoader::LoadAsync<T>(key, Unowned([&](Asset<T> asset) { result = asset; }), useCache);
    // The callback must not run inside LoadAsync itself, not even for an asset in the package.
    EXPECT_FALSE(result);
    PumpUntil([&] { return result.has_value(); }, [&] { Step(); });
    return result.value_or(nullptr);
  }

  LoopbackServer server;
};

TEST_F(AssetLoaderTest, CachesPackagedAssetsWhenAskedTo) {
  assets.Write("Table.json", "[1]");
  EXPECT_EQ(AssetLoader::DownloadSize("Table"), 0);
  EXPECT_EQ(Await<TextAsset>("Table", false)->text, "[1]");
  EXPECT_FALSE(AssetLoader::Cached<TextAsset>("Table"));
  const Asset<TextAsset> table = Await<TextAsset>("Table");
  EXPECT_EQ(AssetLoader::Cached<TextAsset>("Table"), table);
  AssetLoader::Release(table);
  // Releasing removes the cached entry even though the test still holds the asset.
  EXPECT_FALSE(AssetLoader::Cached<TextAsset>("Table"));

  EXPECT_FALSE(Await<Sprite>("Unknown"));
  // An unknown key has no size at all, as opposed to 0, which means nothing is left to download.
  EXPECT_EQ(AssetLoader::DownloadSize("Unknown"), std::nullopt);
}

TEST_F(AssetLoaderTest, DownloadsABundleOnceForAllItsAssets) {
  EXPECT_EQ(AssetLoader::DownloadSize("A"), 50);
  // Nobody waits for this load, but it shares its download with the next one, and its asset is
  // cached all the same.
  AssetLoader::LoadAsync<TextAsset>("A", nullptr);
  EXPECT_EQ(Await<Sprite>("A/Art")->Size(), Vec2(8, 4));
  EXPECT_TRUE(AssetLoader::Cached<TextAsset>("A"));
  EXPECT_EQ(AssetLoader::DownloadSize("A"), 0);

  AssetLoader::ClearCache();
  AssetLoader::ReleaseDownloads();
  EXPECT_FALSE(AssetLoader::Cached<TextAsset>("A"));
  EXPECT_EQ(AssetLoader::Load<TextAsset>("A")->text, "text A");
  // The second load of A came from the bundle already downloaded. This is checked before B is
  // loaded, as that adds a request.
  EXPECT_EQ(server.Requests().size(), 1u);
  // B was not downloaded before, so the plain Load has to fetch it within the call.
  EXPECT_EQ(AssetLoader::Load<TextAsset>("B")->text, "text B");
}

TEST_F(AssetLoaderTest, AFailedDownloadGivesNothingAndIsTriedAgain) {
  // This answer arrives in full but is no archive, while B's connection is dropped. Both must
  // leave the size at 50, so that a later attempt downloads again.
  server.Serve("/A", "<html>Log in first</html>");
  server.Drop("/B");
  for (const char* key : {"A", "B"}) {
    EXPECT_FALSE(Await<TextAsset>(key));
    EXPECT_EQ(AssetLoader::DownloadSize(key), 50);
  }
  server.Serve("/A", ZipBytes({{"A.txt", "at last"}}));
  EXPECT_EQ(Await<TextAsset>("A")->text, "at last");
}

TEST_F(AssetLoaderTest, TheQueueDownloadsByPriorityWithoutLoading) {
  server.Serve("/A", "", 500);
  AssetLoader::QueueDownload("A");
  AssetLoader::QueueDownload("B");
  AssetLoader::QueueDownload("C", DownloadPriority::High);
  PumpUntil([] { return AssetLoader::DownloadSize("B") == 0; }, [&] { Step(); });
  std::string order;
  for (const auto& request : server.Requests()) order += request.path;
  // A starts as soon as it is queued, so C can overtake only B. The failure of A neither stops the
  // queue nor brings a second attempt before B is done.
  EXPECT_EQ(order, "/A/C/B");
  EXPECT_FALSE(AssetLoader::Cached<TextAsset>("C"));
}

}  // namespace
}  // namespace shelvora
