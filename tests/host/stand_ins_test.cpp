/*
 * Drives the desktop's simulated phone services and checks what the game hears and the player
 * sees. A test calls a service, lets frames or seconds pass, taps buttons by their scene path, and
 * then reads the answer from a listener, a callback, the journal file or the texts on show.
 * Answers and cards may need a frame, so a Step usually stands between a call and its check. The
 * later tests cover the rules for languages, word tables and frame times.
 */
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <sys/un.h>

#include <sstream>

#include "engine/assets/resources.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/input/pointer.h"
#include "engine/ui/text/text.h"
#include "host/desktop/frame_pacer.h"
#include "host/stand_ins/desktop_device.h"
#include "host/stand_ins/desktop_facts.h"
#include "host/stand_ins/host_words.h"
#include "support/engine/engine_test.h"

namespace shelvora::host {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the ad messages that reach it, a close with its status.
class AdListener : public Component {
 public:
  void Fields(FieldList& fields) override {
    ADD_HANDLER(fields, OnRewardAdShow);
    ADD_HANDLER(fields, OnRewardAdImpression);
    ADD_HANDLER(fields, OnRewardAdClose);
    ADD_HANDLER(fields, OnInterstitialAdClose);
  }
  void OnRewardAdShow(const std::string&) { heard.emplace_back("show"); }
  void OnRewardAdImpression(const std::string& text) { heard.push_back(Json::parse(text)["AdsType"]); }
  void OnRewardAdClose(const std::string& text) { heard.push_back(Json::parse(text)["Status"]); }
  void OnInterstitialAdClose(const std::string& text) { heard.push_back(Json::parse(text)["Placement"]); }

  // One list for all handlers, so that a test checks the order of the messages along with their
  // content.
  std::vector<std::string> heard;
};

class StandIns : public EngineTest {
 protected:
  // The environment belongs to the whole process and the keyring test changes this variable, so it
  // is set anew for each test.
  StandIns() { setenv("DBUS_SESSION_BUS_ADDRESS", "", 1); }

  void CallAds(const std::string& method) {
    sdks.Call({"com.zelnora.sdk.ads.common.AdvertisingProxy", method, {std::string("Revive")}});
  }

  // Touches the middle of the node at `path`, which must be on show, as the result of Find is used
  // unchecked. Both touches are queued before the frames that handle them.
  void Tap(std::string_view path) {
    const Vec2 point = ScreenRect(*Scene::Find(path).As<RectNode>()).Center();
    Input::QueueTouch(0, TouchPhase::Began, point);
    Input::QueueTouch(0, TouchPhase::Ended, point);
    Step(3);
  }

  /// A game that fills the screen and would take any touch.
  Ref<Node> SpawnGame() {
    // The high sorting order makes the game a hard rival: a card has to come out above it to take
    // the input.
    return Spawn(R"({"name": "Game", "children": [{"name": "Eye", "Camera": {"orthographic": true, "depth": 10}},
        {"name": "Screen", "size": [720, 1280], "Canvas": {"camera": "Eye", "sortingOrder": 999}, "Image": {}}]})")
        ->Find("Screen");
  }

  // The order of these members matters: `sdks` is given the two above it, so they must be built
  // before it and destroyed after it.
  Journal journal{data.Path()};
  CardLayer cards;
  DesktopSdks sdks{cards, journal};
  Ref<AdListener> listener = Scene::Create("AdvertisingProxy")->AddComponent<AdListener>();
};

TEST_F(StandIns, ARewardNeedsThreeSecondsOfTheCard) {
  CallAds("showRewardAds");
  // Just short of the three seconds, closing the card answers "fail"; 3.1 seconds, further down,
  // are enough for "succ".
  StepSeconds(2.8f);
  Tap("Panel/Close");
  // Taking the list out empties it, so the second round sees its own messages alone.
  EXPECT_THAT(std::exchange(listener->heard, {}), ElementsAre("show", "rewarded_video", "fail"));
  EXPECT_FALSE(Scene::Find("RewardedAd"));

  CallAds("showRewardAds");
  StepSeconds(3.1f);
  Tap("Panel/Collect");
  EXPECT_THAT(listener->heard, ElementsAre("show", "rewarded_video", "succ"));
}

