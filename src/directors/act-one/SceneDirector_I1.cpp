// The first evening: dinner with Catherine, the walk home, a forgotten door code and a call from Gary.
#include "communicator/MenuPanel.h"
#include "communicator/MessagesPanel.h"
#include "dialogs/SubtitleReader.h"
#include "dialogs/VoiceoverAsset.h"
#include "dialogs/VoiceoverPack.h"
#include "directors/QuarterDirector.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "investigation/InvestigationController.h"
#include "investigation/NumberPadManager.h"
#include "persistence/GameCell.h"
#include "scenes/SceneEventDispatcher.h"
#include "ui/Credits.h"
#include "ui/ScreenSpaceTutorial.h"
#include "ui/WSPrompt.h"
#include "world/Elevator.h"
#include "world/Smoking.h"
#include "world/Train.h"

namespace sorvane {
namespace {

// Stages the evening as a chain of events in three groups: the dinner, the walk home and the
// apartment. The opening runs by timed waits into Catherine's dialogue; after that, events from
// the walk and the talks move objectives, music and prompts on. What the player tells Catherine
// and Laura is kept in flags that later choose a monologue, a dialogue branch and an e-mail. The
// apartment door stays shut until the right code has been given, and sleeping leads to the next
// scene.
class SceneDirector_I1 final : public QuarterDirector {
 public:
  // The events told-cat, didnt-tell-cat and talked-to-laura set their flags through SetBool by
  // these names, so a renamed field needs its string changed in both places.
  static void Describe(Type<SceneDirector_I1>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bToldCat", &SceneDirector_I1::bToldCat);
    type.Field("bTalkedToLaura", &SceneDirector_I1::bTalkedToLaura);
    type.Field("bToldTruthAboutVisit", &SceneDirector_I1::bToldTruthAboutVisit);
    type.Field("bAlreadyShowedNumberPadTutorial", &SceneDirector_I1::bAlreadyShowedNumberPadTutorial);
    type.Field("bCorrectPin", &SceneDirector_I1::bCorrectPin);
  }

  SceneDirector_I1() : QuarterDirector(StorySceneId::I1, "I1", TimeOfDay::Evening, true) {
    DeclareDinner();
    DeclareWalkHome();
    DeclareApartment();
  }

 private:
  void InitializeScene() override {
    SetHeartRate(80);
    npcCatherine = Cast::Catherine();
    npcCatherine->SetNextDialog(Dialog::I_1_Catherine);
    TeleportToTarget(npcCatherine, 7);
    SetUpHousehold(Dialog::I_1_SmartHome_Door, Dialog::I_1_Horace);
    npcSmartHome->PowerOff();
    npcSmartHome->Get<Collider>()->SetEnabled(true);
    npcLaura = Cast::Laura();
    npcLaura->SetNextDialog(Dialog::I_1_Laura_hello);
    TeleportToTarget(npcLaura, 5);
    npcLaura->Typing();
    npcGary = Cast::Gary();
    npcGary->SetNextDialog(Dialog::I_1_Gary_call);

    numberPadCanvas = FindEvenInactive<NumberPadManager>();
    Find<Elevator>()->bOnlyOneRide = true;
    // The door cannot be used until the event unlock-apartment switches its collider on again.
    SetCollider(kApartmentDoor, false);
    AddNews("bannys-symbolic-visit");

    menuPanel = FindEvenInactive<MenuPanel>();
    menuPanel->EnableCigarettes();
    investigationController->SetPreventInvestigationMode(true);
    // Messages come back in FirstApartmentTalkOver and the glossary after Gary's call; clues stay
    // disabled throughout this scene.
    for (const auto& button : {menuPanel->glossaryButton, menuPanel->messagesButton, menuPanel->cluesButton})
      menuPanel->DisableMenuButton(button);
    // The prologue's outcome decides which of two articles about the disaster waits unread.
    GameCell::Current()->News.SetNewsArticleState(
        gameState->escapedInProlog ? "sector-II-dora-alive" : "sector-II-dora-not-alive", ArticleState::Unread);
  }

  // --- Dinner

  void DeclareDinner() {
    SceneEvent(kQuarter, &SceneDirector_I1::SceneIntro);
    SceneEvent("start-catherine-dialog", &SceneDirector_I1::StartCatherineDialog);
    // Telling Catherine adds one point to the relation, and visiting Laura adds another, so this
    // evening can raise it by up to 2.
    InstantEvent("told-cat", [this] {
      SetBool("bToldCat", true);
      ++gameState->relationWithCat;
    });
    InstantEvent("didnt-tell-cat", [] { SetBool("bToldCat", false); });
    SceneEvent("leave-restaurant", &SceneDirector_I1::LeaveRestaurant);
  }

