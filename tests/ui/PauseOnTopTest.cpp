// The pause menu, its dialogs and the pop-ups as the player sees them: over whatever else was on the screen.
#include "cameras/Fading.h"
#include "dialogs/SubtitleReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game-support/BundleTest.h"
#include "localization/LocalizedUiText.h"
#include "support/DrawnOver.h"
#include "ui/Credits.h"
#include "ui/ErrorMessageUi.h"
#include "ui/ForegroundItem.h"
#include "ui/IntroOutro.h"
#include "ui/Pause.h"
#include "ui/SaveIndicators.h"
#include "ui/ScreenSpaceTutorial.h"
#include "ui/UITutorial.h"

namespace sorvane {
namespace {

class PauseOnTop : public BundleTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartNewGameIn(StorySceneId::I0_1));
    ASSERT_TRUE(StepUntil([&] { return (explanation = Find<SavegameExplanation>()) && CardIsUp(); }));
    pause = Find<Pause>();
  }

  bool CardIsUp() const { return explanation->IsBeingShown() && explanation->canvasGroup->alpha >= 1; }

  /// What is seen at the middle of the object.
  static const Graphic* OnTopAt(const Object& object) { return DrawnOnTopAt(VisibleScreenRectOf(object).Centre()); }
  static testing::AssertionResult IsOnTopAt(const Object& expected, const Object& place) {
    const Graphic* top = OnTopAt(place);
    if (top && top->object.IsWithin(expected)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "at " << place.Path() << ", " << expected.Path() << " lies under "
                                       << (top ? top->object.Path() : "nothing");
  }

  /// With the game paused over what shows at `place`: the menu, its quit dialog and a pop-up over the menu are each
  /// drawn over everything at their own place, and the veil over the place.
  void ExpectThePauseMenuOnTop(const Object& place) {
    const Ref<Object> menu = pause->pausePanel;
    EXPECT_TRUE(IsOnTopAt(*menu, place)) << "the veil";
    EXPECT_TRUE(IsOnTopAt(*menu, *FindObject("Pause Panel/Buttons/Continue")));
    pause->OpenQuitGameDialog();
    Step();
    EXPECT_TRUE(IsOnTopAt(*pause->QuitGameDialog, *FindObject("Quit Dialog/Question")));
    pause->CloseQuitGameDialog();
    const auto popUp = Find<ErrorMessageUi>();
    popUp->ShowNotice("The disk is full.");
    Step();
    EXPECT_TRUE(IsOnTopAt(*popUp->errorMessagePanel, *FindObject("Screen Blocker/UI Panel")));
    popUp->Btn_Close();
    Step();
  }

  Ref<SavegameExplanation> explanation;
  Ref<Pause> pause;
};

TEST_F(PauseOnTop, EscapeDuringTheSavingCardOfANewGameShowsTheMenuAndItsDialogsOverTheCard) {
  const Ref<Object> words = explanation->txtExplanation->object;
  ASSERT_TRUE(IsOnTopAt(*words, *words));
  TestInput::Press(Key::Escape);
  ASSERT_TRUE(pause->BGamePaused);
  EXPECT_TRUE(IsOnTopAt(*pause->pausePanel, *FindObject("Pause Panel/Buttons/Continue")));
  EXPECT_TRUE(IsOnTopAt(*pause->pausePanel, *words)) << "the veil";
  // The keys that the player goes on with act on what can be seen.
  for (const Key key : {Key::Up, Key::Enter}) TestInput::Press(key);
  ASSERT_TRUE(pause->QuitGameDialog->IsActiveSelf());
  EXPECT_TRUE(IsOnTopAt(*pause->QuitGameDialog, *FindObject("Quit Dialog/Question")));
  for (const Key key : {Key::Escape, Key::Escape}) TestInput::Press(key);
  EXPECT_FALSE(pause->BGamePaused);
  EXPECT_TRUE(CardIsUp()) << "the card goes on for the rest of its time";
}

