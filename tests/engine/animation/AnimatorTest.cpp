/*
 * Runs small animation graphs, written as JSON in each test, on one object that carries a
 * renderer, a listener and an animator. Bools and triggers are set from outside, the world is
 * stepped, and the result is read from the sprite's name, the current state and the notes that
 * events and state behaviours leave in the listener. Step counts are exact in several tests, so a
 * change of clip speed or length changes the expected values too.
 */
#include "engine/animation/Animator.h"

#include "engine/graphics/SpriteRenderer.h"
#include "support/Pictures.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Listener : Component {
  static void Describe(Type<Listener>& type) {
    type.Method("Note", &Listener::Note);
    type.Method("Vanish", &Listener::Vanish);
  }
  void Note(std::string text) { notes.push_back(std::move(text)); }
  // Destroys the object at once, while the animator on it is still handling the event that made
  // this call.
  void Vanish() { object.DestroyNow(); }

  std::vector<std::string> notes;
};

/// Notes the bools that led to its state, and clears them.
struct PlaysOnce : StateBehaviour {
  void OnStateEntered(Animator& animator, const StateInfo& state) override {
    for (const std::string& name : animator.TrueBools()) {
      animator.Get<Listener>()->Note(fmt::format("{} {}", name, state.length));
      animator.SetBool(name, false);
    }
  }
};

class AnimatorTest : public WorldTest {
 protected:
  AnimatorTest() {
    StateBehaviour::Register<PlaysOnce>();
    // Each walk frame ends in its own digit, so the last character of a sprite's name tells which
    // frame is shown.
    PutSheet("test", {{"idle", {"w"}}, {"walk.0", {"r"}}, {"walk.1", {"g"}}, {"walk.2", {"b"}}});
  }

  /// At ten frames a second, a frame of a clip lasts six steps.
  void Use(const std::string& states) {
    Content::Current().Put("data/graph.json",
                           R"({"fields": {"sheet": "test", "fps": 10, "states": {)" + states + "}}}");
    animator->graph = Asset<AnimatorGraph>("graph");
  }
  std::string_view State() { return animator->CurrentState().name; }

  // Declared first because the listener and the animator are added to this renderer's object.
  Ref<SpriteRenderer> renderer = Spawn<SpriteRenderer>();
  Ref<Listener> listener = renderer->object.Add<Listener>();
  Ref<Animator> animator = renderer->object.Add<Animator>();
};

TEST_F(AnimatorTest, ALoopBeginsInTheFrameOfTheChangeAndSurvivesItsBoolBeingSetAgain) {
  Use(R"json("idle": {"loop": true}, "walk": {"loop": true, "events": {"0": "Note(left)", "2": "Note(right)"}})json");
  Step();
  EXPECT_EQ(renderer->sprite.Name(), "test/idle");

  animator->SetBool("walk", true);
  animator->SetBool("unknown", true);
  std::string frames;
  for (int step = 0; step < 20; ++step) {
    // Off and on again between two steps leaves the bool true at every step. If that restarted the
    // loop, the frames would read as zeros throughout.
    animator->SetBool("walk", false);
    animator->SetBool("walk", true);
    Step();
    frames += renderer->sprite.Name().back();
  }
  // Six steps for each of three frames make 18, and the last two steps are in the second round,
  // which is why "left" is noted twice.
  EXPECT_EQ(frames, "00000011111122222200");
  EXPECT_THAT(listener->notes, ElementsAre("left", "right", "left"));
}

TEST_F(AnimatorTest, AOneShotSeesItsBoolRestartsWhenAskedAgainAndMovesOn) {
  Use(R"json("idle": {"loop": true},
             "hug": {"frames": "walk", "length": 1, "then": "idle", "behaviour": "PlaysOnce", "events": {"end": "Note(end)"}})json");
  // The second request restarts the state one step after it began.
  for (int time = 0; time < 2; ++time) {
    animator->SetBool("hug", true);
    Step();
  }
  // The restarted second has one step to go here. Without the restart the state would already have
  // ended and moved to idle.
  Step(59);
  EXPECT_EQ(renderer->sprite.Name(), "test/walk.2");
  Step();
  EXPECT_EQ(State(), "idle");
  // The behaviour noted both entries, but "end" comes once, as the first run was cut short.
  EXPECT_THAT(listener->notes, ElementsAre("hug 1", "hug 1", "end"));
}