  Routine SceneIntro() {
    // Coming from the prologue, the theme is playing already.
    if (!audio->GetChannel(Channel::Music2)->CurrentClip())
      audio->Play(Channel::Music2, Mx().ac_mx_scene1_mainTheme, 0.7f);
    // The prologue gives this channel a ten-second fade just before the scene changes, so its
    // sound may still be heard here and is ended within a second.
    if (audio->GetChannel(Channel::SfxLoop)->CurrentClip()) audio->FadeOutAndStop(Channel::SfxLoop, 1);
    AddCutsceneMarker();
    OpeningCutscene(NpcTarget(6), kStreetSection);
    TeleportToTarget(npcCatherine, 7);
    co_await Seconds(4.5);

    const Ref<Object> logo = Find<Credits>()->goSorvaneLogo;
    logo->SetActive(true);
    logo->Get<Animator>()->SetTrigger("appear");
    co_await Seconds(4);

    const auto monologue = Vo().ac_vo_scene1_openingMonologue;
    Fading::Instance()->FadeInPictureCustomDurationCo(6);
    // The pan must outlast the monologue, which starts about 5 seconds after it. With a monologue
    // of 60 seconds the pan takes 69 plus the subtitle reader's extra time, so at least 4 seconds
    // remain after the last word. The end of the pan is what starts Catherine's dialogue.
    camera->BeginSchedule()
        .SkipToPosition(1)
        .AndSimultaneously()
        .SkipToZoomLevel(ZoomLevel::Normal)
        .AndAfterwards()
        .PanLinearWithDuration(2, monologue->Duration() + SubtitleReader::VoiceoverExtraTime() + 9)
        .Execute();
    co_await Seconds(4);
    logo->Get<Animator>()->SetTrigger("disappear");
    co_await Seconds(1);
    audio->PlayVoiceover(monologue);
    co_await Seconds(3);

    // Switched off 4 seconds after the disappear trigger, which leaves the animation time to play.
    logo->SetActive(false);
    DispatchSceneEvent("dateplace");
    co_await camera->WaitForSchedule();
    DispatchSceneEvent("start-catherine-dialog");
  }

  // Removes the marker that SceneIntro added. The jazz waits 5 seconds, exactly as long as the
  // main theme takes to fade out.
  Routine StartCatherineDialog() {
    audio->FadeOutAndStop(Channel::Voiceover, 1);
    audio->FadeOutAndStop(Channel::Music2, 5);
    camera->BeginSchedule().ZoomLinearWithDuration(ZoomLevel::Close, 4).Execute();
    npcCatherine->LoadAndStartDialog();
    co_await Seconds(5);
    audio->Play(Channel::Music1, Mx().ac_mx_catherine_cat_jazz, 0.5f);
    RemoveCutsceneMarker();
    co_await NextFrame();
  }

  Routine LeaveRestaurant() {
    co_await WaitForDialog(npcCatherine);
    npcCatherine->SetNextDialog(Dialog::I_1_Catherine_walking);
    camera->BeginSchedule()
        .ZoomLinearWithDuration(ZoomLevel::Normal, 3)
        .AndSimultaneously()
        .PanLinearWithDuration(player->cameraTarget, 1)
        .AndAfterwards()
        .FollowPlayer(true)
        .Execute();
    objectiveManager->SetLocalizedObjective("objective.walk-home");
    co_await NextFrame();

    WSPrompt::Show("WSPrompt Dize Walk");
    audio->FadeOutAndStop(Channel::Music1, 5);
    audio->FadeOutAndStop(Channel::Voiceover, 1);
    // Started without waiting, so Catherine walks to the platform while the voiceover plays and
    // the 16 seconds to the train run down.
    StartRoutine(CatEnterTrain());
    audio->PlayVoiceover(Vo().ac_vo_scene1_walkhome);
    co_await Seconds(16);
    SpawnIncomingTrain(10, 30, 40, false);
  }

  // Takes Catherine down to the platform in four awaited steps, then makes her part of the train
  // so that she leaves with it.
  Routine CatEnterTrain() {
    co_await npcCatherine->WalkTo(0);
    co_await npcCatherine->WalkDownFrontStairs(1);
    co_await npcCatherine->WalkTo(2);
    co_await npcCatherine->WalkTo(3);
    // Locked before the layer is changed, so that the sorting set here stays in force and she is
    // drawn far at the back.
    npcCatherine->lockRenderLayer = true;
    npcCatherine->SrNpcSprite()->sortingLayer = "MG/veryback";
    npcCatherine->SrNpcSprite()->sortingOrder = -10;
    // The train is looked up even when inactive, as it may not have come in yet. As its child she
    // moves with it from now on.
    npcCatherine->object.SetParent(&FindEvenInactive<Train>()->object);
    npcCatherine->Get<Collider>()->SetEnabled(false);
  }

