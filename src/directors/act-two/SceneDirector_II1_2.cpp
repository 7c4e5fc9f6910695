// That evening: on Dize's way to the train, every screen in the street turns to the Liberators.
#include "characters/ExtraController.h"
#include "directors/QuarterDirector.h"
#include "effects/Commercials.h"
#include "engine/animation/Animator.h"
#include "scenes/LevelSectionManager.h"
#include "scenes/SceneEventDispatcher.h"
#include "world/NewsOMat.h"

namespace sorvane {
namespace {

/// The manifesto, a line to each cycle of the screens.
constexpr std::array kAdDialogs{Dialog::II_1_AdScreens_0,  Dialog::II_1_AdScreens_1,  Dialog::II_1_AdScreens_2,
                                Dialog::II_1_AdScreens_3,  Dialog::II_1_AdScreens_4,  Dialog::II_1_AdScreens_5,
                                Dialog::II_1_AdScreens_6,  Dialog::II_1_AdScreens_7,  Dialog::II_1_AdScreens_8,
                                Dialog::II_1_AdScreens_9,  Dialog::II_1_AdScreens_10, Dialog::II_1_AdScreens_11,
                                Dialog::II_1_AdScreens_12, Dialog::II_1_AdScreens_13, Dialog::II_1_AdScreens_14,
                                Dialog::II_1_AdScreens_15, Dialog::II_1_AdScreens_16, Dialog::II_1_AdScreens_17,
                                Dialog::II_1_AdScreens_18, Dialog::II_1_AdScreens_19, Dialog::II_1_AdScreens_20};

// Plays the evening from waking up to boarding the train, with the takeover of the screens in
// between. PlayLiberatorsVideo drives that middle part: it starts the music and the camera tour as
// separate events, then feeds every screen the same line until the manifesto runs out. The line
// counter is shared between that loop and SwitchAdDialog, which picks the text. The cutscene
// marker is also shared: one routine adds it and another removes it.
class SceneDirector_II1_2 final : public QuarterDirector {
 public:
  static void Describe(Type<SceneDirector_II1_2>& type) { type.Base<SceneDirectorCommons>(); }

  SceneDirector_II1_2() : QuarterDirector(StorySceneId::II1_2, "II1_2", TimeOfDay::Evening) {
    SceneEvent(kQuarter, &SceneDirector_II1_2::SceneIntro);
    SceneEvent("parallel-camera", &SceneDirector_II1_2::ParallelCamera);
    SceneEvent("play-liberators-video", &SceneDirector_II1_2::PlayLiberatorsVideo);
    SceneEvent("start-liberators-cam", &SceneDirector_II1_2::StartLiberatorsCam);
    // Both layers start together, the second at volume 0. PlayLiberatorsVideo can then cross from
    // one to the other by fading Layer1 out and raising Layer2 to 0.8, without starting a new
    // track.
    InstantEvent("start-liberators-music", [this] {
      audio->PlayWithIntro(Channel::Layer1, Mx().ac_mx_prologue_escape_start, Mx().ac_mx_prologue_escape_loop, 0.8f);
      audio->Play(Channel::Layer2, Mx().ac_mx_prologue_escape_loop_reduced, 0);
    });
    // The name given to the train matches the scene event registered next, which rides on to II2;
    // change the two strings together.
    InstantEvent("train-enters", [this] { SpawnOutgoingTrain("train-to-cdi-hq", 10, 25); });
    SceneEvent("train-to-cdi-hq", [this] { return RideTo(StorySceneId::II2, 3); });
    Gate("example", [] { return 1; });
  }

 private:
  void InitializeScene() override {
    SetHeartRate(78);
    npcGary = Cast::Gary();
    npcGary->SetNextDialog(Dialog::II_1_Gary_calls);
    SetUpHousehold(Dialog::SmartHome_goodbye, Dialog::I_1_Horace_final);
    TeleportToTarget(Cast::Antoni(), 0);
    goAdScreens = &Named("AdScreens");
    // Must come before the loop, because SwitchAdDialog reads the counter; at 0 each screen gets
    // the first line. Each child of "AdScreens" needs an NpcController, as the result of Get is
    // used directly.
    nrOfLinesLiberators = 0;
    for (Object* screen : goAdScreens->Children()) screen->Get<NpcController>()->SetNextDialog(SwitchAdDialog());
    Find<NewsOMat>()->SetUsable(false);
    ParkLiftAtTop();
  }

