// The tutorial cards as a player meets them: what a tap on one shows, what waits for one, and what one leaves behind.
#include "cameras/FadeSettings.h"
#include "dialogs/DialogStarter.h"
#include "dialogs/XmlDialog.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game-support/StreetTest.h"
#include "investigation/ObjectiveManager.h"
#include "scenes/SceneHandler.h"
#include "support/DrawnOver.h"
#include "support/TestInput.h"
#include "ui/ScreenSpaceTutorial.h"
#include "ui/UITutorial.h"

namespace sorvane {
namespace {

using testing::HasSubstr;

// The cards come in two views, panels and picture, which take turns: a card asked for while
// another shows has to wait, whichever view it belongs to. The tests tap or hold keys and watch
// which card is up and whether the player is free.
class TutorialCards : public StreetTest {
 protected:
  /// A card of each view, with what closes it and whether it shows.
  struct Card {
    const char* name;
    std::function<void()> show;
    std::function<bool()> shows;
    /// The button whose ring fills and whose words say how to close the card.
    std::function<Ref<Object>()> closer;
  };

  static Ref<Object> Dismiss(Object& view) {
    for (const auto& button : view.GetAllInChildren<Button>(Search::IncludeInactive)) {
      if (button->object.Name() == "Dismiss") return button->object;
    }
    return {};
  }

  // Queues the panel and then asks for the next one. With a card already up the second call brings
  // nothing yet, and the panel comes when its turn does.
  void ShowPanel(const Ref<Object>& panel) {
    panels->SetNextUITutorial(panel);
    panels->ShowNextUITutorial();
  }
  void ShowPicture() { picture->ShowItemInForeground(1, "ui.tutorial.ss.opencell"); }
  // Reads the object's own switch without regard to its parents, unlike the IsActive used for
  // panels.
  bool PictureShows() const { return picture->object.IsActiveSelf(); }

  // One card of each view, so a test that loops over them covers both. closer is a function so
  // that the button can be looked up once the card is up. The lambdas hold this, so the cards must
  // not outlive the fixture.
  std::vector<Card> HeldCards() {
    return {{"a panel", [this] { ShowPanel(panels->news); }, [this] { return panels->news->IsActive(); },
             [this]() -> Ref<Object> { return panels->news->Get<UITutorialPanel>()->dismissButton->object; }},
            {"a picture", [this] { ShowPicture(); }, [this] { return PictureShows(); },
             [this]() -> Ref<Object> { return Dismiss(picture->object); }}};
  }