TEST_F(StandIns, ACardTakesAllInputAndTheBannerNone) {
  const Ref<Node> game = SpawnGame();
  const Vec2 bottom{Screen::Size().x / 2, 10};
  CallAds("showBanner");
  Step();
  EXPECT_TRUE(Scene::Find("HostCanvas/Banner"));
  // The banner is up, yet the touch still lands on the game behind it.
  EXPECT_EQ(Pointer::Raycast(bottom), game);

  CallAds("showInterstitialAds");
  Step();
  EXPECT_NE(Pointer::Raycast(bottom), game);
  Tap("Panel/Continue");
  EXPECT_THAT(listener->heard, ElementsAre("Revive"));
  // With the card gone the game gets its input back, although the banner is still there.
  EXPECT_EQ(Pointer::Raycast(bottom), game);

  CallAds("hideBanner");
  EXPECT_FALSE(Scene::Find("HostCanvas/Banner"));
}

TEST_F(StandIns, TheStoreSellsAtTheTablesPriceUnderFreshTransactionIds) {
  assets.Write("Json/cfgStores.json", R"([{"id": "gold|apple.gold", "price": "$1.99", "usd": 1.99}])");
  // Both lists stand before the store, whose callbacks write to them, so that they outlive it.
  std::vector<std::string> transactions;
  std::vector<PurchaseFailure> failures;
  DesktopStore store(cards, data.Path());
  // The table gives "gold" as the part before the bar. "unlisted" is offered to the store but
  // missing from the table, which makes its purchase fail as unavailable.
  store.Initialize({{.id = "gold"}, {.id = "unlisted"}},
                   {.purchased = Unowned([&](const Product& product) {
                      transactions.push_back(product.transactionId);
                      return PurchaseProcessing::Complete;
                    }),
                    .purchaseFailed = Unowned([&](const Product&, PurchaseFailure why) { failures.push_back(why); })});

  // Two confirmations around one cancellation: the ledger must count 2 paid, and the cancelled
  // attempt must show up as a failure instead.
  for (const char* button : {"Panel/Confirm", "Panel/Cancel", "Panel/Confirm"}) {
    store.Purchase("gold");
    Step();
    EXPECT_EQ(Scene::Find("Tag/Price")->GetComponent<Text>()->Content(), "$1.99");
    Tap(button);
  }
  store.Purchase("unlisted");
  Step();

  ASSERT_EQ(transactions.size(), 2u);
  EXPECT_NE(transactions[0], transactions[1]);
  EXPECT_EQ(TableStore::ReadLedger(data.Path()).paid, 2);
  EXPECT_THAT(failures, ElementsAre(PurchaseFailure::UserCancelled, PurchaseFailure::ProductUnavailable));
}

TEST_F(StandIns, TheSheetNamesTheProductAndEveryCardSpeaksTheDesktopsLanguage) {
  // Neither row has a "price", so the $1.99 expected below has to be made from the "usd" number.
  assets.Write("Json/cfgStores.json", R"([{"id": "gold|apple.gold", "usd": 1.99}, {"id": "unnamed", "usd": 5}])");
  // Lists one product in two languages. Spanish therefore falls back to the English name, and
  // "unnamed" gets an empty one.
  assets.Write("Host/StoreListing.json", R"({"gold": {"en": "Bag of Gold", "de": "Goldsack"}})");
  const auto shown = [](std::string_view path) { return Scene::Find(path)->GetComponent<Text>()->Content(); };
  CardLayer german(HostWords("de"));
  DesktopStore store(german, data.Path());
  store.Initialize({{.id = "gold"}, {.id = "unnamed"}}, {});
  Step();

  store.Purchase("gold");
  Step();
  EXPECT_EQ(shown("Panel/Product"), "Goldsack");
  EXPECT_EQ(shown("Tag/Price"), "$1.99");
  EXPECT_EQ(shown("Confirm/Label"), "Bestätigen");
  EXPECT_EQ(shown("Ribbon/Title"), "Platzhalter-Shop");
  // The sheet is closed before the next store opens its own, since both have the same paths and
  // `shown` looks texts up by path alone.
  Tap("Panel/Cancel");

  CardLayer spanish(HostWords("es"));
  DesktopStore untranslated(spanish, data.Path());
  untranslated.Initialize({{.id = "gold"}, {.id = "unnamed"}}, {});
  Step();
  untranslated.Purchase("gold");
  Step();
  EXPECT_EQ(shown("Panel/Product"), "Bag of Gold");
  EXPECT_EQ(shown("Cancel/Label"), "Cancelar");
  Tap("Panel/Cancel");
  untranslated.Purchase("unnamed");
  Step();
  EXPECT_EQ(shown("Panel/Product"), "");
  Tap("Panel/Cancel");
}