TEST_F(AnimatorTest, ConditionsFireOnceEachTimeTheyBecomeTrue) {
  Use(R"("idle": {}, "opening": {"when": "open", "frames": "walk", "then": "opened"}, "opened": {},
         "closing": {"when": "!open", "frames": "walk", "reverse": true})");
  // "!open" holds from the very start, yet closing must not begin: a condition fires on becoming
  // true, not on being true.
  Step(5);
  EXPECT_EQ(State(), "idle");
  animator->SetBool("open", true);
  StepSeconds(1);
  EXPECT_EQ(State(), "opened");
  animator->SetBool("open", false);
  StepSeconds(1);
  EXPECT_EQ(State(), "closing");
  // Played in reverse and with no state to follow, the clip comes to rest on its first frame.
  EXPECT_EQ(renderer->sprite.Name(), "test/walk.0");
}

TEST_F(AnimatorTest, ATriggerWaitsUntilItCanBeUsedAndDeactivationResetsAll) {
  Use(R"("idle": {"to": {"ready": "armed"}}, "armed": {}, "fired": {"when": "fire & !safe", "from": ["armed"]})");
  // Nothing can use the trigger in idle, since fired may only be entered from armed. It has to be
  // kept, not dropped.
  animator->SetTrigger("fire");
  Step(5);
  EXPECT_EQ(State(), "idle");
  animator->SetBool("ready", true);
  // One step leads to armed and the next to fired, which uses up the trigger.
  Step(2);
  EXPECT_EQ(State(), "fired");
  EXPECT_FALSE(animator->GetBool("fire"));

  animator->object.SetActive(false);
  EXPECT_EQ(State(), "idle");
  EXPECT_FALSE(animator->GetBool("ready"));
  animator->object.SetActive(true);
  // A trigger named after a state leads there, just as a bool does.
  animator->SetTrigger("armed");
  Step();
  EXPECT_EQ(State(), "armed");
}

TEST_F(AnimatorTest, TracksBlendNumbersSwitchTheRestAndStandStillInAPause) {
  Object& lamp = Object::Create("Lamp", &animator->object);
  Use(R"("idle": {"animate": {"x": {"0": 0, "1": 4}, "SpriteRenderer.alpha": {"0.5": 1, "1": 0},
                              "SpriteRenderer.flipX": {"0": false, "0.6": true}, "Lamp:active": {"0": true, "0.9": false},
                              "Torch:y": {"0": 1}}})");
  // One step enters the state and 45 make 0.75 seconds. By then x is 3 of 4, alpha is halfway
  // between its keys at 0.5 and 1, flipX has switched at 0.6 and the lamp has not yet reached 0.9.
  Step(1 + 45);
  // No child is called Torch, so its track is reported once and the other tracks still play.
  EXPECT_THAT(log.TakeProblems(), ElementsAre(testing::HasSubstr("Torch")));
  Time::SetScale(0);
  Step(30);
  EXPECT_NEAR(animator->Position().x, 3, 0.01);
  EXPECT_NEAR(renderer->color.a, 0.5, 0.01);
  EXPECT_TRUE(renderer->flipX && lamp.IsActive());

  // On the unscaled clock the same 30 steps do count, and carry the state past 0.9 and its last
  // key.
  animator->unscaledTime = true;
  Step(30);
  EXPECT_EQ(animator->Position().x, 4);
  EXPECT_FALSE(lamp.IsActive());
}

TEST_F(AnimatorTest, AnEventMayDestroyItsOwnObject) {
  // The first call destroys the animator's own object, so the rest of the event's list must be
  // abandoned.
  Use(R"("idle": {"frames": "walk", "loop": true, "events": {"1": "Vanish; NeverCalled"}})");
  StepSeconds(1);
  EXPECT_FALSE(animator);
}

}  // namespace
}  // namespace engine
