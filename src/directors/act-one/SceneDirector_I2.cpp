// The same night: Gary's call gets Dize out of bed and onto the train to Banny's villa.
#include "communicator/MenuPanel.h"
#include "dialogs/VoiceoverPack.h"
#include "directors/QuarterDirector.h"
#include "investigation/InvestigationController.h"
#include "scenes/SceneEventDispatcher.h"
#include "world/Elevator.h"

namespace sorvane {
namespace {

// Plays a scripted night scene as a set of named events. InitializeScene prepares the household,
// the elevator, the menu and Gary's dialog; SceneIntro then shows the player in bed and starts a
// phone call; CallOver waits for that call before it gets the player up and sets the next
// objective. The two routines share the call through phoneCallWithGary, so the intro has to store
// it before CallOver can wait for it. The last two events bring in the train and ride it to scene
// I3.
class SceneDirector_I2 final : public QuarterDirector {
 public:
  static void Describe(Type<SceneDirector_I2>& type) { type.Base<SceneDirectorCommons>(); }

  SceneDirector_I2() : QuarterDirector(StorySceneId::I2, "I2", TimeOfDay::Night, true) {
    SceneEvent(kQuarter, &SceneDirector_I2::SceneIntro);
    SceneEvent("call-over", &SceneDirector_I2::CallOver);
    InstantEvent("train-enters", [this] { SpawnOutgoingTrain("train-to-bannys-villa", 0, 0); });
    SceneEvent("train-to-bannys-villa", [this] { return RideTo(StorySceneId::I3, 3); });
  }

 private:
  void InitializeScene() override {
    SetHeartRate(90);
    npcGary = Cast::Gary();
    npcGary->SetNextDialog(Dialog::I_2_Gary_call);
    SetUpHousehold(Dialog::SmartHome_goodbye, Dialog::I_1_Horace_final);
    if (audio->GetChannel(Channel::Music2)->IsPlaying()) audio->FadeOutAndStop(Channel::Music2, 1);
    AddNews("history-to-go-1");
    SetCollider(kApartmentDoor, true);
    const auto elevator = Find<Elevator>();
    elevator->JumpToPosition(false);
    elevator->bOnlyOneRide = true;
    investigationController->SetPreventInvestigationMode(true);
    const auto menuPanel = FindEvenInactive<MenuPanel>();
    menuPanel->DisableMenuButton(menuPanel->cluesButton);
  }

  Routine SceneIntro() {
    AddCutsceneMarker();
    OpeningCutscene(NpcTarget(0), kApartmentSection);
    player->LookToTheLeft();
    player->SitDownFront();
    co_await Seconds(2);

    player->LieDownOnBed();
    Fading::Instance()->FadeInPictureCustomDurationCo(4);
    OpeningPan(1, 2, 10).Execute();
    DispatchSceneEvent("dateplace");
    co_await Seconds(5);

    SetHeartRate(100);
    // The call is stored, not awaited, so that sitting up and the music happen while it is still
    // running.
    phoneCallWithGary = npcGary->StartPhoneCall(true);
    co_await Seconds(1);
    player->SitUpOnBed();
    co_await Seconds(2);
    audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_scene2_theCallIntro, Mx().ac_mx_scene2_theCallLoop, 0.6f);
    co_await WaitForDialog(npcGary);
    RemoveCutsceneMarker();
  }

  Routine CallOver() {
    AddCutsceneMarker();
    // Holds the objective and the standing up until the call routine itself has ended.
    co_await phoneCallWithGary;
    objectiveManager->SetLocalizedObjective("objective.enter-train");
    co_await Seconds(1);
    camera->FollowPlayer();
    co_await player->StandUpFront();
    player->Stop();
    RemoveCutsceneMarker();
    co_await NextFrame();
    audio->PlayVoiceover(Vo().ac_vo_scene2_elevator);
  }

  Ref<NpcController> npcGary;
  // Starts as NoOp, so there is a routine to await even before SceneIntro has stored the real
  // call.
  AwaitableRoutine phoneCallWithGary = AwaitableRoutine::NoOp;
};

}  // namespace

void AddSceneDirector_I2(TypeRegistry& types) { types.Add<SceneDirector_I2>(); }

}  // namespace sorvane
