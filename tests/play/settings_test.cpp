// The settings dialog: the switches, the language, clearing the account and quitting.
#include "data/records/db.h"
#include "engine/application.h"
#include "framework/audio_mgr.h"
#include "support/play/home_test.h"

namespace shelvora {
namespace {

using testing::ElementsAre;

// Works through the settings dialog on the home screen and checks both the immediate effect and
// what is stored. Music and sound act at once but are written only when the dialog closes or the
// game ends, while vibration is written at the click. For that reason many tests run the game
// twice: an earlier run changes something, and the next start shows what was kept. An earlier run
// that ends as killed keeps only what had been stored by then.
class Settings : public HomeTest {
 protected:
  void Open(const Prefs::Values& prefs = {}) {
    StartAtHome(prefs);
    Click("Setting/clickButton");
    StepSeconds(0.5f);
  }

  static bool IsOn(std::string_view name) { return drive::ReadShownUi().FindButton(name)->enabled; }

  // With the list closed this gives just the current language, so the number of entries also tells
  // whether the list is open.
  static std::vector<std::string> ShownLanguages() {
    std::vector<std::string> shown;
    for (const drive::ShownText& text : drive::ReadShownUi().texts) {
      if (text.path.ends_with("/Value")) shown.push_back(text.text);
    }
    return shown;
  }
};

TEST_F(Settings, SwitchesActAtOnceAndSurviveARestart) {
  EarlierRun(
      [&] {
        Open();
        EXPECT_THAT(Tracked("Home_Button_Click", "Type"), ElementsAre("Setting"));
        // Sound is clicked twice and ends up on again, while music and vibration end up off.
        for (const char* button : {"musicBtn", "soundBtn", "soundBtn", "vibrateBtn"}) Click(button);
        EXPECT_FALSE(AudioMgr::I()->IsMusicOn());
        EXPECT_TRUE(AudioMgr::I()->IsSoundOn());
        // The dialog is still open, so the music switch has not been stored yet, unlike vibration
        // below.
        EXPECT_EQ(Prefs::GetInt("User.bMusic"), std::nullopt);
        EXPECT_EQ(Prefs::GetInt("User.bVibrate"), 0);
        Click("closeBtn");
        WaitForNoDialog("SettingDialog");
        Step();
        // Sound is back at its initial state, so closing the dialog leaves no value for it.
        EXPECT_EQ(Prefs::GetInt("User.bSound"), std::nullopt);
      },
      Ending::Killed);

  Open();
  EXPECT_FALSE(AudioMgr::I()->IsMusicOn());
  EXPECT_THAT((std::array{IsOn("musicBtn"), IsOn("soundBtn"), IsOn("vibrateBtn")}), ElementsAre(false, true, false));
  Click("vibrateBtn");
  // Switching vibration on answers with one light impact, so the player feels the change at once.
  EXPECT_THAT(Phone().haptics.impacts, ElementsAre(ImpactStrength::Light));
  EXPECT_EQ(Prefs::GetInt("User.bVibrate"), 1);
}

TEST_F(Settings, ClosingTheWindowOverTheOpenDialogKeepsTheSwitches) {
  EarlierRun([&] {
    Open();
    // The dialog is left open here, so the switch has to be stored as the run ends.
    Click("soundBtn");
  });
  StartAtHome();
  EXPECT_FALSE(AudioMgr::I()->IsSoundOn());
  EXPECT_TRUE(AudioMgr::I()->IsMusicOn());
}

TEST_F(Settings, QuitAsksFirstAndStoresTheSwitchesBeforeItEndsTheGame) {
  EarlierRun(
      [&] {
        Open();
        Click("musicBtn");
        Click("quitBtn");
        // A no only closes the question. The game goes on and can be asked to quit again.
        Click("noBtn");
        WaitForNoDialog("TipDialog");
        EXPECT_FALSE(Application::IsQuitRequested());
        Click("quitBtn");
        Click("yesBtn");
        // The run is killed as soon as the request is seen, so the music switch must have been
        // stored before it.
        StepUntil("the end", Application::IsQuitRequested);
      },
      Ending::Killed);
  StartAtHome();
  EXPECT_FALSE(AudioMgr::I()->IsMusicOn());
}

TEST_F(Settings, TheLanguageChangesAtOnceAndSurvivesARestart) {
  // The file has only the two texts that are checked. The level replaces {0}, which gives "Stufe
  // 6".
  assets.Write("Json/Other/Languages/German.json", R"({"Home_Level": "Stufe {0}", "Goldpig4": "Voll"})");
  EarlierRun([&] {
    Open({{"User.maxLv", kLevel}});
    Click("expandBtn");
    Click("English");
    EXPECT_EQ(ShownLanguages().size(), 6) << "choosing the current language does nothing";
    EXPECT_EQ(Prefs::GetString("LanguageIdentify"), std::nullopt);

    // Going back to a language shows that choosing another has cleared its tick.
    for (const char* button : {"German", "expandBtn", "English", "expandBtn", "German"}) Click(button);
    EXPECT_THAT(ShownLanguages(), ElementsAre("Deutsch"));
    EXPECT_EQ(TextOf("levelTex"), "Stufe 6");
    EXPECT_EQ(TextOf("Energy/numberTex"), "Voll");
  });
  Open();
  EXPECT_EQ(TextOf("levelTex"), "Stufe 6");
  EXPECT_THAT(ShownLanguages(), ElementsAre("Deutsch"));
}

TEST_F(Settings, ASingleLanguageHasNoListToExpand) {
  assets.Write("Json/Other/Languages/LanguageConfig.json", R"([{"index": 0, "name": "English", "describe": "En"}])");
  Open();
  EXPECT_THAT(ShownLanguages(), ElementsAre("En"));
  EXPECT_FALSE(HasButton("expandBtn"));
}

TEST_F(Settings, ClearingTheAccountStartsAfresh) {
  EarlierRun([&] {
    Open({{"User.maxLv", kLevel}, {"Bag.money", 900}, {"Bag.designCoin", 12}, {"Bag.energy", 1}});
    Click("btnCloseAccount");
    Click("noBtn");
    WaitForNoDialog("TipDialog");
    // After a no the stored money is untouched, so the later zero comes from the yes alone.
    EXPECT_EQ(Prefs::GetInt("Bag.money"), 900);

    Click("btnCloseAccount");
    Click("yesBtn");
    WaitForNoDialog("TipDialog");
    StepSeconds(2);
    // The dialog stays open over the cleared account, and the numbers on the home screen change
    // without a restart.
    EXPECT_TRUE(HasDialog("SettingDialog"));
    EXPECT_EQ(TextOf("levelTex"), "Level 1");
    EXPECT_EQ(TextOf("Gold/numberTex"), "0");
    EXPECT_EQ(TextOf("DesignCoins/numberTex"), "0");
    EXPECT_EQ(TextOf("Energy/numberTex"), "Full");
  });
  StartAtHome();
  EXPECT_EQ(TextOf("levelTex"), "Level 1");
  EXPECT_EQ(DB::Bag().Money(), 0);
  // Energy was set to 1 and is back at 5, the amount that the home screen shows as Full.
  EXPECT_EQ(DB::Bag().Energy(), 5);
}

TEST_F(Settings, LinksOpenOnlyWebAddresses) {
  assets.Write("LegalSetting.json",
               R"({"TermsOfUseUrl": "https://a.invalid/t", "PrivacyPolicyUrl": "file:///bin/sh"})");
  Open();
  Click("ClickUrlTermsOfUse");
  Click("ClickUrlPrivacyPolicy");
  // Both links were clicked, but only the https address is handed on to be opened.
  EXPECT_THAT(Phone().shell.openedUrls, ElementsAre("https://a.invalid/t"));
}

}  // namespace
}  // namespace shelvora
