/*
 * Exercises buttons and texts the way a player meets them: nodes are spawned from JSON templates,
 * touches are queued at the middle of the screen, and frames are stepped before the result is
 * checked. The button's handlers append words to one shared string, so a test sees which of them
 * ran and in what order. Tap empties that string as it returns it, so an expectation covers a
 * single tap.
 */
#include "data/language/language_manager.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/ui/image.h"
#include "framework/events/event_mgr.h"
#include "support/engine/engine_test.h"
#include "toolkit/widgets/m_button.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

class Buttons : public EngineTest {
 protected:
  Buttons() {
    EventMgr::On(events::TutorialsTouchButton, Unowned([this](Ref<MButton>) { heard += "tutorial "; }));
    button->AddClick(Say("click "));
    button->AddDown(Say("down "));
  }

  // The action keeps the pointer and not the text, so the word must outlive the button. The tests
  // pass literals.
  Action Say(const char* word) {
    return Unowned([this, word] { heard += word; });
  }
  void Touch(TouchPhase phase) {
    Input::QueueTouch(0, phase, Screen::Size() / 2.f);
    Step(2);
  }
  std::string Tap() {
    Touch(TouchPhase::Began);
    Touch(TouchPhase::Ended);
    return std::exchange(heard, "");
  }

  Ref<Node> root = Spawn(R"({"size": 100, "Canvas": {}, "children": [{"name": "Button", "size": [200, 80],
      "MImage": {"sprite": "Effects/Dot"}, "InteractableSetImage": {"sprite": "Effects/Puff"},
      "MButton": {"bPlaySound": false}, "ButtonClickBlendableScale": {}, "children": [
        {"name": "Label", "position": [0, 5], "MText": {"color": "#FF0000", "outlineColor": "#0000FF"},
         "InteractableSetText": {}, "InteractableSetOutLine": {"color": "#000000"}, "InteractableSetPos": {"pos": 9}},
        {"name": "Icon", "Image": {}, "InteractableSetSingleShow": {"obj": "Lock", "reverse": true},
         "InteractableSetAssetImage": {"assetNormal": "Effects/Dot", "assetDisabled": "Effects/Puff"}},
        {"name": "Lock", "active": false}]}]})");
  // Declared after root because members are initialised in this order, and the search needs the
  // spawned node.
  Ref<MButton> button = root->GetComponentInChildren<MButton>();
  std::string heard;
};

TEST_F(Buttons, TellTheTutorialFirstAndKeepQuietWhileNotInteractable) {
  EXPECT_EQ(Tap(), "down tutorial click ");
  button->SetInteractable(false);
  button->AddUnClick(Say("unclick "));
  EXPECT_EQ(Tap(), "") << "touches no longer hit it";
  // Lets touches arrive although the button is not interactable. If the repeated call below
  // switched the target off again, the next tap would be as silent as the one before.
  button->GetGraphic()->SetRaycastTarget(true);
  button->SetInteractable(false);
  EXPECT_EQ(Tap(), "tutorial unclick ");
}

TEST_F(Buttons, AlwaysShrinkBackAfterAPress) {
  // The last entry leaves the button not interactable and nothing in the loop undoes that, so it
  // has to stay last: a further press would not reach the button and enlarge it.
  const std::function<void()> interruptions[] = {[] {}, [&] { button->Object()->SetActive(false); },
                                                 [&] { button->SetInteractable(false); }};
  for (const auto& interrupt : interruptions) {
    Touch(TouchPhase::Began);
    EXPECT_GT(button->Object()->LocalScale().x, 1.01f);
    interrupt();
    Touch(TouchPhase::Ended);
    button->Object()->SetActive(true);
    StepSeconds(0.3f);
    EXPECT_NEAR(button->Object()->LocalScale().x, 1, 1e-4);
  }
}

TEST_F(Buttons, SwitchTheirLookAndBackToTheTemplates) {
  const Ref<MText> label = root->GetComponentInChildren<MText>();
  const auto look = [&] {
    return std::tuple(button->GetComponent<Image>()->GetSprite()->Name(), label->GetColor(), label->OutlineColor(),
                      RectOf(*label).AnchoredPosition(), root->Find("Button/Lock")->IsActive());
  };
  const auto original = look();
  button->SetInteractable(false);
  // The template names no colour for the label's disabled look, so the grey is a default, while
  // the sprite, the outline and the position are the template's own. Lock appears because its
  // switch is reversed.
  EXPECT_EQ(look(), std::tuple("Puff", Color{0.5f, 0.5f, 0.5f, 1}, kBlack, Vec2(9), true));
  button->SetInteractable(true);
  EXPECT_EQ(look(), original);

  const Ref<Image> icon = root->Find("Button/Icon")->GetComponent<Image>();
  EXPECT_FALSE(icon->Enabled());
  // No step has passed since the button went off and on again, so the image is still waiting. Of
  // the two sprites wanted meanwhile, the later one has to win.
  Step();
  EXPECT_TRUE(icon->Enabled());
  EXPECT_EQ(icon->GetSprite()->Name(), "Dot");
}

using Texts = EngineTest;

TEST_F(Texts, KeepWhatWasSetBeforeTheyWereFirstShown) {
  const Ref<Node> node = Spawn(R"({"size": 100, "active": false, "MText": {}, "LanguageText": {"key": "Level {0}"}})");
  const Ref<MText> text = node->GetComponent<MText>();
  int level = 7;
  text->SetEventFunc(Unowned([&] { text->Set(level++); }));
  // Runs the function once, which sets 7 and leaves level at 8. Reading 7 after activation
  // therefore proves that the text survived and that showing it did not run the function again.
  text->ExecuteEventFunc();
  node->SetActive(true);
  EXPECT_EQ(text->Content(), "Level 7");
  LanguageManager::Instance().SetLanguage("German");
  EXPECT_EQ(text->Content(), "Level 8");

  // One argument can fill {0} but not {1}. The failure must leave the shown text as it was.
  EXPECT_THROW(text->SetBy("{1}", 1), FormatError);
  EXPECT_EQ(text->Content(), "Level 8");
}

}  // namespace
}  // namespace shelvora
