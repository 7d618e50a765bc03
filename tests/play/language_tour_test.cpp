// A tour of every screen and dialog in each language, which reads every text on the way.
// With SHELVORA_TOUR_SHOTS set to a folder, it leaves a picture of each stop there.
#include <fmt/format.h>

#include <regex>
#include <set>

#include "data/config/config_manager.h"
#include "data/language/language_manager.h"
#include "engine/ui/text/text.h"
#include "framework/dialogs/tip_dialog.h"
#include "level/buy/buy_prop_dialog.h"
#include "meta/energy/energy_not_enough_dialog.h"
#include "meta/gifts/gift_data_mgr.h"
#include "meta/gifts/gift_pop.h"
#include "meta/gifts/gift_prop_dialog.h"
#include "meta/gifts/gift_rules.h"
#include "support/play/hud_test.h"

namespace shelvora {
namespace {

/// A text may shrink to fit, but to no less than this size, and this share of the size that its template asks for.
constexpr float kSmallestSize = 20;
constexpr float kSmallestShare = 0.65f;
// Won here, a level leads straight to the victory dialog, without a chest's reward in between.
constexpr int kLevelWithoutChest = 4;

// Reads the list from the file, as the test parameters are needed before any fixture has started
// the game.
std::vector<std::string> ShippedLanguages() {
  const std::string list = ReadWholeFile(ProgramFolder() / "assets/Json/Other/Languages/LanguageConfig.json");
  std::vector<std::string> names;
  for (const auto& language : FromJson<std::vector<ConfigurationData>>(list)) names.push_back(language.name);
  return names;
}

class LanguageTour : public HudTest, public testing::WithParamInterface<std::string> {
 protected:
  LanguageTour() {
    // Pictures need real drawing, which has to be chosen before StartAtHome starts the game. The
    // member is already set, since members are initialised before the constructor's body.
    if (_shotFolder) options.drawing = drive::Drawing::ForShots;
  }

  /// Lets the screen settle and reads its texts, also those that are scrolled out of view.
  void Look(const std::string& stop) {
    SCOPED_TRACE(stop);
    StepSeconds(1.5f);
    // Goes through every canvas and not just the top one, so texts behind a dialog are read as
    // well.
    for (const Ref<Canvas>& canvas : Canvas::All()) {
      for (const Ref<Text>& text : canvas->Object()->GetComponentsInChildren<Text>()) Read(*text);
    }
    // The running number sorts the pictures in the order of the visit. It counts just when
    // pictures are taken.
    if (_shotFolder) Game().Shot(fmt::format("{}/{}-{:02}-{}.png", _shotFolder, GetParam(), ++_stops, stop));
  }

  void LookAndClose(const std::string& stop, std::string_view closeButton) {
    Look(stop);
    // Waits for fewer dialogs than before instead of for none, so it also works for a message that
    // lies over another dialog.
    const std::size_t open = Dialogs().size();
    Click(closeButton);
    StepUntil(stop + " to close", [&] { return Dialogs().size() < open; });
  }

  /// The keys whose texts have not been read so far.
  std::vector<std::string> UnreadKeys() const {
    std::vector<std::string> keys = LanguageManager::Instance().GetLanguageDataKeys();
    // Compares wordings, not keys: a key counts as read once any text on the tour had the same
    // wording, values aside.
    std::erase_if(keys, [&](const std::string& key) { return _read.contains(WithoutValues(TextOfKey(key))); });
    return keys;
  }

  // Has to come first, while the player is still at the level whose chest and rotate guide it
  // shows.
  void VisitTheFirstChest() {
    Click("ClickGoLevel");
    StepUntil("play", GameMgr::IsPlaying);
    StepSeconds(2);
    Look("RotateGuide");
    ASSERT_TRUE(drive::PlayLevel(Game()).won);
    WaitForDialog("RewardUnifyDialog");
    StepSeconds(3);
    LookAndClose("Chest", "btnSmallReceive");
    Look("VictoryAfterChest");
    GoHome("homeButton");
  }