  Routine SceneIntro() {
    levelSectionManager->SetSpecificSingleSectionActive(kApartmentSection);
    // The pan is kept in a variable while the player sits up and the voiceover starts, and awaited
    // last, so the intro does not end before the camera is done.
    const auto pan = DispatchSceneEvent("parallel-camera");
    audio->PlayAndFadeIn(Channel::Music1, Mx().ac_mx_prologue_intro_loop);
    OpeningCutscene(NpcTarget(1), kApartmentSection);
    player->SitUpOnBed();
    co_await Seconds(0.5);
    player->SitDownFront();
    audio->PlayVoiceover(Vo().ii1_walk_to_train);
    co_await pan;
  }

  Routine ParallelCamera() {
    co_await PanThenFollowPlayer(0, 1, 5);
    // Holding the routine lets the objective be set without waiting for the player to be on their
    // feet.
    const AwaitableRoutine standUp = player->StandUpFront();
    objectiveManager->SetLocalizedObjective("objective.enter-train");
    co_await standUp;
  }

  Routine PlayLiberatorsVideo() {
    SetHeartRate(98);
    audio->FadeOutAndStop(Channel::Music1, 3);
    // The camera's tour of the screens removes it.
    AddCutsceneMarker();
    player->Stop();
    player->WalkTo(2);
    co_await Seconds(3);

    DispatchSceneEvent("start-liberators-music");
    // Not awaited, so the tour runs beside the 12.5 seconds of intro video. Its pans take 1 + 1 +
    // 2 + 2 seconds and its pauses 3, about 9 in all, so the player is free again before the loop
    // video starts.
    DispatchSceneEvent("start-liberators-cam");
    const auto billboards = Find<CommercialManager>();
    billboards->DisplaySpecialVideo("liberators-intro");
    co_await Seconds(12.5);

    billboards->DisplaySpecialVideo("liberators-loop");
    // Extras whose animator is switched off are skipped; the others each draw their own value
    // between 1 and 3.
    for (const auto& extra : FindAll<ExtraController>()) {
      if (extra->Get<Animator>()->IsEnabled()) extra->EnterStationaryBehaviour(false, true, Random::Range(1.f, 3.f));
    }
    // One pass per line: 21 lines at 5 seconds each take about 105 seconds. The counter moves only
    // after the inner loop, which keeps all screens on the same line.
    while (nrOfLinesLiberators < kAdDialogs.size()) {
      for (Object* screen : goAdScreens->Children()) StartDialog(screen->Get<NpcController>(), SwitchAdDialog());
      ++nrOfLinesLiberators;
      co_await Seconds(5);
    }

    billboards->DisplaySpecialVideo("liberators-end");
    audio->FadeOutAndStop(Channel::Layer1, 2);
    audio->FadeTo(Channel::Layer2, 0.8f, 2);
    PhoneWhenPlayerIsFree(npcGary, true);
    AddGlossaryEntries({"factions/liberators"});
  }

  Routine StartLiberatorsCam() {
    co_await PanTo(2, 1);
    co_await Seconds(1);
    co_await PanTo(3, 1);
    co_await Seconds(1);
    co_await PanTo(4, 2);
    co_await Seconds(1);
    co_await PanTo(5, 2);
    // The camera returns to the player before the marker goes. No other routine in this class
    // removes it, so this one has to run to its end.
    camera->FollowPlayer();
    RemoveCutsceneMarker();
  }

  Routine PanTo(int cameraTarget, float seconds) {
    co_await camera->BeginSchedule().PanLinearWithDuration(cameraTarget, seconds).ExecuteAndWaitFor();
  }

  Dialog SwitchAdDialog() const {
    return kAdDialogs[nrOfLinesLiberators < kAdDialogs.size() ? nrOfLinesLiberators : 0];
  }

  Ref<NpcController> npcGary;
  Ref<Object> goAdScreens;
  std::size_t nrOfLinesLiberators = 0;
};

}  // namespace

void AddSceneDirector_II1_2(TypeRegistry& types) { types.Add<SceneDirector_II1_2>(); }

}  // namespace sorvane
