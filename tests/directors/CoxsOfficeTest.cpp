// Cox's office after the showdown: what the search may tell, and the music under it.
#include "audio/AudioLibraries.h"
#include "audio/AudioManager.h"
#include "audio/ManagedAudioSource.h"
#include "game-support/BundleTest.h"
#include "input/InputScopes.h"
#include "persistence/GameCell.h"
#include "scenes/SceneDirectorBase.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/SceneHandler.h"

namespace sorvane {
namespace {

class CoxsOfficeTest : public BundleTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartNewGameAndTakeControlIn(StorySceneId::II4_2)); }

  static bool Knows(std::string_view term) { return GameCell::Current()->Glossary.IsTermUnlocked("people", term); }
};

// Dize begins beside the trigger that calls the train, long before the office is searched.
TEST_F(CoxsOfficeTest, CoxsLaterEntryWaitsUntilTheSceneMayEnd) {
  GameCell::Current()->Glossary.SetTermUnlocked("people", "cox", true);
  DispatchSceneEvent("scene-end-train");
  StepSeconds(1);
  EXPECT_TRUE(Knows("cox"));
  EXPECT_FALSE(Knows("cox-2"));

  SceneDirectorBase::SetBool("bCanEndScene", true);
  DispatchSceneEvent("scene-end-train");
  StepSeconds(1);
  EXPECT_FALSE(Knows("cox"));
  EXPECT_TRUE(Knows("cox-2"));
}

TEST_F(CoxsOfficeTest, TheSearchIsSilent) {
  const auto audio = Find<AudioManager>();
  const auto& mx = audio->Mx();
  // As the shootout leaves them: the thrill over, the action fading, the calm loop heard.
  audio->Play(Channel::Layer2, mx.ac_mx_desperate_measures_action_loop, 0.f);
  audio->Play(Channel::Layer3, mx.ac_mx_desperate_measures_calm_loop, 0.6f);
  StepSeconds(1);
  ASSERT_TRUE(audio->GetChannel(Channel::Layer3)->IsPlaying());

  DispatchSceneEvent("finished-gary-shot-dialog");
  StepSeconds(6);
  for (const Channel layer : {Channel::Layer1, Channel::Layer2, Channel::Layer3}) {
    EXPECT_FALSE(audio->GetChannel(layer)->IsPlaying()) << EnumName(layer);
  }
}

}  // namespace
}  // namespace sorvane