  // The first entry runs the tutorial step by step, and its taps have to follow the lifted
  // buttons. The later entry is free and looks at what the tutorial passes over.
  void VisitTheRooms() {
    Click("ClickGoRoomDesign");
    Look("TutorialPart");
    Click("Lifted/Button1");
    Look("TutorialStyle");
    Click("Lifted/ColorLayer/Card2/Background");
    Look("TutorialConfirm");
    Click("Lifted/BtnYes");
    StepUntil("the last hint", [] { return HasButton("Lifted/CollectButton"); });
    Look("TutorialCollection");
    Click("ClickNextStep");

    // Without coins, confirming a colour brings up the message about the missing ones.
    DB::Bag().SetDesignCoin(0);
    Click("ClickGoRoomDesign");
    Click("TouchLayer/Button2");
    Click("Card1/Background");
    Look("ColorPanel");
    Click("BtnYes");
    LookAndClose("NoDesignCoins", "oneYesBtn");
    Click("BtnNo");

    Click("CollectButton");
    LookAndClose("Collection", "OnTouchCloseBtn");
    // Moves the player on to the second room and colours every part of the first, so that the
    // collection has a finished room to show. Parts are numbered from 1.
    DB::RoomDesign().SetMaxId(2);
    DB::RoomDesign().SetNextId(2);
    for (int part = 1; part <= ConfigManager::cfgRoomDesignInfo.at(0).partCount; ++part) {
      DB::RoomDesign().SetColorIndex(1, part, 1);
    }
    Click("CollectButton");
    LookAndClose("CollectionComplete", "OnTouchCloseBtn");
  }

  // Visits the booster guides first and then a pause, a defeat and a victory on one level. It ends
  // at home, where the next visit starts.
  void VisitTheLevels() {
    DB::User().SetMaxLv(level_const::UnlockHintPropLevel);
    Click("ClickGoLevel");
    StepUntil("play", GameMgr::IsPlaying);
    for (const int level : {level_const::UnlockHintPropLevel, level_const::UnlockRefreshPropLevel,
                            level_const::UnlockAddHealthPropLevel}) {
      RestartAt(level);
      Look(fmt::format("BoosterGuide{}", level));
      Click("closeButton");
    }

    RestartAt(kLevelWithoutChest);
    Click("pauseButton");
    LookAndClose("Pause", "continueButton");
    while (Hearts() > 1) LoseHeart();
    PickMismatch();
    WaitForDialog("FailureDialog");
    Look("Failure");
    // The revive needs a video, and with none ready it brings up the message to be read. The
    // answer is set back afterwards for the rest of the tour.
    Phone().sdks.ads = drive::AdAnswer::Unready;
    Click("adReviveButton");
    LookAndClose("NoVideo", "oneYesBtn");
    Phone().sdks.ads = drive::AdAnswer::Succeed;
    Click("restartButton");
    StepUntil("play", GameMgr::IsPlaying);
    ASSERT_TRUE(drive::PlayLevel(Game()).won);
    WaitForDialog("VictoryDialog");
    Look("Victory");
    // Moves the player to a further level before going home, so that this stop differs from the
    // first look at it.
    DB::User().SetMaxLv(kLevel);
    GoHome("homeButton");
    Look("Home");
  }

  void VisitTheSettings() {
    Click("Setting/clickButton");
    Look("Settings");
    Click("btnCloseAccount");
    LookAndClose("ClearAccount", "noBtn");
    Click("quitBtn");
    LookAndClose("Quit", "noBtn");
    Click("expandBtn");
    LookAndClose("Languages", "closeBtn");
  }

  void VisitTheStore() {
    Click("StoreButton");
    const Vec2 screen = options.size;
    for (const char* stop : {"Store", "StoreMiddle", "StoreEnd"}) {
      Look(stop);
      // Drags upwards by 65% of the height, from 900 to 250 on a screen 1000 high, to bring the
      // next part of the store into view.
      Game().Drag(screen * Vec2(0.5f, 0.9f), screen * Vec2(0.5f, 0.25f), 60);
    }
    Click("closeButton");
    WaitForNoDialog("StoreDialog");

    // Both dialogs are opened directly, which spares the tour from using up energy and boosters.
    EnergyNotEnoughDialog::Create();
    LookAndClose("BuyEnergy", "closeButton");
    GamePropNotEnoughDialog::Create(PropID::Hint);
    LookAndClose("BuyBooster", "closeButton");
  }

