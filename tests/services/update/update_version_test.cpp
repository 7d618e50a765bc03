/*
 * Runs an update component against a loopback server: a test serves files, hands over a manifest,
 * and checks which callbacks came, which values the game then loads and what the local manifest
 * records. The three callbacks append to one string, "(" for progress added, ")" for progress
 * removed and "!" for the finish, so an expected string also fixes their order.
 */
#include "services/update/update_version.h"

#include <fmt/format.h>

#include "engine/application.h"
#include "framework/res_mgr.h"
#include "support/engine/engine_test.h"
#include "support/engine/loopback_server.h"
#include "support/engine/zip_bytes.h"

namespace shelvora {
namespace {

namespace fs = std::filesystem;

class UpdateVersionTest : public EngineTest {
 protected:
  // Json/a.json holds 1 among the assets and 2 on the server, so the loaded value tells which copy
  // the game reads. The setting must name the server's address, since the port differs from run to
  // run.
  UpdateVersionTest() {
    assets.Write("HotterSetting.json", fmt::format(R"({{"ConfigUrl": "{}"}})", server.Url()));
    assets.Write("Json/a.json", "1");
    server.Serve(remote + "Json/a.json", "2");
    update->func_progress_add = Unowned([this] { calls += "("; });
    update->func_progress_del = Unowned([this] { calls += ")"; });
    update->func_finish = Unowned([this] { calls += "!"; });
  }

  /// Answers the callbacks that were called, in order.
  std::string Run(const std::string& manifest) {
    update->ComparisonVersion(manifest);
    PumpUntil([&] { return calls.ends_with('!'); }, [&] { Step(); });
    // Emptying the string matters: a "!" left from an earlier run would end the next wait at once.
    return std::exchange(calls, {});
  }
  std::string LocalManifest() const { return ReadWholeFile(local / "version_manifest.json"); }

  LoopbackServer server;
  const std::string remote = "/Drovanic3D/config/android/" + Application::Version() + "/";
  const fs::path local = data.Path() / Application::Version();
  const Ref<UpdateVersion> update = Scene::Create("Update")->AddComponent<UpdateVersion>();
  std::string calls;
};

TEST_F(UpdateVersionTest, TheVersionStepFinishesAtOnceAndSoDoesAManifestThatIsNotJson) {
  update->CheckVersion();
  // No frame has been stepped yet, so the "!" must have come from within CheckVersion.
  EXPECT_EQ(std::exchange(calls, {}), "!");
  EXPECT_EQ(Run("<html>"), "!");
  EXPECT_FALSE(fs::exists(local));
}

TEST_F(UpdateVersionTest, DownloadsWhatDiffersAndTheGameReadsTheNewCopies) {
  // A local manifest that cannot be parsed counts as no downloads yet, so both files are fetched
  // below.
  data.Write(local / "version_manifest.json", "damaged");
  server.Serve(remote + "Json/more tables.zip", ZipBytes({{"Other/b.json", "3"}}));
  const std::string manifest = R"({"cfgs":{"Json/a.json":"1","Json/more tables.zip":"1"}})";
  // One pair for each file, and the first pair closes before the second opens.
  EXPECT_EQ(Run(manifest), "()()!");
  EXPECT_EQ(ResMgr::LoadJson<int>("Json/a"), 2);
  // The archive's entries land in the folder that holds the archive: Other/b.json from Json/more
  // tables.zip becomes Json/Other/b.json.
  EXPECT_EQ(ResMgr::LoadJson<int>("Json/Other/b"), 3);
  EXPECT_EQ(LocalManifest(), manifest);
  EXPECT_FALSE(fs::exists(data.Path() / "Temp") || fs::exists(local / "Json/more tables.zip"));

  EXPECT_EQ(Run(manifest), "!");
  server.Serve(remote + "Json/a.json", "4");
  // Only the entry of a.json went from "1" to "2", so one file is fetched and the archive is left
  // alone.
  EXPECT_EQ(Run(R"({"cfgs":{"Json/a.json":"2","Json/more tables.zip":"1"}})"), "()!");
  EXPECT_EQ(ResMgr::LoadJson<int>("Json/a"), 4);
}

TEST_F(UpdateVersionTest, OneFailedFileHoldsBackAllUntilALaterAttemptGetsIt) {
  const std::string manifest = R"({"cfgs":{"Json/a.json":"1","b.json":"1"}})";
  EXPECT_EQ(Run(manifest), "()()!");
  // The first run failed on a 404. This one gets status 200 with a body cut short, which must
  // count as a failure too.
  server.Drop(remote + "b.json");
  EXPECT_EQ(Run(manifest), "()!");
  EXPECT_EQ(ResMgr::LoadJson<int>("Json/a"), 1);
  // The finished file is recorded although the game does not read it yet, so the next attempt
  // fetches b.json alone.
  EXPECT_EQ(LocalManifest(), R"({"cfgs":{"Json/a.json":"1"}})");

  server.Serve(remote + "b.json", "3");
  EXPECT_EQ(Run(manifest), "()!");
  EXPECT_EQ(ResMgr::LoadJson<int>("Json/a"), 2);
  EXPECT_EQ(ResMgr::LoadJson<int>("b"), 3);
}

TEST_F(UpdateVersionTest, AnUnsafeNameOrArchiveIsAFailedDownload) {
  const std::string absolute = data.Path() / "escaped";
  // Two levels up from the version's folder on the server is this path. Content is served there so
  // that a 404 is not what makes the name fail.
  server.Serve("/Drovanic3D/config/escaped", "x");
  server.Serve(remote + absolute, "x");
  server.Serve(remote + "climbs.zip", ZipBytes({{"../../escaped", "x"}}));
  server.Serve(remote + "link.zip", ZipBytes({{"door", "../..", true}, {"door/escaped", "x"}}));
  server.Serve(remote + "broken.zip", "<html>");
  for (const std::string name : {"../../escaped", absolute.c_str(), "climbs.zip", "link.zip", "broken.zip"}) {
    // The first round also fetches a.json, and later rounds find it recorded. Checking the end of
    // the string suits both.
    EXPECT_THAT(Run(R"({"cfgs":{"Json/a.json":"1",")" + name + R"(":"1"}})"), testing::EndsWith("()!"));
    EXPECT_FALSE(fs::exists(absolute)) << name;
    EXPECT_EQ(LocalManifest(), R"({"cfgs":{"Json/a.json":"1"}})") << name;
    EXPECT_EQ(ResMgr::LoadJson<int>("Json/a"), 1) << name;
  }
}

}  // namespace
}  // namespace shelvora
