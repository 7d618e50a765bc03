/*
 * Runs uploads of changed records against a local HTTP server. A test logs in, sets records, and
 * moves the clock with Jump so that a batch falls due. PumpTo then runs frames without game time
 * until the network has answered, which keeps the timing exact. The log handler set in SetUp
 * counts ended requests and checks that no line contains the login token.
 */
#include "data/records_test.h"
#include "engine/application.h"
#include "support/engine/loopback_server.h"

namespace shelvora {
namespace {

using testing::ElementsAre;

class UploadTest : public RecordsTest {
 protected:
  UploadTest() { server.Serve("/hot", R"({"code":1,"data":null})"); }

  void LogIn() { DataManager::I().SetLogin(server.Url("/hot"), "sesame"); }

  /// Runs frames in which no time passes, so that only the network moves on.
  void PumpTo(const std::function<bool()>& done) {
    PumpUntil(done, [this] { engine->Frame(0); });
  }

  /// Waits until so many requests have ended, by the line that each logs.
  void AwaitReplies(int count) {
    // The count runs from the start of the test, not from this call.
    PumpTo([&] { return replies >= count; });
  }

  std::vector<std::string> Bodies() const {
    std::vector<std::string> bodies;
    for (const auto& request : server.Requests()) bodies.push_back(request.body);
    return bodies;
  }

  /// One frame, that much later.
  void Jump(float seconds) {
    clock.Advance(seconds);
    engine->Frame(seconds);
  }

  void SetUp() override {
    Log::SetEnabled(true);
    Log::SetHandler(Unowned([this](LogLevel /*level*/, std::string_view line) {
      EXPECT_THAT(std::string(line), testing::Not(testing::HasSubstr("sesame")));
      ++replies;
    }));
  }
  // The handler refers to this fixture, so it must go first.
  void TearDown() override { Log::SetHandler(nullptr); }

  LoopbackServer server;
  int replies = 0;
};

TEST_F(UploadTest, ChangesOfOneIntervalGoInOneAuthorisedRequest) {
  // Not in the expected body, as changes made before a login are not uploaded.
  DB::User().SetNewLv(9);  // before the login
  Jump(1);
  LogIn();
  DB::User().SetMaxLv(4);
  Jump(0.1f);
  // Replaces the 4 that still waits, so one value goes out, at 0.21 s.
  DB::User().SetMaxLv(5);
  DB::User().SetAdFree(true);
  DB::User().SetBMusic(false);  // local
  DB::User().PicLevelNumber.Set(3, 7, true);
  Jump(0.11f);
  AwaitReplies(1);

  ASSERT_THAT(Bodies(), ElementsAre(R"({"User.maxLv":5,"User.adFree":true,"User.picLevelNumber.3":7})"));
  const auto request = server.Requests().front();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.headers.at("Authorization"), "Bearer sesame");
  EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
  EXPECT_EQ(request.headers.at("client-version"), Application::Version());
}

TEST_F(UploadTest, ASaveDuringAnUploadWaitsInABatchOfItsOwn) {
  // Optional, so that the server can be shut down in the middle of the test.
  std::optional<LoopbackServer> silent(std::in_place);
  silent->Stall("/hot");
  DataManager::I().SetLogin(silent->Url("/hot"), "sesame");
  DB::Bag().SetMoney(1);
  Jump(0.3f);
  PumpTo([&] { return silent->Requests().size() == 1; });

  LogIn();
  DB::Bag().SetMoney(2);
  Jump(0.3f);
  DB::Bag().SetHint(8);
  Jump(0.3f);
  silent.reset();  // the request in flight fails
  AwaitReplies(1);
  // Neither the failed batch nor the newer one goes out until the retry is due.
  EXPECT_THAT(Bodies(), testing::IsEmpty());

  Jump(10.1f);
  // One failure and two successes. The older batch goes first, so the money ends at 2.
  AwaitReplies(3);
  EXPECT_THAT(Bodies(), ElementsAre(R"({"Bag.money":1})", R"({"Bag.money":2,"Bag.hint":8})"));
}

TEST_F(UploadTest, AFailedBatchIsRetriedEveryTenSecondsUntilTaken) {
  // Only the last answer counts as taken: it needs status 200, valid JSON and code 1 together.
  const struct {
    const char* body;
    int status;
  } answers[] = {{R"({"code":0})", 200}, {"<html>", 200}, {R"({"code":1})", 500}, {R"({"code":1})", 200}};

  LogIn();
  DB::RoomDesign().SetColorIndex(2, 7, 3);
  int sent = 0;
  for (const auto& answer : answers) {
    server.Serve("/hot", answer.body, answer.status);
    Jump(0.3f);
    AwaitReplies(++sent);
    // Stops 0.2 s short of the retry; the 0.3 s at the top of the next round carries it past ten.
    Jump(9.8f);

    // A round trip of our own shows whether a retry has gone out early.
    const int before = replies;
    bool answered = false;
    DataManager::I().HttpGet(Unowned([&](const DataManager::Snapshot&) { answered = true; }));
    PumpTo([&] { return answered; });
    // Each earlier request has logged its end, so the GET must be the only one added.
    EXPECT_EQ(std::ssize(server.Requests()), before + 1);
    ++sent;
  }
  EXPECT_EQ(std::ranges::count(Bodies(), R"({"RoomDesign.colorIndex.2":{"7":3}})"), 4);
  // Once taken, the change is no longer queued, and nothing is laid over the empty snapshot.
  EXPECT_EQ(DB::RoomDesign().Assemble().GetServer().GetRemoteData("{}"), "{}");
}

TEST_F(UploadTest, AStartWithALoginFetchesTheSnapshotButKeepsTheLocalValues) {
  Prefs::SetInt("User.maxLv", 7);
  server.Serve("/hot", R"({"code":1,"data":{"User":{"maxLv":99}}})");
  LogIn();
  bool loaded = false;
  DataManager::I().LoadData(Unowned([&] { loaded = true; }));
  EXPECT_FALSE(loaded);
  PumpTo([&] { return loaded; });

  EXPECT_EQ(server.Requests().at(0).method, "GET");
  EXPECT_EQ(DB::User().MaxLv(), 7);
}

TEST_F(UploadTest, QueuedChangesAreLaidOverASnapshot) {
  // Without an answer the batch stays unconfirmed, and still has to count as queued.
  server.Stall("/hot");
  LogIn();
  DB::RoomDesign().SetColorIndex(3, 1, 2);
  DB::RoomDesign().SetMaxId(3);
  Jump(0.3f);
  EXPECT_EQ(DB::RoomDesign().Assemble().GetServer().GetRemoteData(R"({"maxId":1,"colorIndex":{"2":4}})"),
            R"({"maxId":3,"colorIndex":{"2":4,"3":{"1":2}}})");
}

}  // namespace
}  // namespace shelvora