  // Shows each gift of the table whether or not the player would be offered it now, by opening its
  // dialog with a fresh offer.
  void VisitTheGifts() {
    for (const cfgGift& gift : ConfigManager::cfgGift) {
      const std::string stop = fmt::format("Gift{}", gift.id);
      GiftData offer;
      offer.Init(gift);
      if (GiftRules::IsMultiStep(gift)) {
        GiftPropDialog::pop(gift, offer);
        // If the steps open one after the other, buying the second first is refused with a
        // message. It lies over the gift and has to be closed before it.
        if (!gift.isUnlockAll) {
          Click("Step2/BtnBuy");
          LookAndClose(stop + "Locked", "OnClickClose");
        }
        LookAndClose(stop, "ClickClose");
      } else {
        GiftPop::pop(gift, offer, GiftDataMgr::GetStoreCfg(gift));
        LookAndClose(stop, "btnClose");
      }
    }
  }

  /// Those that the shipped tables give no occasion for.
  void VisitTheRareMessages() {
    TipDialog::Create()->Show("Tip1");
    LookAndClose("NoBooster", "oneYesBtn");
    // The 1 fills the parameter in the wording.
    TipDialog::Create()->Show("Level_CannotStart", {1});
    LookAndClose("BrokenLevel", "oneYesBtn");
  }

 private:
  static std::string TextOfKey(const std::string& key) { return LanguageManager::Instance().TextOrKey(key); }
  /// The same for a wording and for the text that is made from it.
  static std::string WithoutValues(const std::string& text) {
    // Takes out placeholders such as {0} and numbers such as 12 or 1.50, so that "Lv.{0}" and
    // "Lv.12" both become "Lv.".
    static const std::regex value(R"(\{\d\}|\d[\d.]*)");
    return std::regex_replace(text, value, "");
  }

  void Read(const Text& text) {
    // Finds three signs of a text that was not translated or filled in: the shape of a key, such
    // as "Tip1" or "Level_CannotStart", a start such as "StoreX" or "GiftX", and a brace left over
    // from a parameter.
    static const std::regex keyOrParameter(R"(^[A-Z][a-z]+\w*[_\d]\w*$|^(Store|Gift)[A-Z]|[{}])");
    const std::string& content = text.Content();
    // insert reports whether the pair of place and content is new, so a text seen at several stops
    // is judged once, but the same words in another place are judged again.
    if (content.empty() || !_judged.insert(text.Object()->Path() + content).second) return;
    _read.insert(WithoutValues(content));
    SCOPED_TRACE(fmt::format("\"{}\" at {}", content, text.Object()->Path()));
    EXPECT_FALSE(text.Overflows());
    // A template size of 40 may shrink to 26, its share, and one of 24 to 20, the fixed limit. One
    // of 18 is below that limit from the start, so the min below asks for its full 18.
    const float smallest = std::max(kSmallestSize, text.FontSize() * kSmallestShare);
    EXPECT_GE(text.FittedSize(), std::min(smallest, text.FontSize()));
    // Empty when the font has a glyph for every character of the language.
    EXPECT_EQ(text.MissingCharacters(), "");
    EXPECT_FALSE(std::regex_search(content, keyOrParameter));
  }

  void GoHome(std::string_view button) {
    Click(button);
    WaitForScene("MainScene");
    StepSeconds(2);
  }

  // Null when the variable is not set, and then the tour takes no pictures.
  const char* _shotFolder = std::getenv("SHELVORA_TOUR_SHOTS");
  int _stops = 0;
  // Holds path and content together, while _read holds bare wordings without their values.
  std::set<std::string> _judged;
  std::set<std::string> _read;
};

TEST_P(LanguageTour, EveryTextIsShownWholeAndLegible) {
  // The saved language is in place before the game starts, and level 2 is the one that
  // VisitTheFirstChest plays.
  StartAtHome({{LanguageManager::LanguageIdentify, GetParam()}, {"User.maxLv", 2}});
  ASSERT_EQ(LanguageManager::Instance().Language(), GetParam());
  Look("FirstHome");
  VisitTheFirstChest();
  VisitTheRooms();
  VisitTheLevels();
  VisitTheSettings();
  VisitTheStore();
  VisitTheGifts();
  VisitTheRareMessages();
  // Needs all visits to have run: a key that no stop has shown is listed here, so a new text calls
  // for a stop that shows it.
  EXPECT_THAT(UnreadKeys(), testing::IsEmpty()) << "the tour must pass the screens that show these";
}

// The language names become test names, for which GoogleTest takes letters, digits and underscores
// and no duplicates.
INSTANTIATE_TEST_SUITE_P(Shipped, LanguageTour, testing::ValuesIn(ShippedLanguages()),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace shelvora
