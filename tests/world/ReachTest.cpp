// What a prompt offers is what the key does there.
#include "cameras/FadeSettings.h"
#include "characters/PlayerController.h"
#include "dialogs/DialogStarter.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game-support/BundleTest.h"
#include "game-support/WorldPictures.h"
#include "scenes/SceneDirectorBase.h"
#include "scenes/SceneHandler.h"
#include "support/TestInput.h"
#include "ui/PromptIcon.h"
#include "ui/WSPrompt.h"
#include "utility/Tags.h"
#include "world/Elevator.h"
#include "world/InteractableTrigger.h"
#include "world/SameLevelDoor.h"

namespace sorvane {
namespace {

struct Hint {
  StorySceneId scene;
  const char* name;
};

void PrintTo(const Hint& hint, std::ostream* out) { *out << hint.name; }

class ReachTest : public BundleTest, public testing::WithParamInterface<Hint> {
 protected:
  /// Whatever the interact key can be used on, with the area within which the player reaches it.
  static std::vector<Ref<Collider>> UsableThings() {
    std::vector<Ref<Collider>> reaches;
    for (const auto& trigger : FindAll<InteractableTrigger>()) {
      const auto reach = trigger->Get<Collider>();
      const Object& thing = trigger->object;
      if ((thing.HasTag(Tags::InteractableObject) || thing.HasTag(Tags::NPC)) && reach && reach->IsEnabled()) {
        reaches.push_back(reach);
      }
    }
    return reaches;
  }

  /// The usable thing nearest to a place, on its floor.
  static Ref<Object> UsableNear(Vec2 place) {
    Ref<Object> nearest;
    for (const auto& reach : UsableThings()) {
      const Vec2 at = reach->object.Position();
      if (std::abs(at.y - place.y) > 1) continue;
      if (!nearest || std::abs(at.x - place.x) < std::abs(nearest->Position().x - place.x)) nearest = reach->object;
    }
    return nearest;
  }

  /// Puts the player there with control, as if he had walked there.
  void Stand(Vec2 place) {
    InputScopes::ResetStackAndEnterInputScope(InputScope::Player);
    player->SetPosition(place);
    StepSeconds(0.5f);
  }

  /// Presses the key, and tells whether the thing answered: it took control, opened, or began to speak.
  bool PressAnswers(const Object& thing) {
    TestInput::Press(Key::E);
    StepSeconds(0.3f);
    const auto door = thing.Get<SameLevelDoor>();
    const auto speaker = thing.Get<DialogStarter>();
    return InputScopes::ActiveScope() != InputScope::Player || (door && door->IsOpen()) ||
           (speaker && speaker->BTalking);
  }

