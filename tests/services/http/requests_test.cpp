#include "engine/application.h"
#include "services/http/repeat_requests_mgr.h"
#include "services/http/requests_mgr.h"
#include "services/http/server_data.h"
#include "support/engine/engine_test.h"
#include "support/engine/loopback_server.h"

namespace shelvora {
namespace {

using enum RequestState;
using testing::ElementsAre;
using testing::Field;

auto Is(RequestState state) { return Field(&ResultInfo::State, state); }

class RequestsTest : public EngineTest {
 protected:
  RequestsTest() {
    server.Serve("/list", R"({"Code": 0, "Msg": "ok", "Tag": "theirs", "Data": [4, 5]})");
    server.Stall("/stall");
  }

  /// Lets real time pass while game time stands still.
  void Await(const std::function<bool()>& done) {
    PumpUntil(done, [&] { engine->Frame(0); });
  }
  void AwaitResults(std::size_t count) {
    Await([&] { return results.size() >= count; });
  }
  void PassSeconds(int seconds) {
    for (int second = 0; second < seconds; ++second) engine->Frame(1);
  }

  LoopbackServer server;
  std::vector<ResultInfo> results;
  const ResultHandler record = Unowned([this](const ResultInfo& result) { results.push_back(result); });
};

TEST_F(RequestsTest, AnAnswerIsParsedAndEmittedUnderItsKeyWithTheRequestsTag) {
  SingleHttp::CreatePost(server.Url("/list"), record)
      ->AddKey("Scores")
      .AddTag(7)
      .AddParameter("a", "1", false)
      .AddParameter("b", "2", true)
      .Send();
  AwaitResults(1);
  EXPECT_EQ(server.Requests().at(0).body, "a=1&b=2");
  EXPECT_FALSE(server.Requests().at(0).headers.contains("client-version"));

  std::optional<ServerDataListRoot<int>> heard;
  EventMgr::On("Scores", Unowned([&](const std::optional<ServerDataListRoot<int>>& envelope) { heard = envelope; }));
  EXPECT_EQ(SendServerDataByEvent::SendListInfo<int>(results.at(0))->Msg, "ok");
  ASSERT_TRUE(heard);
  EXPECT_THAT(heard->Data, ElementsAre(4, 5));
  EXPECT_EQ(std::any_cast<int>(heard->Tag), 7);
}

TEST_F(RequestsTest, EveryFailureParsesAsANetworkFailureAndAnAbortAsNothing) {
  server.Drop("/drop");
  server.Serve("/html", "<html>");
  server.Serve("/null", "null");
  const std::pair<const char*, RequestState> cases[] = {{"/missing", Fail}, {"/stall", Fail},   {"/drop", Fail},
                                                        {"/html", Success}, {"/null", Success}, {"/list", Success}};
  for (const auto& [path, state] : cases) {
    results.clear();
    SingleHttp::CreateGet(server.Url(path), record)->AddTag(7).Timeout(path == std::string("/stall") ? 0.2 : 9).Send();
    AwaitResults(1);
    EXPECT_THAT(results, ElementsAre(Is(state))) << path;
    const auto envelope = ParsingServerData::ParsingData<int>(results.at(0)).value();
    EXPECT_EQ(envelope.Code, -1) << path;
    EXPECT_EQ(envelope.Msg, "Please check the network！");
    EXPECT_EQ(std::any_cast<int>(envelope.Tag), 7);
    EXPECT_FALSE(envelope.Data);
  }

  SingleHttp::CreateGet(server.Url("/stall"), record)->Send().ForceAbort();
  EXPECT_EQ(results.back().State, Aborted);
  EXPECT_FALSE(ParsingServerData::ParsingData(results.back()));
}

TEST_F(RequestsTest, OneKeyIsOneRequestAndTheLatestCallbackOfItsMethodHearsIt) {
  OnlyRequestsMgr& manager = OnlyRequestsMgr::Instance();
  const ResultHandler never = [](const ResultInfo&) { ADD_FAILURE(); };
  EXPECT_FALSE(manager.Create("", HttpMethod::GET, server.Url("/list"), never));
  manager.Create("aborted", HttpMethod::GET, server.Url("/stall"), never)->Send();
  manager.Abort("aborted");

  const auto http = manager.Create("key", HttpMethod::GET, server.Url("/list"), never);
  EXPECT_EQ(manager.Create("key", HttpMethod::GET, server.Url("/other"), record), http);
  EXPECT_EQ(manager.Create("key", HttpMethod::POST, server.Url("/other"), never), http);
  http->Send().Send();
  AwaitResults(1);
  PassSeconds(101);
  EXPECT_THAT(results, ElementsAre(Is(Success)));
  EXPECT_FALSE(manager.GetHttp("key"));
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].headers["client-version"], Application::Version());
}

TEST_F(RequestsTest, ManagersTimeRequestsOutOnceWhetherSentOrNot) {
  OnlyRequestsMgr::Instance().Create("unsent", HttpMethod::GET, server.Url("/list"), record);
  OrdinaryRequestsMgr& ordinary = OrdinaryRequestsMgr::Instance();
  const auto stalled = ordinary.Create(HttpMethod::GET, server.Url("/stall"), record);
  stalled->AddCustomTimeout(3).Send();
  ordinary.Create(HttpMethod::GET, server.Url("/stall"), record)->AddCustomTimeout(3).Send();
  PassSeconds(2);
  EXPECT_TRUE(results.empty());
  PassSeconds(1);
  EXPECT_THAT(results, ElementsAre(Field(&ResultInfo::Key, "2"), Field(&ResultInfo::Key, "1")));
  EXPECT_EQ(stalled->Request().State(), HttpState::Aborted);
  PassSeconds(96);
  EXPECT_EQ(results.size(), 2u);
  PassSeconds(1);
  EXPECT_THAT(results, ElementsAre(Is(Fail), Is(Fail), Is(Fail)));
  EXPECT_FALSE(OnlyRequestsMgr::Instance().GetHttp("unsent"));
}

TEST_F(RequestsTest, ARepeatingRequestIsSentOneIntervalAfterEachResultOrTimeOut) {
  RepeatRequestsMgr& manager = RepeatRequestsMgr::Instance();
  const auto http = manager.Create("poll", HttpMethod::GET, server.Url("/list"), record, 3);
  const auto expectResentAfterThreeSeconds = [&] {
    PassSeconds(2);
    EXPECT_FALSE(http->IsRequesting());
    PassSeconds(1);
    EXPECT_TRUE(http->IsRequesting());
  };
  http->AddCustomTimeout(5).Send();
  AwaitResults(1);

  server.Stall("/list");
  expectResentAfterThreeSeconds();
  Await([&] { return server.Requests().size() == 2; });
  PassSeconds(4);
  EXPECT_EQ(results.size(), 1u);
  PassSeconds(1);

  server.Serve("/list", "{}");
  expectResentAfterThreeSeconds();
  AwaitResults(3);
  expectResentAfterThreeSeconds();
  manager.Abort("poll");
  PassSeconds(20);
  EXPECT_FALSE(http->IsRequesting());
  EXPECT_THAT(results, ElementsAre(Is(Success), Is(Fail), Is(Success)));
}

}  // namespace
}  // namespace shelvora
