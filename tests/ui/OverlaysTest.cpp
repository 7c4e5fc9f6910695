#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game-support/StreetTest.h"
#include "persistence/GameState.h"
#include "scenes/TestingVariables.h"
#include "ui/DevConsole.h"
#include "ui/RollingCredits.h"
#include "ui/ScreenSpaceTutorial.h"
#include "ui/UITutorial.h"
#include "ui/WSPrompt.h"

namespace sorvane {
namespace {

using Overlays = StreetTest;

TEST_F(Overlays, TheConsoleOpensOnlyForDevelopersAndRefusesNonsense) {
  host.Press(Key::F1);
  EXPECT_FALSE(DevConsole::IsOpen());
  TestingVariables::Instance()->Settings.bAllowDebugMode = true;
  host.Press(Key::F1);
  EXPECT_TRUE(DevConsole::IsOpen());
  host.Post(TextEvent{"se alarm"});
  Step(2);
  host.Press(Key::Enter);
  EXPECT_THAT(director->events, testing::ElementsAre("alarm"));

  DevConsole::RunCommand("SetGsBool bGotCox TRUE");
  EXPECT_TRUE(GameState::Current()->bGotCox);
  for (const auto& [line, answer] : {std::pair{"loadscene None", "Error: Invalid scene id; see StorySceneId"},
                                     {"showfps perhaps", "Error: Check Argument!"},
                                     {"push Shove", "Invalid argument, no input scope: Shove"},
                                     {"dance", "Command Unknown!"}}) {
    DevConsole::RunCommand(line);
    EXPECT_EQ(log.infos.back(), answer);
  }
  EXPECT_TRUE(IsFree());
}

TEST_F(Overlays, QueuedTutorialsFollowEachOtherAndThenGiveControlBack) {
  const auto tutorial = Find<UITutorial>(Search::IncludeInactive);
  tutorial->ShowNextUITutorial();
  EXPECT_TRUE(IsFree()) << "an empty queue shows nothing";

  tutorial->SetNextUITutorial(tutorial->news);
  tutorial->SetNextUITutorial(tutorial->logs);
  tutorial->ShowNextUITutorial();
  host.Press(Key::Enter);
  StepSeconds(2);
  EXPECT_TRUE(tutorial->news->IsActive()) << "a tap is no hold";
  Time::SetScale(0);
  EXPECT_TRUE(Hold({Key::Enter}, [&] { return tutorial->logs->IsActive(); }));
  EXPECT_TRUE(Hold({Key::Enter}, IsFree));
}

TEST_F(Overlays, APagedTutorialBeginsOnItsFirstPageEveryTime) {
  const auto tutorial = Find<ScreenSpaceTutorial>(Search::IncludeInactive);
  std::vector<int> presses;
  for (int time = 0; time < 2; ++time) {
    tutorial->ShowMultiPageTutorial("investigation-mode");
    for (presses.push_back(0); !IsFree() && presses.back() < 20; ++presses.back()) {
      Step(10);
      host.Press(Key::Enter);
    }
  }
  const int pages = std::ssize(tutorial->object.FindChild("investigation-mode")->Get<MultiPageTutorial>()->tutorialIDs);
  EXPECT_THAT(presses, testing::ElementsAre(pages, pages));
}

TEST_F(Overlays, AHiddenWorldPromptIsGoneAndNamingItAgainIsHarmless) {
  const auto prompt = Instantiate("Test Prompt", {.position = Vec2{8, 1}});
  const std::string name = prompt->Name();
  WSPrompt::Show(name);
  StepSeconds(1);
  EXPECT_GT(prompt->GetInChildren<Text>()->color.a, 0.75f);
  ASSERT_TRUE(RunTo(9));
  EXPECT_TRUE(StepUntil([&] { return !prompt; }));
  WSPrompt::Show(name);
  WSPrompt::Hide(name);
}

TEST_F(Overlays, ANewFadeInTheCreditsStopsTheOldOne) {
  const auto credits = Spawn<Credits>();
  const auto logo = Spawn<Image>();
  credits->FadeOutIndividualCredits(logo);
  Step(10);
  credits->FadeInIndividualCredits(logo);
  Step(10);
  credits->FadeOutIndividualCredits(logo);
  Step(39);
  EXPECT_LT(logo->color.a, 0.03f);
  for (int frame = 0; frame < 60; ++frame, Step()) ASSERT_LT(logo->color.a, 0.03f);
}

}  // namespace
}  // namespace sorvane