TEST_F(PauseOnTop, APauseThatComesOverACardAnOverlayOrATutorialIsDrawnOverIt) {
  const auto picture = Find<ScreenSpaceTutorial>(Search::IncludeInactive);
  const auto panels = Find<UITutorial>(Search::IncludeInactive);
  const auto outro = Find<IntroOutro>(Search::IncludeInactive);
  const auto closeUp = Find<ForegroundItem>(Search::IncludeInactive);
  const auto subtitles = Find<SubtitleReader>(Search::IncludeInactive);
  const auto credits = Find<Credits>(Search::IncludeInactive);
  struct Shown {
    const char* name;
    std::function<void()> show, hide;
    /// Where it lies on top while it shows.
    std::function<Ref<Object>()> place;
  };
  const std::vector<Shown> table = {
      {"the saving card", [] {}, [&] { explanation->HideImmediately(); },
       [&]() -> Ref<Object> { return explanation->txtExplanation->object; }},
      {"a single picture", [&] { picture->ShowItemInForeground(1, "ui.tutorial.ss.opencell"); },
       [&] { picture->HideItem(); }, [&]() -> Ref<Object> { return picture->object.FindChild("UI Panel/Picture"); }},
      {"a paged tutorial", [&] { picture->ShowMultiPageTutorial("benches"); },
       [&] { picture->HideMultiPageTutorial(); },
       [&]() -> Ref<Object> { return picture->object.FindChild("UI Panel/Picture"); }},
      {"a card of the interface",
       [&] {
         panels->SetNextUITutorial(panels->news);
         panels->ShowNextUITutorial();
       },
       [&] { panels->HideUITutorial(); }, [&]() -> Ref<Object> { return panels->news->FindChild("Lesson"); }},
      {"the closing card",
       [&] {
         outro->object.SetActive(true);
         outro->Show();
       },
       [&] {
         outro->Hide();
         outro->object.SetActive(false);
       },
       [&]() -> Ref<Object> { return outro->logo->object; }},
      {"a close-up", [&] { closeUp->ShowItemInForeground(0); }, [&] { closeUp->HideItem(); },
       [&]() -> Ref<Object> { return closeUp->object.FindChild("Panel"); }},
      {"subtitles", [&] { subtitles->ShowCustomSubtitles("Under the dome the air is always the same.", 30); },
       [&] { subtitles->HideSubtitles(); }, [&]() -> Ref<Object> { return FindObject("Subtitles/Strip"); }},
      {"an opening credit",
       [&] {
         credits->goSorvaneLogo->SetActive(true);
         credits->FadeInIndividualCredits(credits->sorvaneLogoImage);
       },
       [&] { credits->goSorvaneLogo->SetActive(false); },
       [&]() -> Ref<Object> { return credits->sorvaneLogoImage->object; }},
      {"the black of a fade", [] { Fading::Instance()->ShowBlackScreen(); },
       [] { Fading::Instance()->HideBlackScreen(); }, []() -> Ref<Object> { return FindObject("Fading/Black"); }},
  };
  for (const Shown& shown : table) {
    SCOPED_TRACE(shown.name);
    shown.show();
    StepSeconds(2);
    const Ref<Object> place = shown.place();
    ASSERT_TRUE(place);
    ASSERT_TRUE(IsOnTopAt(place->GetInParents<Canvas>()->object, *place)) << "it shows";
    // A window that loses its focus pauses the game whatever shows; the keys pause it where they may.
    World::Current().SetFocus(false);
    World::Current().SetFocus(true);
    ASSERT_TRUE(pause->BGamePaused);
    ExpectThePauseMenuOnTop(*place);
    pause->UnPause();
    shown.hide();
    // The rest come over the place itself, once the opening has shown it.
    ASSERT_TRUE(StepUntil(PlayerHasControl));
  }
}

}  // namespace
}  // namespace sorvane