  // --- The walk home

  void DeclareWalkHome() {
    // The inner action outlives this call, so it copies the prompt pointer. That works because the
    // names passed in are string literals; a temporary string would leave it pointing at nothing.
    const auto promptEvent = [this](std::string_view id, const char* prompt) {
      InstantEvent(id, [prompt] { WSPrompt::Show(prompt); });
    };
    promptEvent("visit-laura-prompt", "WSPrompt Dize Visit Laura");
    promptEvent("download-news-prompt", "WSPrompt Dize News");
    promptEvent("sprint-prompt", "WSPrompt Dize Sprint");
    promptEvent("smoke-prompt-1", "WSPrompt Dize Smoke 1");
    promptEvent("smoke-prompt-2", "WSPrompt Dize Smoke 2");
    promptEvent("sleep-prompt", "WSPrompt Dize Sleep");
    promptEvent("buy-cigs-prompt", "WSPrompt Dize Cigarettes");
    InstantEvent("downloaded-news", [] { WSPrompt::Hide("WSPrompt Dize News"); });
    InstantEvent("tutorial-ss-news", [] {
      FindEvenInactive<ScreenSpaceTutorial>()->ShowItemInForeground(2, "ui.tutorial.ss.news");
      DispatchSceneEvent("tutorial-ui-cell-news");
    });

    // All three layers start together, two of them silent. The next two events only raise a
    // volume, so a layer comes in where the music already is and not from its beginning.
    InstantEvent("first-music-layer", [this] {
      audio->Play(Channel::Layer1, Mx().ac_mx_scene1_layer1, 0.8f);
      audio->Play(Channel::Layer2, Mx().ac_mx_scene1_layer2, 0);
      audio->Play(Channel::Layer3, Mx().ac_mx_scene1_layer3, 0);
    });
    InstantEvent("second-music-layer", [this] { audio->FadeTo(Channel::Layer2, 0.6f, 1); });
    InstantEvent("third-music-layer", [this] { audio->FadeTo(Channel::Layer3, 0.8f, 1); });
    InstantEvent("stop-scene-music",
                 [this] { audio->FadeOutAndStopMultiple(5, {Channel::Layer1, Channel::Layer2, Channel::Layer3}); });
    InstantEvent("inner-monolog-elevator", [this] {
      audio->PlayVoiceover(bToldCat ? Vo().ac_vo_scene1_elevatortoldcat : Vo().ac_vo_scene1_elevatordidnttellcat);
    });

    SceneEvent("started-laura-talk", &SceneDirector_I1::StartedLauraTalk);
    InstantEvent("truth-about-visit", [this] { bToldTruthAboutVisit = true; });
    SceneEvent("talked-to-laura", &SceneDirector_I1::TalkedToLaura);
    // Branch 2 means yes here and in the gate check-pin, the other way round from the yes-or-no
    // gates of the prologue.
    Gate("truth-about-cat", [this] { return bToldTruthAboutVisit ? 2 : 1; });
  }

  Routine StartedLauraTalk() {
    npcLaura->Stop();
    co_await NextFrame();
    CloseInOn(3, 5);
    co_await player->WalkTo(4);
    player->LookToTheRight();
    npcLaura->LookToTheLeft();
  }

  // The visit is recorded twice: the local flag chooses Catherine's e-mail later this evening, and
  // gameState carries it beyond this scene.
  Routine TalkedToLaura() {
    SetBool("bTalkedToLaura", true);
    gameState->bVisitedLaura = true;
    ++gameState->relationWithCat;
    npcLaura->SetNextDialog(Dialog::I_1_Laura_final);
    npcLaura->LookToTheRight();
    ZoomAndFollowPlayer(ZoomLevel::Normal, 5);
    co_await Seconds(0.5);
    npcLaura->Typing();
  }

  // --- The apartment