TEST_F(StandIns, TheAdCardsAndTheBannerSpeakTheDesktopsLanguage) {
  const auto shown = [](std::string_view path) { return Scene::Find(path)->GetComponent<Text>()->Content(); };
  CardLayer chinese(HostWords("zh"));
  DesktopSdks ads(chinese, journal);
  ads.Call({"com.zelnora.sdk.ads.common.AdvertisingProxy", "showBanner", {}});
  // The banner and the card are open together, so the paths below start at their own roots where a
  // shorter one could fit both.
  ads.Call({"com.zelnora.sdk.ads.common.AdvertisingProxy", "showRewardAds", {std::string("Revive")}});
  // Past the three seconds, so that the button for the reward is there to be read.
  StepSeconds(3.1f);
  EXPECT_EQ(shown("Banner/Tag/Label"), "广告");
  EXPECT_EQ(shown("Banner/Note"), "手机横幅广告的模拟");
  EXPECT_EQ(shown("RewardedAd/Panel/Ribbon/Title"), "模拟广告");
  EXPECT_EQ(shown("Collect/Label"), "领取");
}

TEST_F(StandIns, AnAlertStaysUntilThePlayerHasReadIt) {
  DesktopShell shell(cards);
  shell.ShowAlert("The disk is full.");
  // The second that passes shows that the alert does not leave by itself; the tap is what closes
  // it.
  StepSeconds(1);
  EXPECT_EQ(Scene::Find("Alert/Panel/Message")->GetComponent<Text>()->Content(), "The disk is full.");
  Tap("Panel/Ok");
  EXPECT_FALSE(Scene::Find("Alert"));
}

