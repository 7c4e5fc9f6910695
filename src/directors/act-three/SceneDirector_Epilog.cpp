// The epilogue: over a few pictures, Dize tells in four chapters what became of everyone.
#include "dialogs/VoiceoverSchedule.h"
#include "directors/Staging.h"
#include "platform/Achievements.h"

namespace sorvane {
namespace {

// Tells the epilogue chapter by chapter, each with a picture and one voiceover schedule. The
// TellOf methods play nothing: they read the game state and add clips and pauses to the shared
// chapter through Say. Narrate then plays what has been gathered and leaves the chapter empty for
// the next one. EpilogText keeps that order, awaits each chapter and goes on to the credits at the
// end.
constexpr VoiceoverSchedulePause kPause;

class SceneDirector_Epilog : public SceneDirectorCommons {
 public:
  SceneDirector_Epilog()
      : SceneDirectorCommons({.id = StorySceneId::Epilog,
                              .engineScene = "Epilog",
                              .name = "scenes.Epilog.name",
                              .suppressFadeIn = true}) {
    SceneEvent("Epilog", &SceneDirector_Epilog::SceneIntro);
    SceneEvent("epilog-cutscene", &SceneDirector_Epilog::EpilogText);
  }

  void Unload() override {
    SceneDirectorCommons::Unload();
    // Stops a narration that is still going when the scene is left early.
    audio->CancelVoiceoverSchedule();
  }

 private:
  Routine SceneIntro() {
    achievements->CheckRescueMission();
    achievements->CheckEndingsAndLauraSaved();
    achievements->CheckAllSheetsCorrect();
    achievements->CheckShortcuts();
    audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_return_intro, Mx().ac_mx_return_loop, 0.5f);
    camera->StartCutscene("black");
    SetHud(false);
    DispatchSceneEvent("epilog-cutscene");
    co_await NextFrame();
  }

  Routine EpilogText() {
    AddCutsceneMarker();
    // Not awaited, so the first chapter begins while the picture is still fading in.
    Fading::Instance()->FadeInPictureCustomDurationCo(6);
    co_await NextFrame();
    TellOfDyson();
    co_await Narrate();

    // The fleet appears when the data was leaked, or when the stick was opened and the agency got
    // its way.
    const bool unrest = gameState->bLeakedData || (gameState->bSuccessfulHack && gameState->bSidedWithAgencyAboutData);
    co_await TurnTo(unrest ? "planet-fleet" : "planet-empty");
    TellOfPolitics();
    // Once the data is leaked there is no word about his career.
    if (!gameState->bLeakedData) TellOfCareer();
    co_await Narrate();

    // Where Laura went home without him, the roof is not theirs either.
    const bool withCat = gameState->relationWithCat > 4;
    const bool parted = !LauraIsHome() || DizeWasKept();
    // The parting is tested first and outweighs any closeness to the cat. Otherwise a relation of
    // 5 or more brings all three together, and 4 or less leaves Dize and Laura.
    co_await TurnTo(parted ? "epilog-cat" : withCat ? "epilog-cat-dize-laura" : "epilog-dize-laura");
    TellOfHome();
    co_await Narrate();

    co_await TurnTo("zora");
    TellOfZora();
    co_await Narrate();

    audio->FadeOutAndStop(Channel::Music1, 8);
    co_await NextFrame();
    StartSceneTransition(StorySceneId::Credits, true);
  }

  // The picture changes only once the screen is black. The fade back in is not awaited, so the
  // narration may start over it.
  Routine TurnTo(std::string picture) {
    co_await FadeToBlack();
    camera->StartCutscene(picture);
    Fading::Instance()->FadeInPictureCo();
  }

  /// Adds to the chapter that is being put together.
  void Say(std::initializer_list<VoiceoverScheduleItem> items) {
    for (const auto& item : items) {
      const auto* clip = std::get_if<Asset<VoiceoverAsset>>(&item);
      // An item that holds no clip counts as a pause.
      clip ? chapter.AddClip(*clip) : chapter.AddPause();
    }
  }

  // The exchange hands the chapter over and puts an empty one in its place. Without it, each
  // chapter would repeat the ones before.
  AwaitableRoutine Narrate() { return audio->PlayVoiceoverSchedule(std::exchange(chapter, {})); }

  // A standing of 6 is the lowest that counts, stricter than the bar in Zora's visit on the night
  // of the church.
  bool ZoraThinksWellOfDize() const { return gameState->iStandingWithZora > 5; }
  bool LauraIsHome() const { return gameState->bSuccessfulHack || ZoraThinksWellOfDize(); }
  /// The stick opened at the handover and nobody there spoke for him: Laura left without him and he was held.
  bool DizeWasKept() const {
    return gameState->bSuccessfulHack && gameState->bSidedWithAgencyAboutData && !ZoraThinksWellOfDize();
  }

  // Solving the Liberators case decides first. An arrest matters only within that branch, while
  // the opened stick adds or changes clips in both.
  void TellOfDyson() {
    const GameState& state = *gameState;
    const VoiceoverPack& vo = Vo();
    Say({vo.epilog_general, kPause, kPause});
    if (state.bSolvedLiberators) {
      Say({state.bArrestedDyson ? vo.epilog_dyson_1 : vo.epilog_dyson_2, kPause, kPause});
      if (state.bSuccessfulHack) Say({vo.epilog_dyson_1_2});
    } else if (state.bSuccessfulHack) {
      Say({vo.epilog_dyson_4_5, kPause, vo.epilog_dyson_5, kPause,
           state.bLeakedData ? vo.epilog_dyson_5_1 : vo.epilog_dyson_5_2});
    } else {
      Say({vo.epilog_dyson_4_5, kPause, vo.epilog_dyson_4});
    }
  }

