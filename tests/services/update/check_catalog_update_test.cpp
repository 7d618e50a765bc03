#include "services/update/check_catalog_update.h"

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/storage/prefs.h"
#include "support/engine/engine_test.h"
#include "support/engine/loopback_server.h"
#include "support/engine/zip_bytes.h"

namespace shelvora {
namespace {

namespace fs = std::filesystem;

ResultInfo VersionAnswer(const std::string& version, const std::string& url, int code = 0) {
  const std::string body = fmt::format(R"({{"Code": {}, "Data": {{"ver": "{}", "url": "{}"}}}})", code, version, url);
  return {.State = RequestState::Success, .Response = HttpResponse{200, "OK", body}};
}

class CheckCatalogUpdateTest : public EngineTest {
 protected:
  CheckCatalogUpdateTest() {
    assets.Write("HotterSetting.json", fmt::format(R"({{"ContentUrl": "{}"}})", server.Url()));
    assets.Write("Catalog.json", CatalogOf("1"));
  }

  std::string CatalogOf(const std::string& version) const {
    return fmt::format(R"({{"address": "{0}/catalog", "bundles": [
                          {{"name": "room.zip", "address": "{0}/room.zip", "version": "{1}", "assets": ["Room"]}}]}})",
                       server.Url("/Addressable/ServerData/Android"), version);
  }
  static Ref<CheckCatalogUpdate> Place() { return Scene::Create("Check")->AddComponent<CheckCatalogUpdate>(); }
  static std::string RoomText() {
    AssetLoader::ClearCache();
    const Asset<TextAsset> room = AssetLoader::Load<TextAsset>("Room");
    return room ? room->text : "none";
  }

  LoopbackServer server;
};

TEST_F(CheckCatalogUpdateTest, BundlesComeFromTheRedirectedAddressUnlessTheyShipWithTheGame) {
  Place()->Object()->Destroy();
  Step();
  server.Serve("/Addressable/Android/1.0.0/room.zip", ZipBytes({{"Room.json", "remote"}}));
  EXPECT_EQ(RoomText(), "remote");
  assets.Write("Bundles/room.zip", ZipBytes({{"Room.json", "shipped"}}));
  EXPECT_EQ(RoomText(), "shipped");

  const std::string elsewhere = "https://elsewhere.invalid/a";
  EXPECT_EQ(CheckCatalogUpdate::OnRedirectDownloadAddress({"room.zip", elsewhere, false}), elsewhere);
  EXPECT_EQ(CheckCatalogUpdate::OnRedirectDownloadAddress({"../Catalog.json", elsewhere, true}), elsewhere);
}

TEST_F(CheckCatalogUpdateTest, OnlyAnotherVersionOfTheGameDropsTheDownloadedCatalogue) {
  data.Write("Caching/catalog_info.json", R"({"address": "https://old.invalid/catalog"})");
  data.Write("Caching/catalog_info.hash", "old");
  Place();
  EXPECT_EQ(Prefs::GetString("HotterUpdate.AppVersion"), Application::Version());
  Place();
  EXPECT_FALSE(AssetLoader::DownloadSize("Room"));

  Prefs::SetString("HotterUpdate.AppVersion", "0.9.0");
  Place();
  Step(2);
  EXPECT_EQ(Prefs::GetString("HotterUpdate.AppVersion"), Application::Version());
  EXPECT_TRUE(fs::is_empty(data.Path() / "Caching"));
  EXPECT_TRUE(AssetLoader::DownloadSize("Room"));
}

TEST_F(CheckCatalogUpdateTest, TheFirstPositionThatDiffersDecidesWhatIsNewer) {
  const struct {
    const char* stored;
    const char* offered;
    bool isNewer;
  } cases[] = {{"2.0.0", "1.0.5", false}, {"1.0.5", "2.0.0", true}, {"1.9.0", "1.10.0", true},
               {"1.0.0", "1.0.0", false}, {"1.0", "1.0.1", false},  {"1.0.0", "1.1", true},
               {"1.0.0", "2.x", false},   {"1.0.0", "2.0.", false}, {"1.0.0", "", false},
               {"x", "2", false}};
  const Ref<CheckCatalogUpdate> check = Place();
  for (const auto& c : cases) {
    CheckCatalogUpdate::SetResourceVersion(c.stored);
    check->OnResourceVersion(VersionAnswer("99", server.Url(), 1));
    check->OnResourceVersion(VersionAnswer(c.offered, server.Url()));
    EXPECT_EQ(CheckCatalogUpdate::ResourceVersion(), c.isNewer ? c.offered : c.stored);
  }
}

TEST_F(CheckCatalogUpdateTest, ANewerVersionBringsItsCatalogueAndItsBundles) {
  const Ref<CheckCatalogUpdate> check = Place();
  server.Serve("/Addressable/Android/1.0.0/room.zip", ZipBytes({{"Room.json", "first"}}));
  EXPECT_EQ(RoomText(), "first");

  server.Serve("/new/Android/1.1.0/catalog.hash", "h2");
  server.Serve("/new/Android/1.1.0/catalog.json", CatalogOf("2"));
  server.Serve("/new/Android/1.1.0/room.zip", ZipBytes({{"Room.json", "second"}}));
  check->OnResourceVersion(VersionAnswer("1.1.0", server.Url("/new")));
  PumpUntil([] { return AssetLoader::DownloadSize("Room") > 0; }, [&] { Step(); });
  EXPECT_EQ(RoomText(), "second");
  EXPECT_EQ(ReadWholeFile(data.Path() / "Caching/catalog_info.hash"), "h2");
}

}  // namespace
}  // namespace shelvora