  void DeclareApartment() {
    InstantEvent("smarthome-power-on", [this] {
      npcSmartHome->PowerOn();
      audio->PlaySfxOn(Sfx().smarthome_wake_up, *npcSmartHome);
    });
    SceneEvent("first-apartment-talk-over", &SceneDirector_I1::FirstApartmentTalkOver);
    InstantEvent("read-landlord-email", [this] {
      npcSmartHome->SetNextDialog(Dialog::I_1_SmartHome_enter_pin);
      WSPrompt::Hide("WSPrompt Dize Cell");
    });
    // The smart home allows the pad again after every wrong code; its lesson shows the first time only.
    InstantEvent("allow-number-pad", [this] {
      numberPadCanvas->AllowNumberPad();
      // The exchange returns the old value, so the tutorial is sent on the first call and skipped
      // from the second on.
      if (!std::exchange(bAlreadyShowedNumberPadTutorial, true)) DispatchSceneEvent("tutorial-ss-numberpad");
    });
    SceneEvent("correct-pin", [this] { return AnswerPin(true); });
    SceneEvent("wrong-pin", [this] { return AnswerPin(false); });
    Gate("check-pin", [this] { return bCorrectPin ? 2 : 1; });
    InstantEvent("unlock-apartment", [this] {
      objectiveManager->SetLocalizedObjective("objective.go-to-sleep");
      SetCollider(kApartmentDoor, true);
      audio->PlaySfxOn(Sfx().ac_sfx_scene1_doorUnlock, &Named(kApartmentDoor));
      npcSmartHome->SetNextDialog(Dialog::I_1_SmartHome_final);
    });

    InstantEvent("gary-call", [this] {
      ZoomAndFollowPlayer(ZoomLevel::Close, 6);
      // The entries are added when the call starts, but the glossary button is enabled only when
      // it is over.
      AddGlossaryEntries({"people/gary", "people/banny"});
      npcGary->StartPhoneCall(true);
    });
    InstantEvent("gary-call-over", [this] {
      menuPanel->EnableMenuButton(menuPanel->glossaryButton);
      DispatchSceneEvent("tutorial-ui-cell-glossary");
    });
    InstantEvent("catherines-email", [this] { messagesPanel->addNewMsg(bTalkedToLaura ? "thanks" : "well"); });
    SceneEvent("balcony-cutscene", &SceneDirector_I1::BalconyCutscene);
    SceneEvent("sleep", [this] { return SleepUntil(StorySceneId::I2); });
  }

  // Delivers the e-mail with the code and opens the messages menu to read it. Reading it fires
  // read-landlord-email, which moves the smart home on to asking for the code.
  Routine FirstApartmentTalkOver() {
    messagesPanel->addNewMsg("apartment-code");
    npcSmartHome->SetNextDialog(Dialog::I_1_SmartHome_waiting_1);
    co_await Seconds(0.5);
    objectiveManager->SetLocalizedObjective("objective.find-pin");
    WSPrompt::Show("WSPrompt Dize Cell");
    DispatchSceneEvent("tutorial-ui-cell-messages");
    menuPanel->EnableMenuButton(menuPanel->messagesButton);
  }

  // Both answers start the same dialogue, and the gate check-pin picks its branch. The flag
  // therefore has to be set before the dialogue starts. The pad stays closed until
  // allow-number-pad opens it again.
  Routine AnswerPin(bool correct) {
    AddCutsceneMarker();
    // Once true it stays true: a wrong code followed by the right one gives true, and a further
    // wrong one cannot take that back.
    bCorrectPin |= correct;
    npcSmartHome->SetNextDialog(Dialog::I_1_SmartHome_PIN_received);
    co_await Seconds(0.5);
    numberPadCanvas->DisallowNumberPad();
    npcSmartHome->LoadAndStartDialog();
    RemoveCutsceneMarker();
  }

  Routine BalconyCutscene() {
    AddCutsceneMarker();
    co_await Seconds(2);
    const auto smoking = Named("Smoking Balcony").Get<Smoking>();
    // Ends the smoking spot's own routines first, so that they do not go on acting on the player
    // during the picture cutscene.
    smoking->StopAllRoutines();
    co_await PictureCutscene("balcony", Sting().ac_mx_scene1_balconySting, [this] {
      camera->BeginSchedule().SkipToPlayer().AndAfterwards().FollowPlayer(true).Execute();
    });
    // With an empty packet he only takes in the view, and the spot holds no marker to give back.
    if (smoking->isPlayerSmoking()) smoking->ResetPlayer();
    RemoveCutsceneMarker();
  }

  Ref<NpcController> npcCatherine, npcLaura, npcGary;
  Ref<NumberPadManager> numberPadCanvas;
  Ref<MenuPanel> menuPanel;
  bool bToldCat = false;
  bool bTalkedToLaura = false;
  bool bToldTruthAboutVisit = false;
  bool bAlreadyShowedNumberPadTutorial = false;
  bool bCorrectPin = false;
};

}  // namespace

void AddSceneDirector_I1(TypeRegistry& types) { types.Add<SceneDirector_I1>(); }

}  // namespace sorvane