  void TellOfPolitics() {
    const GameState& state = *gameState;
    const VoiceoverPack& vo = Vo();
    // Without an opened stick the other choices about the data play no part here; only Dyson's
    // arrest does.
    if (!state.bSuccessfulHack) {
      state.bArrestedDyson ? Say({kPause, vo.epilog_politics_4_2}) : Say({kPause, kPause, vo.epilog_politics_4_1});
    } else if (state.bLeakedData) {
      Say({vo.epilog_politics_2, kPause, vo.epilog_politics_2_3});
    } else if (state.bSidedWithAgencyAboutData) {
      Say({vo.epilog_politics_3});
      if (state.bSolvedLiberators) Say({state.bArrestedDyson ? vo.epilog_politics_3_1_1 : vo.epilog_politics_3_2_1});
      Say({kPause, vo.epilog_politics_2_3, kPause});
      state.bArrestedDyson ? Say({vo.epilog_politics_3_1_2}) : Say({kPause, vo.epilog_politics_3_2_2});
    } else {
      Say({kPause, kPause, vo.epilog_politics_5});
      if (state.bArrestedDyson) Say({kPause, vo.epilog_politics_5_1});
    }
  }

  void TellOfCareer() {
    const GameState& state = *gameState;
    const VoiceoverPack& vo = Vo();
    const bool backDoor = !state.bBetrayedGary && (state.investigationScore < 3 || state.standingWithChief < 1);
    // Each flag adds 0 or 1. With the back door and the church raid but no siding over the data,
    // the sum is 2, so the clip for two lapses plays, followed by the one for the back door and
    // the one for the church.
    const int lapses = backDoor + state.bSidedWithAgencyAboutChurchRaid + state.bSidedWithAgencyAboutData;
    if (lapses == 3) Say({kPause, vo.epilog_career_fuckups_3});
    if (lapses == 2 || state.bSidedWithAgencyAboutData) Say({kPause, vo.epilog_career_fuckups_2});
    if (lapses == 0) Say({kPause, vo.epilog_career_fuckups_0});
    if (lapses == 1) Say({kPause, vo.epilog_career_fuckups_1});
    if (backDoor) Say({kPause, vo.epilog_career_fuckups_back_door});
    if (state.bSidedWithAgencyAboutChurchRaid) Say({kPause, vo.epilog_career_fuckups_church});
    if (state.bSidedWithAgencyAboutData) Say({kPause, vo.epilog_career_fuckups_finale});
  }

  void TellOfHome() {
    const VoiceoverPack& vo = Vo();
    if (LauraIsHome()) {
      // Laura can be home even though Dize was held, which is why his clip is chosen separately
      // from hers.
      Say({vo.epilog_laura_a1, kPause, kPause, DizeWasKept() ? vo.epilog_dize_b3 : vo.epilog_dize_b1});
    } else {
      Say({vo.epilog_laura_a2, kPause, kPause, vo.epilog_dize_b2});
    }
    Say({kPause, kPause, ReturnCatStandingText()});
  }

  // Has a side effect besides choosing the clip: the best of the three results also checks an
  // achievement. A relation of 4 gives c3, 5 to 7 give c2, and 8 or more gives c1.
  Asset<VoiceoverAsset> ReturnCatStandingText() {
    if (gameState->relationWithCat < 5) return Vo().epilog_catherine_c3;
    if (gameState->relationWithCat <= 7) return Vo().epilog_catherine_c2;
    achievements->CheckCatherineDating();
    return Vo().epilog_catherine_c1;
  }

  void TellOfZora() {
    const VoiceoverPack& vo = Vo();
    const bool high = ZoraThinksWellOfDize(), agency = gameState->bSidedWithAgencyAboutData;
    Say({high ? vo.epilog_zora_d1 : vo.epilog_zora_d2, kPause});
    if (!gameState->bSuccessfulHack) {
      // Leaves early, so the next line may take Zora's good opinion for granted.
      if (!high) return Say({vo.epilog_zora_d2_3});
      agency ? Say({vo.epilog_zora_d2_2}) : Say({vo.epilog_zora_d1_1, kPause, vo.epilog_zora_d1_1_1});
    } else if (agency) {
      Say({high ? vo.epilog_zora_d1_3 : vo.epilog_zora_d2_1});
    } else if (high) {
      Say({vo.epilog_zora_d1_1, kPause, vo.epilog_zora_d1_1_2});
    } else {
      Say({vo.epilog_zora_d2_2, kPause, vo.epilog_zora_d1_1, kPause, vo.epilog_zora_d1_1_1});
    }
  }

  // Filled by Say and emptied by Narrate. Whatever is added after the last Narrate would not be
  // heard.
  VoiceoverSchedule chapter;
};

}  // namespace

void AddSceneDirector_Epilog(TypeRegistry& types) { types.Add<SceneDirector_Epilog>(); }

}  // namespace sorvane