  Ref<UITutorial> panels = Find<UITutorial>(Search::IncludeInactive);
  Ref<ScreenSpaceTutorial> picture = Find<ScreenSpaceTutorial>(Search::IncludeInactive);
};

TEST_F(TutorialCards, ATapOnACardThatClosesOnAHoldIsSeenToBeHeardAndLeavesTheCardUp) {
  const std::vector<std::pair<const char*, std::function<void()>>> taps = {
      {"a key for a frame", [&] { host.Press(Key::E); }},
      {"a key down and up within a frame",
       [&] {
         // Both events are posted before the one Step, so the key is already up again when the
         // frame ends; a look at the keys held down would miss this tap.
         host.Post(KeyEvent{Key::E, true});
         host.Post(KeyEvent{Key::E, false});
         Step();
       }},
      {"a gamepad button", [] { TestInput::Press(GamepadButton::South); }}};
  for (const Card& card : HeldCards()) {
    card.show();
    Step(3);
    ASSERT_TRUE(card.shows()) << card.name;
    const Ref<Object> closer = card.closer();
    const Ref<Image> ring = closer->FindChild("Ring")->FindChild("FillAmount")->Get<Image>();
    const Ref<Text> words = closer->GetInChildren<Text>();
    const Color wordsColor = words->color;
    const Ref<AudioSource> sound = closer->GetInChildren<AudioSource>(Search::IncludeInactive);
    const float restingHeight = ScreenRectOf(*closer).height;
    for (const auto& [name, tap] : taps) {
      SCOPED_TRACE(fmt::format("{}, {}", card.name, name));
      tap();
      float mostOfTheRing = ring->fillAmount, tallest = 0;
      bool wordsLitUp = words->color != wordsColor, sounded = false;
      // The body runs before each Step, so the first round sees the state the tap left behind, and
      // after a second's worth of frames the values read below are those at rest. The largest
      // values are kept because the answer is brief and may peak in any of these frames.
      for (int frame = 0; frame < kFramesPerSecond; ++frame, Step()) {
        mostOfTheRing = std::max(mostOfTheRing, ring->fillAmount);
        wordsLitUp = wordsLitUp || words->color != wordsColor;
        tallest = std::max(tallest, ScreenRectOf(*closer).height);
        // A closer without an AudioSource gives an empty Ref. The guard keeps it from being
        // followed, and sounded then stays false and fails the check below.
        sounded = sounded || (sound && sound->IsPlaying());
      }
      // Someone reading the card's words sees the answer from the corner of an eye, and hears it.
      EXPECT_GE(mostOfTheRing, 0.45f) << "the ring starts";
      EXPECT_GE(tallest, 1.2f * restingHeight) << "the button springs up";
      EXPECT_TRUE(sounded);
      EXPECT_TRUE(wordsLitUp);
      EXPECT_EQ(ring->fillAmount, 0) << "and falls back";
      EXPECT_EQ(ScreenRectOf(*closer).height, restingHeight);
      EXPECT_EQ(words->color, wordsColor);
      EXPECT_TRUE(card.shows()) << "a tap is no hold";
    }
    EXPECT_TRUE(Hold({Key::E}, IsFree));
    EXPECT_EQ(ring->fillAmount, 0);
    EXPECT_EQ(words->color, wordsColor);
  }
}

TEST_F(TutorialCards, ATapStartsTheRingAsAHoldWouldAndThenLetsItRunBack) {
  const std::vector<std::pair<const char*, std::function<void()>>> taps = {{"a tap of a tenth of a second",
                                                                            [&] {
                                                                              // Here the key stays down for a tenth of a second's
                                                                              // frames, so the ring can begin to fill before it is
                                                                              // let go; the other tap gives it no such start.
                                                                              host.Post(KeyEvent{Key::E, true});
                                                                              Step(kFramesPerSecond / 10);
                                                                              host.Post(KeyEvent{Key::E, false});
                                                                              Step();
                                                                            }},
                                                                           {"a key down and up within a frame", [&] {
                                                                              host.Post(KeyEvent{Key::E, true});
                                                                              host.Post(KeyEvent{Key::E, false});
                                                                              Step();
                                                                            }}};
  for (const Card& card : HeldCards()) {
    card.show();
    Step(3);
    const Ref<Image> ring = card.closer()->FindChild("Ring")->FindChild("FillAmount")->Get<Image>();
    for (const auto& [name, tap] : taps) {
      SCOPED_TRACE(fmt::format("{}, {}", card.name, name));
      tap();
      // How much of the ring is drawn in each frame from the one in which the key is let go, as the button swells.
      std::vector<int> percents;
      for (int frame = 0; frame < 3 * kFramesPerSecond / 2; ++frame, Step()) {
        const Rect whole = ScreenRectOf(ring->object);
        // The drawn area is taken as a share of the ring's own rectangle in the same frame, so the
        // swelling of the button cancels out: 640 drawn in a rectangle of 40 by 40 gives 100 * 640
        // / 1600 = 40.
        percents.push_back(static_cast<int>(std::lround(100 * AreaDrawnBy(*ring) / (whole.width * whole.height))));
      }
      // max_element gives the first of equal peaks, so the time to the top is counted to where the
      // ring stops growing.
      const auto most = std::ranges::max_element(percents);
      const auto shown = testing::PrintToString(percents);
      EXPECT_GE(*most, 40) << shown;
      EXPECT_GE(*most - percents.front(), 20) << "the ring goes on from where the key left it: " << shown;
      EXPECT_GE(most - percents.begin(), kFramesPerSecond / 10) << "for long enough to be seen: " << shown;
      // With greater<> the values may fall or stay level but not rise: 45, 45, 30, 0 passes and
      // 45, 30, 31 does not.
      EXPECT_TRUE(std::is_sorted(most, percents.end(), std::greater<>())) << "and then runs back: " << shown;
      EXPECT_EQ(percents.back(), 0) << shown;
      EXPECT_TRUE(card.shows()) << "a tap is no hold";
    }
    EXPECT_TRUE(Hold({Key::E}, [&] { return !card.shows(); }));
    Step(3);
  }
}

TEST_F(TutorialCards, TheChoiceUnderACardHasAnAnswerHighlightedWhenTheCardCloses) {
  const Ref<DialogStarter> gary = Cast::Gary()->GetDialogStarter();
  PutPlayerAt({17, 1});
  Cast::Gary()->LoadAndStartDialog();
  // The condition also acts: while the dialogue awaits Continue it presses E, so the talk is
  // carried on until it reaches a choice.
  ASSERT_TRUE(StepUntil([&] {
    if (gary->Awaits() == DialogStarter::Awaiting::Continue) host.Press(Key::E);
    return gary->Awaits() == DialogStarter::Awaiting::Choice;
  }));
  // As the dialogue's own event shows it, while the answers come up.
  ShowPanel(panels->dialogChoicesT);
  StepSeconds(2);
  // A tap is too short to close the card. Were it passed on to the dialogue, an answer could be
  // given unseen and Gary would no longer await a choice.
  host.Press(Key::E);
  StepSeconds(1);
  EXPECT_TRUE(panels->dialogChoicesT->IsActive());
  EXPECT_EQ(gary->Awaits(), DialogStarter::Awaiting::Choice) << "the tap was the card's";
  EXPECT_TRUE(Hold({Key::E}, [&] { return !panels->dialogChoicesT->IsActive(); }));
  // The test has not moved the highlight itself, so the selection has to be there without the
  // player's doing when the card closes; the E below relies on it.
  const auto selected = EventSystem::Current().Selected();
  ASSERT_TRUE(selected);
  EXPECT_EQ(selected->Name(), "Option 1");
  host.Press(Key::E);
  EXPECT_TRUE(StepUntil([&] { return gary->CurrentNode()->id == "3"; })) << "and that answer is given";
}

TEST_F(TutorialCards, ANoticeGivenUnderACardWaitsForItAndThenShowsForItsFullTime) {
  const auto objectives = Find<ObjectiveManager>();
  const Ref<Object> banner = FindObject("Objective Banner", Search::IncludeInactive);
  // Counts the frames until the banner goes, and gives up after 30 seconds' worth so that a banner
  // that stays on cannot hang the test.
  const auto framesShown = [&] {
    int frames = 0;
    for (; banner->IsActive() && frames < 30 * kFramesPerSecond; ++frames) Step();
    return frames;
  };
  objectives->SetLocalizedObjective("objective.walk-home");
  Step();
  // The notice's time is measured without a card and serves as the yardstick below. It has to
  // exceed a second because one order lets the notice show for half a second and then expects it
  // still up.
  const int fullTime = framesShown();
  ASSERT_GT(fullTime, kFramesPerSecond);

  for (const Card& card : HeldCards()) {
    for (const bool cardFirst : {true, false}) {
      SCOPED_TRACE(fmt::format("{}, {}", card.name, cardFirst ? "then the notice" : "over the notice"));
      if (cardFirst) {
        card.show();
        Step();
        objectives->SetLocalizedObjective("objective.walk-home");
      } else {
        objectives->SetLocalizedObjective("objective.walk-home");
        StepSeconds(0.5);
        ASSERT_TRUE(banner->IsActive());
        card.show();
      }
      bool shownUnder = false;
      // The card stays up longer than the notice would have lasted, so a notice whose time merely
      // ran on beneath it would be over by the end and fail the check for its return.
      for (int frame = 0; frame < fullTime + kFramesPerSecond; ++frame) {
        Step();
        shownUnder |= banner->IsActive();
      }
      EXPECT_FALSE(shownUnder);
      EXPECT_TRUE(Hold({Key::E}, IsFree));
      EXPECT_TRUE(StepUntil([&] { return banner->IsActive(); }, 2)) << "after the card";
      // In the second order half a second had been shown already, yet the whole time has to run
      // again. Two frames of difference are allowed.
      EXPECT_NEAR(framesShown(), fullTime, 2);
    }
  }
}

TEST_F(TutorialCards, ACardAndTheCardsWaitingForItBelongToTheirScene) {
  ShowPicture();
  Step();
  // With the picture up, the panel and the pages both wait, so the switch has one open card and
  // two queued ones to clear.
  ShowPanel(panels->news);
  picture->ShowMultiPageTutorial("benches");
  Step(3);
  ASSERT_TRUE(PictureShows());
  // The same engine scene goes on, as between two story scenes of one place.
  SceneHandler::Instance()->SwitchToStoryScene(StorySceneId::I3, FadeSettings::FadeWithoutAudio);
  ASSERT_TRUE(StepUntil([] { return !SceneHandler::Instance()->IsSwitching() && IsFree(); }));
  EXPECT_FALSE(PictureShows()) << "the card that was up";
  StepSeconds(3);
  EXPECT_FALSE(PictureShows()) << "the cards that waited";
  EXPECT_FALSE(panels->news->IsActive());
  EXPECT_TRUE(IsFree());

  ShowPanel(panels->news);
  Step();
  EXPECT_TRUE(panels->news->IsActive()) << "the next scene's own cards come";
  EXPECT_TRUE(Hold({Key::E}, IsFree));
}

TEST_F(TutorialCards, TheNextCardComesWhicheverViewIsActive) {
  // The panels' view is off, as the scene may have it, while a picture closes and pages wait their turn.
  ShowPicture();
  Step();
  picture->ShowMultiPageTutorial("benches");
  panels->object.SetActive(false);
  // The wait is for the picture view and not for IsFree, since the pages come next and may hold
  // the player again at once.
  EXPECT_TRUE(Hold({Key::E}, [&] { return !picture->IsShowing(); }));
  EXPECT_TRUE(StepUntil([&] { return picture->IsShowing(); }, 2)) << "the pages";
  // Enter is pressed at most five times, ten frames apart, and no more once the player is free, so
  // the test need not know the exact number of pages.
  for (int press = 0; press < 5 && !IsFree(); ++press) {
    Step(10);
    host.Press(Key::Enter);
  }
  EXPECT_TRUE(IsFree());
  panels->object.SetActive(true);

  // A picture whose view the scene has put away covers nothing, and keeps no card from its turn.
  ShowPicture();
  Step();
  picture->object.SetActive(false);
  ShowPanel(panels->news);
  Step();
  EXPECT_TRUE(panels->news->IsActive());
  EXPECT_TRUE(Hold({Key::E}, [&] { return !panels->news->IsActive(); }));
  EXPECT_TRUE(BecomesFree());
}

TEST_F(TutorialCards, ACardWhoseViewIsPutAwayClosesAsIfDismissed) {
  struct PutAway {
    const char* name;
    std::function<void()> show;
    std::function<bool()> shows;
    std::function<Ref<Object>()> view;
  };
  const auto pictureView = [this]() -> Ref<Object> { return picture->object; };
  const std::vector<PutAway> cases = {
      {"a picture", [this] { ShowPicture(); }, [this] { return picture->IsShowing(); }, pictureView},
      {"pages", [this] { picture->ShowMultiPageTutorial("benches"); }, [this] { return picture->IsShowing(); },
       pictureView},
      {"a picture under the whole interface", [this] { ShowPicture(); }, [this] { return picture->IsShowing(); },
       [this]() -> Ref<Object> { return picture->object.Parent(); }},
      {"a panel", [this] { ShowPanel(panels->news); }, [this] { return panels->news->IsActive(); },
       [this]() -> Ref<Object> { return panels->object; }}};
  for (const PutAway& card : cases) {
    SCOPED_TRACE(card.name);
    card.show();
    Step(3);
    ASSERT_TRUE(card.shows());
    // Makes sure the card does hold the player; otherwise the IsFree after the view is put away
    // would prove nothing.
    ASSERT_FALSE(IsFree());
    card.view()->SetActive(false);
    Step(3);
    EXPECT_TRUE(IsFree()) << "nothing on screen holds the player";
    card.view()->SetActive(true);
    Step(3);
    EXPECT_FALSE(card.shows()) << "and the card does not come back";
    EXPECT_TRUE(IsFree());

    // A fresh panel has to come up, which it would not if the closed card still held the turn.
    ShowPanel(panels->clues);
    Step(3);
    EXPECT_TRUE(panels->clues->IsActive()) << "the next card comes";
    EXPECT_TRUE(Hold({Key::E}, IsFree));
  }
}

TEST_F(TutorialCards, CardsWaitingBehindACardWhoseViewIsPutAwayAreNotShownWhereNobodySeesThem) {
  const auto panelsView = [this]() -> Ref<Object> { return panels->object; };
  const auto wholeInterface = [this]() -> Ref<Object> { return panels->object.Parent(); };
  // Under a parent that is switched off, IsActive would be false even for a card that had been
  // switched on. The cases therefore read IsActiveSelf, which catches a card shown where nobody
  // sees it.
  const struct {
    const char* name;
    std::function<void()> ask;
    /// Whether it was switched on, whether or not it can be seen.
    std::function<bool()> switchedOn;
    std::function<Ref<Object>()> view;
  } cases[] = {
      {"a panel behind a panel, the panels' view put away", [this] { ShowPanel(panels->clues); },
       [this] { return panels->clues->IsActiveSelf(); }, panelsView},
      {"a panel behind a panel, the whole interface put away", [this] { ShowPanel(panels->clues); },
       [this] { return panels->clues->IsActiveSelf(); }, wholeInterface},
      {"a picture behind a panel, the whole interface put away", [this] { ShowPicture(); },
       [this] { return picture->object.IsActiveSelf(); }, wholeInterface},
  };
  for (const auto& card : cases) {
    SCOPED_TRACE(card.name);
    ShowPanel(panels->news);
    card.ask();
    Step(3);
    ASSERT_TRUE(panels->news->IsActive());
    ASSERT_FALSE(card.switchedOn()) << "it waits its turn";
    card.view()->SetActive(false);
    StepSeconds(1);
    EXPECT_TRUE(IsFree()) << "nothing on screen holds the player";
    EXPECT_FALSE(card.switchedOn()) << "the card that waited";
    EXPECT_FALSE(card.view()->IsActiveSelf()) << "the view stays put away";
    card.ask();
    StepSeconds(1);
    EXPECT_TRUE(IsFree()) << "nor does a card asked for while the view is away";
    EXPECT_FALSE(card.switchedOn());

    card.view()->SetActive(true);
    StepSeconds(1);
    EXPECT_TRUE(IsFree()) << "nothing comes back that could not be closed";
    EXPECT_FALSE(panels->news->IsActive() || panels->clues->IsActive() || picture->IsShowing());
    // This round has not asked for glossary before, so its coming shows that the queue moves on
    // and is not an older request come late.
    ShowPanel(panels->glossary);
    Step(3);
    EXPECT_TRUE(panels->glossary->IsActive()) << "the next card comes";
    EXPECT_TRUE(Hold({Key::E}, IsFree));
  }
}

TEST_F(TutorialCards, ACardSaysWhetherClosingItBringsAnother) {
  const auto words = [](const Ref<Object>& panel) {
    return panel->Get<UITutorialPanel>()->dismissButton->object.GetInChildren<Text>()->text;
  };
  // Two panels are queued before the one call to show, so news already has cases behind it when it
  // comes up.
  panels->SetNextUITutorial(panels->news);
  panels->SetNextUITutorial(panels->cases);
  panels->ShowNextUITutorial();
  Step(3);
  ASSERT_TRUE(panels->news->IsActive());
  EXPECT_THAT(words(panels->news), HasSubstr("next card"));
  ASSERT_TRUE(Hold({Key::E}, [&] { return !panels->news->IsActive(); }));
  ASSERT_TRUE(StepUntil([&] { return panels->cases->IsActive(); }));
  EXPECT_THAT(words(panels->cases), HasSubstr("to close")) << "the last card";
  ASSERT_TRUE(Hold({Key::E}, IsFree));

  // A card asked for while another shows is announced by it.
  ShowPanel(panels->clues);
  Step(3);
  EXPECT_THAT(words(panels->clues), HasSubstr("to close"));
  // The panel is queued and nothing asks to show it, so the words of the open card have to follow
  // the queue by themselves, within a frame.
  panels->SetNextUITutorial(panels->glossary);
  Step();
  EXPECT_THAT(words(panels->clues), HasSubstr("next card"));
}

}  // namespace
}  // namespace sorvane