  Ref<PlayerController> player;
};

// A world hint that teaches the key stands where a player who copies its figure can use what it is about: he may
// stand anywhere beneath the figure.
TEST_P(ReachTest, AHintForTheKeyStandsWithinReachOfWhatItIsAbout) {
  ASSERT_NO_FATAL_FAILURE(StartNewGameIn(GetParam().scene));
  StepSeconds(3);
  player = Find<PlayerController>();
  const auto hint = FindObject(GetParam().name);
  ASSERT_TRUE(hint && player);
  const auto thing = UsableNear(hint->Position());
  ASSERT_TRUE(thing) << "nothing to use near the hint";
  const Rect figure = hint->FindChild("HoloChar")->Get<SpriteRenderer>()->Bounds();

  const float y = hint->Position().y;
  for (const float x : {figure.Min().x, figure.Max().x, hint->Position().x}) {
    Stand({x, y});
    EXPECT_TRUE(player->CurrentInteractable() == thing && player->Get<PromptIcon>()->BVisible)
        << thing->Name() << " is not offered at x=" << x << " but "
        << (player->CurrentInteractable() ? player->CurrentInteractable()->Name() : "nothing") << " reach "
        << thing->Get<Collider>()->Bounds().Min().x << ".." << thing->Get<Collider>()->Bounds().Max().x;
  }
  // The far edge of the figure from the thing.
  const float far = std::abs(figure.Min().x - thing->Position().x) > std::abs(figure.Max().x - thing->Position().x)
                        ? figure.Min().x
                        : figure.Max().x;
  Stand({far, y});
  EXPECT_TRUE(PressAnswers(*thing)) << thing->Name() << " does not answer the key at x=" << far;
}

// Beneath a hint that shows, the player sees what the key does there once: the icon over his head does not show the
// same key, or the same words, beside it.
TEST_P(ReachTest, AHintThatShowsIsTheOnlyPromptForWhatItIsAbout) {
  ASSERT_NO_FATAL_FAILURE(StartNewGameIn(GetParam().scene));
  StepSeconds(3);
  player = Find<PlayerController>();
  const auto hint = FindObject(GetParam().name);
  ASSERT_TRUE(hint && player);
  hint->Get<WSPrompt>()->ShowPrompt();
  StepSeconds(1);
  Stand({hint->Position().x, hint->Position().y});
  ASSERT_TRUE(hint);
  const auto key = hint->FindChild("Words/Key")->Get<Text>();
  ASSERT_TRUE(key->color.a > 0.5f) << "the hint does not show";
  ASSERT_TRUE(player->Get<PromptIcon>()->BVisible) << "nothing is offered beneath the hint";
  std::vector<std::string> showingTheKey;
  for (const auto& canvas : FindAll<Canvas>()) {
    const auto label = canvas->object.FindChild("Key");
    const auto text = label ? label->Get<Text>() : nullptr;
    if (canvas->space == CanvasSpace::World && canvas->IsActiveAndEnabled() && text && text->IsEnabled() &&
        text->color.a > 0 && text->text == key->text)
      showingTheKey.push_back(canvas->object.Path());
  }
  EXPECT_THAT(showingTheKey, testing::ElementsAre(hint->Path() + "/Words"));
}

// The icon over the player's head knows a hint by the links of its words, not by how their objects are named or laid
// out: with its labels renamed and its words a level deeper, the hint is still the only prompt beneath it.
TEST_F(ReachTest, AHintIsKnownByTheLinksOfItsWordsAndNotByTheirLayout) {
  ASSERT_NO_FATAL_FAILURE(StartNewGameIn(StorySceneId::I1));
  StepSeconds(3);
  player = Find<PlayerController>();
  const auto hint = FindObject("WSPrompt Dize News");
  ASSERT_TRUE(hint && player);
  const auto words = hint->FindChild("Words");
  words->FindChild("Key")->SetName("Keycap");
  words->FindChild("Action")->SetName("Says");
  words->SetParent(&Object::Create("Between", hint.Get()));
  hint->Get<WSPrompt>()->ShowPrompt();
  StepSeconds(1);
  Stand(hint->Position());
  ASSERT_TRUE(words->FindChild("Keycap")->Get<Text>()->color.a > 0.5f) << "the hint does not show";
  ASSERT_TRUE(player->Get<PromptIcon>()->BVisible) << "nothing is offered beneath the hint";
  std::vector<std::string> icons;
  for (const auto& prompt : FindAll<PromptWords>()) {
    if (prompt->object.Name().starts_with("PromptIcon")) icons.push_back(prompt->object.Name());
  }
  EXPECT_THAT(icons, testing::IsEmpty());
}

// The place is kept, not found once: a hint put aside, as one is that comes before its player or its target, goes back
// within reach.
TEST_F(ReachTest, AHintPutAsideGoesBackWithinReach) {
  ASSERT_NO_FATAL_FAILURE(StartNewGameIn(StorySceneId::I1));
  StepSeconds(3);
  const auto hint = FindObject("WSPrompt Dize News");
  const auto machine = FindObject("News machine");
  ASSERT_TRUE(hint && machine && machine->Get<Collider>());
  const Rect reach = machine->Get<Collider>()->Bounds();
  for (const float aside : {-6.f, 6.f}) {
    hint->SetPosition(hint->Position() + Vec2(aside, 0));
    Step();
    EXPECT_TRUE(reach.Min().x <= hint->Position().x && hint->Position().x <= reach.Max().x)
        << hint->Position().x << " beside " << reach.Min().x << ".." << reach.Max().x;
  }
}

// After the prologue's first scene the Drovia lift is only a lift: a ride in it asks nothing of the story.
class DroviaLift : public ReachTest {};

TEST_F(DroviaLift, RidesWithoutTheOpeningCreditsAfterTheFirstScene) {
  ASSERT_NO_FATAL_FAILURE(StartNewGameAndTakeControlIn(StorySceneId::I0_2));
  player = Find<PlayerController>();
  const auto cabin = Find<Elevator>();
  const auto panel = FindObject("Wall Panel");
  ASSERT_TRUE(cabin && panel);
  Stand(panel->Position());
  ASSERT_TRUE(PressAnswers(*panel));
  EXPECT_TRUE(StepUntil([&] { return cabin->BMoving; }, 2));
  EXPECT_TRUE(StepUntil([&] { return !cabin->BMoving; }));
}

// Whatever the interact key can be used on answers before the player's figure meets its own, in every place: from as
// far as the people of the first hour do, so that a player who stops a step short, where one naturally stops, is still
// offered it. The figures are measured by the pixels their sprites show.
class ReachInEveryPlace : public BundleTest {
 protected:
  /// How far apart, at the least, the player's figure and that of the thing stand when it first answers: as far as
  /// the people of the first hour answer from.
  static constexpr float kShortOfTheFigure = 13.f / 16;
};

TEST_F(ReachInEveryPlace, EverythingToUseAnswersShortOfItsFigure) {
  // One story scene for each place, the first that plays there; each place holds the things of all its scenes.
  ASSERT_NO_FATAL_FAILURE(StartNewGameIn(StorySceneIds::FirstGameScene()));
  std::map<std::string, StorySceneId> engineScenes;
  for (const StorySceneId scene : StorySceneIds::ContentStoryScenesInOrder) {
    for (const auto& director : FindAll<SceneDirectorBase>(Search::IncludeInactive)) {
      if (director->GetStorySceneId() == scene) engineScenes.try_emplace(director->EngineSceneName(), scene);
    }
  }
  ASSERT_GT(engineScenes.size(), 10u);

  std::vector<std::string> short_;
  int measured = 0;
  for (const auto& [place, scene] : engineScenes) {
    SceneHandler::Instance()->SwitchToStoryScene(scene, FadeSettings::FadeWithoutAudio);
    Step();
    ASSERT_TRUE(StepUntil([] { return !SceneHandler::Instance()->IsSwitching(); }, 120)) << place;
    StepSeconds(0.5);
    // What the dialogues of a scene that is played out of its turn ask for is the content check's to judge.
    log.TakeProblems();
    const auto player = Find<PlayerController>();
    if (!player) continue;
    // The player faces what he walks up to, and sees how near he is while he walks: his front is the farthest his
    // figure reaches forward, standing or in any frame of his walk.
    const std::string& standing = player->Get<SpriteRenderer>()->sprite.Name();
    const auto sheet = SpriteSheet::Load(standing.substr(0, standing.rfind('/')));
    ASSERT_TRUE(sheet) << place;
    float front = 0;
    auto poses = sheet->Sequence("walking");
    poses.push_back(player->Get<SpriteRenderer>()->sprite);
    for (const auto& pose : poses) {
      if (const auto across = ShownAcross(*pose)) front = std::max(front, across->second);
    }
    ASSERT_GT(poses.size(), 1u) << place;
    const float body = player->Get<Collider>()->Bounds().width / 2;

    for (const auto& trigger : FindAll<InteractableTrigger>(Search::IncludeInactive)) {
      const Object& thing = trigger->object;
      const auto reach = thing.Get<Collider>();
      const auto renderer = thing.Get<SpriteRenderer>();
      if (!(thing.HasTag(Tags::InteractableObject) || thing.HasTag(Tags::NPC)) || !reach || !reach->IsEnabled() ||
          !renderer || !renderer->IsEnabled())
        continue;
      const auto drawn = DrawnAcross(*renderer);
      if (!drawn) continue;
      ++measured;
      const Rect area = reach->Bounds();
      // The player answers as soon as his body meets the area; his front then stands this far from the thing's figure.
      const float fromTheLeft = drawn->first - (area.x - body + front);
      const float fromTheRight = (area.Max().x + body - front) - drawn->second;
      for (const auto& [side, gap] : {std::pair("left", fromTheLeft), {"right", fromTheRight}}) {
        if (gap < kShortOfTheFigure - 0.001f)
          short_.push_back(fmt::format("{}: {} answers {:.0f} pixels short of its figure from the {}", place,
                                       thing.Path(), gap * 16, side));
      }
    }
  }
  EXPECT_GT(measured, 50);
  EXPECT_TRUE(short_.empty()) << "each should answer " << kShortOfTheFigure * 16 << " pixels short:\n"
                              << fmt::format("{}", fmt::join(short_, "\n"));
}

INSTANTIATE_TEST_SUITE_P(
    , ReachTest,
    testing::Values(Hint{StorySceneId::I0_1, "WSPrompt Dora Interact"}, Hint{StorySceneId::I0_2, "WSPrompt Dora Talk"},
                    Hint{StorySceneId::I1, "WSPrompt Dize News"}, Hint{StorySceneId::I1, "WSPrompt Dize Cigarettes"},
                    Hint{StorySceneId::I1, "WSPrompt Dize Smoke 1"},
                    Hint{StorySceneId::I1, "WSPrompt Dize Visit Laura"}, Hint{StorySceneId::I1, "WSPrompt Dize Sleep"},
                    Hint{StorySceneId::I1, "WSPrompt Dize Smoke 2"}));

}  // namespace
}  // namespace sorvane
