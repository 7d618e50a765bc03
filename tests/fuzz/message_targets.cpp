// What the device's SDKs and the servers say.
#include "data/center/storage/prefs_operator.h"
#include "data/center/upload/server_plant.h"
#include "engine/scene/event.h"
#include "engine/scene/scene.h"
#include "fuzz/targets.h"
#include "services/http/server_data.h"
#include "services/update/check_catalog_update.h"

namespace shelvora::fuzz {
namespace {

constexpr const char* kClose = R"({"Placement":"Revive","Status":"succ","Mediation":"Admob"})";
constexpr const char* kImpression = R"({"AdsType":"rewarded_video","Mediation":"Admob","AdUnit":"u","Value":0.25,)"
                                    R"("Precision":"precise","Placement":"Revive","CurrencyCode":"USD"})";

// A row's position is the choice that selects it from an input, so reordering rows makes saved
// inputs reach other messages.
constexpr struct {
  const char* host;
  const char* name;
  const char* soundText;
} kMessages[] = {
    {"AdvertisingProxy", "OnRewardAdLoaded", "id"},
    {"AdvertisingProxy", "OnRewardAdShow", "Revive"},
    {"AdvertisingProxy", "OnRewardAdClose", kClose},
    {"AdvertisingProxy", "OnRewardAdImpression", kImpression},
    {"AdvertisingProxy", "OnInterstitialAdLoaded", "id"},
    {"AdvertisingProxy", "OnInterstitialAdShow", "AdInterstitial"},
    {"AdvertisingProxy", "OnInterstitialAdClose", kClose},
    {"AdvertisingProxy", "OnInterstitialAdImpression", kImpression},
    {"AdvertisingProxy", "OnBannerLoaded", "id"},
    {"AdvertisingProxy", "OnBannerImpression", kImpression},
    {"AppsflyerSDK", "OnConversionDataSuccess", R"({"is_first_launch":true,"media_source":["a",{"b":1.5}]})"},
    {"AppsflyerSDK", "OnConversionDataFail", "offline"},
    {"AppsflyerSDK", "OnAppOpenAttribution", "{}"},
    {"AppsflyerSDK", "OnAppOpenAttributionFailure", "offline"},
    {"FacebookSDK", "OnComplateLogin", "facebook"},
    {"FacebookSDK", "OnGetUserInfo", R"({"Name":"Zo\u00eb","Status":"succ"})"},
    {"PlatformHelper", "CallBack", "x"},
    {"VxUtils", "TrackATT", "3"},
};

std::vector<std::string> MessageSeeds() {
  std::vector<std::string> seeds;
  // The size before the push is the row's index, so every message gets a seed that selects it,
  // starting with Choice(0).
  for (const auto& message : kMessages) seeds.push_back(Choice(seeds.size()) + std::string(message.soundText));
  return seeds;
}

void DeliverMessage(FuzzGame& game, std::string_view input) {
  const auto& message = kMessages[TakeChoice(input, std::size(kMessages))];
  // Device::DeliverMessage would report a refused text like any other error.
  const std::any text = std::string(input);
  // A malformed text may end in a JsonError; any other exception escapes, including the one from
  // value() when no handler has this name.
  Accepts<JsonError>([&] { FindHandler(*Scene::Find(message.host), message.name).value().call({&text, 1}); });
  game.Step();
}

// The seeds vary the spelling of the envelope's keys and the shape of its data: an object, a list
// with a null in it, and records of which one is null.
std::vector<std::string> AnswerSeeds() {
  return {R"({"code":0,"msg":"ok","data":{"id":1,"projId":"p","ver":"1.0.3","resource":"r","rate":100,)"
          R"("createAt":1700000000000,"url":"none://content"}})",
          R"({"Code":7,"Msg":"busy","Data":[{"ver":"2"},null]})",
          R"({"code":1,"data":{"Bag":{"money":5,"useTotalNum":{"Hint":2}},"User":null}})"};
}

/// Takes batches and never answers, so that they stay queued.
struct SilentServer : IDispatchServlet {
  void Post(const std::string&, const DataInfo&, Callback<void(bool)>) override {}
  bool Logined() const override { return true; }
};

void ReadSnapshot(const std::string& body) {
  // Static like the queue, and declared before it because the queue is built on it.
  static SilentServer server;
  static ServerPlant queue(server, "Bag");
  // Leaves a local change waiting, so that a snapshot with the same field, such as the third
  // seed's Hint of 2, meets an unsent 3.
  queue.Send("useTotalNum.Hint", "3");
  // A body that does not parse becomes an empty DataInfo and the loop does nothing. Every record
  // goes to the one "Bag" queue, whatever its name.
  for (const auto& [record, values] : PrefsOperator::ParseObject<DataInfo>(body).value_or(DataInfo()).data) {
    queue.GetRemoteData(values.text);
  }
}

void ReadAnswer(FuzzGame& game, std::string_view input) {
  // The input varies the body alone; state and status report success, whatever the body holds.
  const ResultInfo result{.State = RequestState::Success, .Response = {{.status = 200, .body = std::string(input)}}};
  // Even text that is not JSON must give an envelope rather than nothing.
  Require(ParsingServerData::ParsingData(result).has_value(), "an answer has an envelope");
  ParsingServerData::ParsingListData<ResourceVersionServerData>(result);
  ReadSnapshot(result.Response->body);

  static const auto updater = Scene::Create("Updater")->AddComponent<CheckCatalogUpdate>();
  // The version outlives a single input, so it is put back to the minimum first; otherwise the
  // outcome could depend on earlier inputs.
  CheckCatalogUpdate::SetResourceVersion(CheckCatalogUpdate::minResourceVersion);
  updater->OnResourceVersion(result);
  // Lies under the default root and is redirected after the answer has been handled, so that a url
  // from the answer can play its part.
  const std::string builtAddress = CheckCatalogUpdate::defaultResourceRootUrl() + "/ServerData/Android/room.zip";
  CheckCatalogUpdate::OnRedirectDownloadAddress({.primaryKey = "room.zip", .address = builtAddress, .isBundle = true});
  game.Step();
}

}  // namespace

Target NativeMessages() { return {"NativeMessages", DeliverMessage, MessageSeeds}; }

Target HttpAnswers() { return {"HttpAnswers", ReadAnswer, AnswerSeeds}; }

}  // namespace shelvora::fuzz