TEST_F(StandIns, TheJournalHasALineACallAndRotates) {
  const std::filesystem::path file = data.Path() / "services.jsonl";
  // One argument of each kind: a text, ready-made JSON and none at all, which becomes null. The
  // line break inside the JSON must vanish, or the call would take two lines.
  sdks.Call({"Analytics", "track", {std::string("Win"), NativeJson{"{\"level\":\n3}"}, {}}});
  EXPECT_EQ(ReadWholeFile(file), R"({"class":"Analytics","method":"track","args":["Win",{"level":3},null]})"
                                 "\n");

  // Some 2.5 million bytes in all. Each part must keep to the limit, and file_size throws for a
  // missing file, so the loop also proves that the older part exists.
  for (int i = 0; i < 25; ++i) sdks.Call({"Analytics", "track", {std::string(100'000, 'x')}});
  for (const auto& part : {file.string(), file.string() + ".1"}) {
    EXPECT_LE(std::filesystem::file_size(part), Journal::kMaxBytes);
  }
}

TEST_F(StandIns, NotificationsFallDueOnceOrAtTheirIntervalAndOnlyCountWhileMinimised) {
  Notifier notifier(journal, nullptr);
  std::size_t linesRead = 0;
  const auto start = clock.WallTime();
  // The ids of the notifications that the journal has newly seen delivered.
  const auto deliveredBy = [&](auto later, bool minimised = true) {
    notifier.Poll(start + later, minimised);
    std::vector<int> delivered;
    std::istringstream lines(ReadWholeFile(data.Path() / "services.jsonl"));
    std::size_t number = 0;
    for (std::string line; std::getline(lines, line); ++number) {
      const Json call = Json::parse(line);
      if (number >= linesRead && call["method"] == "deliver") delivered.push_back(call["args"][0]["id"]);
    }
    linesRead = number;
    return delivered;
  };
  notifier.Schedule({.id = 1, .deliveryTime = start + 1min});
  // The same id replaces the earlier notification. Were both kept, the one due after a minute
  // would show up at 59 minutes.
  notifier.Schedule({.id = 1, .deliveryTime = start + 1h});
  notifier.Schedule({.id = 2, .deliveryTime = start + 2h, .repeatInterval = 24h});

  EXPECT_THAT(deliveredBy(59min), IsEmpty());
  EXPECT_THAT(deliveredBy(2h), ElementsAre(1, 2));
  // The repeat of 2 is due at 26 hours, but the game is not minimised, so nothing is delivered.
  EXPECT_THAT(deliveredBy(26h, false), IsEmpty());
  // By now the repeats at 50, 74 and 98 hours have passed as well, and they come as a single
  // delivery. The next is due at 122 hours, hence nothing at 121.
  EXPECT_THAT(deliveredBy(100h), ElementsAre(2));
  EXPECT_THAT(deliveredBy(121h), IsEmpty());
  notifier.CancelAll();
  EXPECT_THAT(deliveredBy(200h), IsEmpty());
}

TEST_F(StandIns, WithoutAKeyringACredentialLastsForTheRun) {
  const std::string muteBus = data.Path() / "bus";
  sockaddr_un address{.sun_family = AF_UNIX};
  // One byte less than the field holds is copied at most, so the zeroed last byte still ends the
  // path.
  muteBus.copy(address.sun_path, sizeof(address.sun_path) - 1);
  const int neverAnswers = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(bind(neverAnswers, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  // Listening is enough for a client to connect, as the kernel queues it; since nobody accepts, no
  // answer ever comes.
  ASSERT_EQ(listen(neverAnswers, 8), 0);

  // Three ways to have no keyring: no address, an address where nothing is, and a bus that stays
  // mute.
  for (const std::string& bus : {""s, "unix:path=/nonexistent"s, "unix:path=" + muteBus}) {
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
    Keyring keyring;
    EXPECT_FALSE(keyring.Get("token"));
    // The false tells the caller that the credential was not stored for good, yet Get finds it
    // until it is deleted.
    EXPECT_FALSE(keyring.Set("token", "secret"));
    EXPECT_EQ(keyring.Get("token"), "secret");
    keyring.Delete("token");
    EXPECT_FALSE(keyring.Get("token"));
  }
}

TEST_F(StandIns, OnlyWebAddressesReachTheBrowser) {
  // A local file, something that looks like a command-line option and an empty text must be
  // dropped without disturbing the addresses around them.
  for (const char* url : {"https://a.invalid/", "file:///etc/passwd", "--help", "", "http://b.invalid/"}) {
    Device::OpenUrl(url);
  }
  EXPECT_THAT(device.shell.openedUrls, ElementsAre("https://a.invalid/", "http://b.invalid/"));
}

TEST(DesktopFacts, TheLanguageComesFromTheEnvironment) {
  // The variable may hold a list, of which the first entry decides, and the encoding or modifier
  // after the locale is ignored.
  const std::pair<const char*, const char*> cases[] = {{"C.UTF-8", "English"},
                                                       {"de_DE@euro", "German"},
                                                       {"zh_CN.UTF-8:en", "ChineseSimplified"},
                                                       {"zh_TW", "ChineseTraditional"},
                                                       {"xx_YY", "Unknown"}};
  for (const auto& [locale, name] : cases) {
    setenv("LANGUAGE", locale, 1);
    EXPECT_EQ(EnumName(ReadDesktopFacts().language), name) << locale;
  }
}

TEST(HostWords, TheirLanguageComesFromTheLocaleAndIsEnglishWhereTheHostSpeaksNoOther) {
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    const char* expected;
  };
  // LC_ALL goes before LC_MESSAGES, and that before LANG. The host's Chinese is the simplified
  // one, so zh_CN and zh_SG get it while zh_TW gets English.
  const Case cases[] = {{nullptr, nullptr, "de_DE.UTF-8", "de"},
                        {"fr_FR.UTF-8", nullptr, "de_DE.UTF-8", "fr"},
                        {nullptr, "pt_BR.UTF-8", "en_GB.UTF-8", "pt"},
                        {nullptr, nullptr, "zh_CN.UTF-8", "zh"},
                        {nullptr, nullptr, "zh_SG", "zh"},
                        {nullptr, nullptr, "zh_TW.UTF-8", "en"},
                        {nullptr, nullptr, "es_MX", "es"},
                        {nullptr, nullptr, "de_AT@euro", "de"},
                        {nullptr, nullptr, "it_IT.UTF-8", "en"},
                        {nullptr, nullptr, "C.UTF-8", "en"},
                        {nullptr, nullptr, nullptr, "en"}};
  // The test above leaves this variable set, which could decide the language in place of the three
  // under test.
  unsetenv("LANGUAGE");
  // Null means that the variable is absent, which setenv cannot express.
  const auto put = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
  for (const auto& [all, messages, lang, expected] : cases) {
    put("LC_ALL", all);
    put("LC_MESSAGES", messages);
    put("LANG", lang);
    EXPECT_EQ(HostWords().Language(), expected)
        << (all ? all : "-") << " " << (messages ? messages : "-") << " " << (lang ? lang : "-");
  }
}

class HostTables : public EngineTest {
 protected:
  using Table = OrderedMap<std::string, OrderedMap<std::string, std::string>>;
  static Table Read(const std::string& path) { return FromJson<Table>(Resources::Load<TextAsset>(path)->text); }
};

TEST_F(HostTables, EveryWordOfTheHostAndEveryProductHasAllSixLanguages) {
  const Table words = Read("Host/Words");
  for (const char* card :
       {"Host/CardLayer", "Host/RewardedAd", "Host/InterstitialAd", "Host/StoreSheet", "Host/Alert"}) {
    const Ref<Node> shown = Resources::Load<Template>(card)->Instantiate(nullptr);
    // Hidden texts are included, since a button that appears later needs its translation too.
    for (const Ref<Text>& text : shown->GetComponentsInChildren<Text>(Inactive::Include)) {
      // The countdown of the timed card is its own.
      if (text->Content().empty() || std::ranges::all_of(text->Content(), ::isdigit)) continue;
      ASSERT_TRUE(words.contains(text->Content())) << card << ": " << text->Content();
      // The English text is the key, so five translations make six languages.
      EXPECT_EQ(words.at(text->Content()).size(), 5u) << text->Content();
    }
    shown->Destroy();
  }

  struct Row {
    std::string id;
    void Fields(FieldList& fields) { ADD_FIELDS(fields, id); }
  };
  const Table listing = Read("Host/StoreListing");
  for (const Row& row : FromJson<std::vector<Row>>(Resources::Load<TextAsset>("Json/cfgStores")->text)) {
    // "gold|apple.gold" gives "gold". Without a bar, find returns npos and substr keeps the whole
    // id.
    const std::string id = row.id.substr(0, row.id.find('|'));
    ASSERT_TRUE(listing.contains(id)) << id;
    for (const char* language : {"en", "zh", "es", "fr", "de", "pt"}) {
      EXPECT_FALSE(HostWords(language).ProductName(id).empty()) << id;
      // ProductName falls back to English, so a missing translation would pass the check above;
      // the table itself has to be asked.
      EXPECT_TRUE(listing.at(id).contains(language)) << id << " " << language;
    }
  }
}

TEST(FramePacer, SmoothsJitterAndCutsStallsShort) {
  constexpr float kPeriod = 1.f / 60;
  // 17.5 ms is close enough to the 16.7 ms of a 60 Hz screen to count as one period. 40 ms is a
  // real delay and stays as it is, while a stall of 600 seconds is cut to 0.1.
  EXPECT_EQ(FramePacer::FrameSeconds(0.0175f, kPeriod), kPeriod);
  EXPECT_EQ(FramePacer::FrameSeconds(0.04f, kPeriod), 0.04f);
  EXPECT_EQ(FramePacer::FrameSeconds(600, kPeriod), 0.1f);
}

}  // namespace
}  // namespace shelvora::host
