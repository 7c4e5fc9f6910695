/*
 * Drives the game's camera rig, fades and cutscenes by simulated time and checks positions,
 * visible heights and rendered pixels. The fixture mounts the bundle and instantiates the rig; the
 * pivot carries the horizontal movement, while the scene camera below it shows zoom and shake.
 * Movements come either from a schedule, whose end can be awaited, or from the parallel calls that
 * start at once. Both suspend the pixel-perfect mode while they move the camera, so its return is
 * the sign that an interrupted movement has cleaned up after itself.
 */
#include "app/ComponentTypes.h"
#include "audio/AudioManager.h"
#include "audio/ManagedAudioSource.h"
#include "cameras/AspectRatioEnforcer.h"
#include "cameras/Breathing.h"
#include "cameras/CameraFit.h"
#include "cameras/CameraManager.h"
#include "cameras/CameraPivot.h"
#include "cameras/FadeVisibilityBase.h"
#include "cameras/Fading.h"
#include "cameras/MoveTasks.h"
#include "cameras/PlayerCameraTarget.h"
#include "cameras/Swaying.h"
#include "cameras/ZoomTask.h"
#include "cameras/ZoomTrigger.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light2D.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/host/HeadlessHost.h"
#include "engine/physics/Shapes.h"
#include "engine/ui/Image.h"
#include "scenes/LevelSectionManager.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneHandler.h"
#include "support/WorldTest.h"

namespace sorvane {
namespace {

using enum ZoomLevel;

class CameraTest : public WorldTest {
 protected:
  // The component types are registered before the rig is instantiated from the bundle, and the
  // pivot is looked up afterwards because it comes with the rig.
  CameraTest() {
    RegisterComponentTypes();
    Content::Current().Mount(SORVANE_BUILD_DIR "/fixture-bundle/bundle.zip");
    camera = Instantiate("Camera Rig")->Get<CameraManager>();
    pivot = Find<CameraPivot>();
    Step();
  }

  AwaitableRoutine Run(Routine routine) { return AwaitableRoutine::Start(camera, std::move(routine)); }
  // If the routine never finishes, the expectation fails but the time waited is still returned, so
  // the caller's own check runs as well.
  double SecondsUntilFinished(const AwaitableRoutine& routine) {
    const float start = Time::Now();
    EXPECT_TRUE(StepUntil([&] { return routine.HasFinished(); }));
    return Time::Now() - start;
  }
  bool IsPixelPerfect() const { return camera->PixelPerfectCamRestrictor->IsPpcEnabled(); }
  float VisibleHeight() const { return camera->SceneCam->GetView().bounds.height; }
  void ZoomDirectly(ZoomLevel level) {
    camera->ExecuteParallelZoom(level, InterpolationMode::Lerp, InterpolationConstraint::Duration, 2);
  }

  Ref<CameraManager> camera;
  Ref<CameraPivot> pivot;
};

TEST_F(CameraTest, AStepWaitsOnlyForTheOneBeforeItAndTheScheduleForAll) {
  const auto schedule = Run(camera->BeginSchedule()
                                .PanLinearWithDuration({30, 0}, 3)
                                .AndSimultaneously()
                                .ZoomLinearWithDuration(Wide, 1)
                                .AndAfterwardsWithDelay(0.5f)
                                .SkipToZoomLevel(Close)
                                .ExecuteAndWaitFor());
  // The pan covers 30 units in 3 s, so 1.4 s bring it to 14, while the zoom was done after 1 s.
  // The skip to Close waits 0.5 s after the zoom, not after the pan, and so falls at 1.5 s.
  StepSeconds(1.4);
  EXPECT_EQ(VisibleHeight(), 22.5f);
  EXPECT_NEAR(pivot->Position().x, 14, 0.2);
  StepSeconds(0.3);
  EXPECT_EQ(VisibleHeight(), 7.5f);
  EXPECT_EQ(camera->SceneCam->Position().y, 1);
  EXPECT_FALSE(IsPixelPerfect());

  // What remains is the pan: 3 s less the 1.7 s already stepped. Until then it also keeps the
  // pixel-perfect mode off.
  EXPECT_NEAR(SecondsUntilFinished(schedule), 1.3, 0.1);
  EXPECT_EQ(pivot->Position(), Vec2(30, 0));
  EXPECT_TRUE(IsPixelPerfect());
  EXPECT_EQ(VisibleHeight(), 7.5f);
}

TEST_F(CameraTest, ANewScheduleEndsTheOldOnesPanAndWaitersButNotItsZoom) {
  const auto old = Run(camera->BeginSchedule()
                           .PanLinearWithDuration({40, 0}, 4)
                           .AndSimultaneously()
                           .ZoomSmoothWithDuration(Wide, 2)
                           .ExecuteAndWaitFor());
  StepSeconds(1);
  // Following the pivot itself starts a new schedule without moving anything. The old pan made 10
  // units in its one second, and the 10 checked later shows that it went no further, whereas the
  // zoom reached its 22.5.
  camera->FollowTarget(pivot->object);
  Step();
  EXPECT_TRUE(old.HasFinished());
  StepSeconds(2);
  EXPECT_NEAR(pivot->Position().x, 10, 0.2);
  EXPECT_EQ(VisibleHeight(), 22.5f);
  EXPECT_NEAR(camera->SceneCam->Position().y, 6.5, 0.01);
  EXPECT_TRUE(IsPixelPerfect());
}

TEST_F(CameraTest, AZoomTakesOverFromAnotherWithoutAJump) {
  ZoomDirectly(Superwide);
  StepSeconds(1);
  float last = VisibleHeight();
  ZoomDirectly(Normal);
  // A zoom of 2 s takes 120 frames at 60 a second, so 130 see it to its end. Each round compares
  // with the frame before, and a jump to the old zoom's start or goal would exceed the 0.2.
  for (int frame = 0; frame < 130; ++frame) {
    EXPECT_NEAR(VisibleHeight(), last, 0.2) << frame;
    last = VisibleHeight();
    Step();
  }
  EXPECT_EQ(VisibleHeight(), 11.25f);
  EXPECT_TRUE(IsPixelPerfect());
}

TEST_F(CameraTest, AScheduleEndsEvenIfItsShakeReplacesItsZoom) {
  const auto schedule = Run(camera->BeginSchedule()
                                .ZoomLinearWithDuration(Wide, 9)
                                .AndSimultaneouslyWithDelay(0.5f)
                                .Shake(0.2f, 1, 0, 0)
                                .ExecuteAndWaitFor());
  // The shake begins at 0.5 s and ends the zoom that had 9 s to run. The schedule must count the
  // replaced zoom as finished, or it would wait for it in vain.
  EXPECT_LT(SecondsUntilFinished(schedule), 2);
  EXPECT_TRUE(IsPixelPerfect());
}

TEST_F(CameraTest, AReplacedShakeLeavesTheCameraWhereItWas) {
  const Object& lens = camera->SceneCam->object;
  camera->ExecuteParallelShake(1, 5, 0, 0);
  Step(10);
  EXPECT_NE(lens.LocalPosition(), Vec2(0, 0));
  // The second shake begins while the lens is displaced. Were it to take that position for its
  // point of rest, the lens would stay off centre afterwards.
  camera->ExecuteParallelShake(0.01f, 1, 0.5f, 0.5f);
  Step(10);
  EXPECT_EQ(lens.LocalPosition(), Vec2(0, 0));
}

TEST_F(CameraTest, AShakeTooSmallToTakeTimeDoesNotHangAPause) {
  // At scale 0 the game's time stands still, so a shake that waited within a frame for time to
  // advance would never return.
  Time::SetScale(0);
  Step();
  camera->ExecuteParallelShake(0.5f, 1, 0.5f, 0);
  Step(5);
  EXPECT_EQ(camera->SceneCam->object.LocalPosition(), Vec2(0, 0));
}

TEST_F(CameraTest, ResetGivesBackEveryCountAndASceneLoadZoomsAtOnce) {
  camera->BeginSchedule()
      .PanLinearWithDuration({9, 0}, 5)
      .AndSimultaneously()
      .ZoomLinearWithDuration(Wide, 5)
      .Execute();
  // The direct zoom comes on top of the scheduled pan and zoom, so several movements are under way
  // when Reset is called.
  ZoomDirectly(Close);
  StepSeconds(1);
  camera->Reset();
  EXPECT_TRUE(IsPixelPerfect());
  // The surplus call probes the count: the message appears only if Reset has given back exactly
  // what was taken. With one suspension left over, this call would use it up and log nothing.
  camera->PixelPerfectCamRestrictor->AllowPpc();
  EXPECT_THAT(log.TakeProblems(), testing::ElementsAre("PpcRestrictor.AllowPpc: already allowed"));

  SceneHandler::OnEngineSceneLoaded(*Spawn<SceneBindings>());
  // No step lies between the load and these checks, so the zoom to Normal must be complete when
  // the handler returns.
  EXPECT_EQ(VisibleHeight(), 11.25f);
  EXPECT_EQ(camera->SceneCam->Position().y, 2);
  EXPECT_THROW(CameraSize(static_cast<ZoomLevel>(4)), std::out_of_range);
}

TEST_F(CameraTest, AFollowLeavesTheGridOnlyWhileItMovesAndEndsWithItsTarget) {
  const auto target = Spawn<PlayerCameraTarget>();
  target->NominalLead = 8;
  camera->FollowTarget(target->object);
  const auto waiting = Run(camera->WaitForSchedule());
  StepSeconds(1);
  EXPECT_NEAR(pivot->Position().x, 4, 0.1);
  EXPECT_TRUE(camera->IsFollowingPlayer());
  EXPECT_FALSE(IsPixelPerfect());
  StepSeconds(2);
  EXPECT_TRUE(IsPixelPerfect());
  // Reaching the target gives the grid back but does not end the follow. Its waiters are released
  // when the target is destroyed, since otherwise they would wait for an object that is gone.
  EXPECT_FALSE(waiting.HasFinished());

  target->object.Destroy();
  EXPECT_LT(SecondsUntilFinished(waiting), 0.1);
}

TEST_F(CameraTest, ASmoothFollowKeepsToItsSpeedAndNeverOvershoots) {
  Object& target = Object::Create("Target");
  target.SetPosition({10, 0});

  camera->AddToSchedule(std::make_shared<FollowTask>(*camera, target, 2, true));
  camera->ExecuteSchedule();
  for (int frame = 0; frame < 600; ++frame) {
    const float before = pivot->Position().x;
    Step();
    // A speed of 2 units a second allows 2/60 a frame, and the 2.01 leaves room for rounding. A
    // pivot that ran past 10 and came back would show a negative step.
    ASSERT_THAT(pivot->Position().x - before, testing::AllOf(testing::Ge(0), testing::Le(2.01f / 60)));
  }
  EXPECT_NEAR(pivot->Position().x, 10, 0.001);
}

TEST_F(CameraTest, OnlyThePlayerSetsOffAZoomTrigger) {
  Instantiate("Zoom Trigger")->Get<ZoomTrigger>()->targetZoomLevel = Wide;
  Spawn<BoxCollider>();
  Step(5);
  EXPECT_EQ(camera->CurrentZoomLevel, Normal);
  // The tag is set before the next step, so the collider already counts as the player when the
  // world moves on.
  Spawn<BoxCollider>()->object.SetTag("Player");
  StepSeconds(2.2);
  EXPECT_EQ(VisibleHeight(), 22.5f);
}

TEST_F(CameraTest, ThePlayersTargetLeadsNoFurtherThanTheSectionAllows) {
  const auto sections = Spawn<LevelSectionManager>();
  sections->SetEnabled(false);
  sections->LeftCameraBorder = 10;
  sections->RightCameraBorder = 50;
  Object& player = Object::Create("Player");
  player.SetPosition({49, 0});
  const auto target = Spawn<PlayerCameraTarget>(&player);
  target->NominalLead = 3;
  Step();
  // The player at 49 with a lead of 3 asks for 52, which the right border cuts to 50. With the
  // borders ignored the full 52 comes through.
  EXPECT_EQ(target->Position().x, 50);
  target->IgnoreSectionBorders = true;
  Step();
  EXPECT_EQ(target->Position().x, 52);
}

TEST_F(CameraTest, TheCameraSwaysAtRestOnlyAndNotOutsideTheGame) {
  const auto sway = Find<CameraSwaying>();
  sway->SetEnabled(true);
  StepSeconds(5);
  EXPECT_NEAR(glm::length(sway->object.LocalPosition()), 0.125, 0.011);

  camera->BeginSchedule().PanLinearWithDuration({5, 0}, 1).Execute();
  StepSeconds(0.5);
  // During the pan the sway's offset is exactly zero, so it adds nothing to the movement. Half a
  // second after the pan's end it is swaying again.
  EXPECT_EQ(sway->object.LocalPosition(), Vec2(0, 0));
  StepSeconds(1);
  EXPECT_TRUE(sway->IsSwaying());

  SceneHandler::OnEngineSceneLoaded(*Spawn<SceneBindings>());
  EXPECT_FALSE(sway->IsSwaying());
}

TEST_F(CameraTest, AFadeWithAudioStopsEveryChannelButTheKeptOne) {
  Instantiate("Audio");
  const auto fading = Instantiate("Fading")->Get<Fading>();
  const auto audio = Find<AudioManager>();
  Step();
  for (const Channel channel : {Channel::Music1, Channel::Music2})
    audio->Play(channel, Asset<AudioAsset>("radio-music"));
  // The handle is dropped on purpose: the routine belongs to the camera and runs on without it.
  Run(fading->FadeOutPictureCo({.fadeAudio = true, .keepThisAudioChannelPlaying = Channel::Music1}));
  StepSeconds(1.2);
  EXPECT_TRUE(audio->GetChannel(Channel::Music1)->IsPlaying());
  EXPECT_FALSE(audio->GetChannel(Channel::Music2)->IsPlaying());
}

TEST_F(CameraTest, ThePictureIsAWholeMultipleBetweenBars) {
  struct Case {
    Vec2i screen;
    int factor;
    Vec2 offset;
  };
  camera->SceneCam->background = kWhite;
  Find<PostProcessing>()->SetEnabled(false);
  const auto enforcer = Find<AspectRatioEnforcer>();
  // The factor is the largest whole one that fits, but at least 1. For 641 x 401 it is 2: the
  // picture takes 640 x 360, and half of what is left gives 0.5 and 20.5. A screen of 300 is
  // narrower than the 320 of the picture, so the offset becomes -10 and both sides are cut off.
  for (const auto& [screen, factor, offset] :
       {Case{{1000, 360}, 2, {180, 0}}, {{641, 401}, 2, {0.5f, 20.5f}}, {{300, 200}, 1, {-10, 10}}}) {
    HeadlessHost host(screen);
    host.Step();
    EXPECT_EQ(enforcer->CurrentCanvasScaleFactor, factor);
    EXPECT_EQ(enforcer->RenderTextureOffset, offset);
    const Texture picture = host.Picture();
    EXPECT_EQ(std::ranges::count(picture.Pixels(), Pixel::From(kWhite)),
              std::min(320 * factor, screen.x) * 180 * factor);
    // The picture's first pixel on the screen: a negative offset starts at column 0, and 20.5
    // rounds up to row 21.
    EXPECT_EQ(picture.At(std::max(0, static_cast<int>(offset.x)), std::ceil(offset.y)), Pixel::From(kWhite));
  }

  Screen::SetSize({2400, 1080});
  camera->MirrorCam->object.Add<SixteenToNineCam>()->UpdateCrop();
  // At a height of 1080, 16:9 is 1920 wide, which leaves (2400 - 1920) / 2 = 240 on either side.
  EXPECT_EQ(camera->MirrorCam->PixelArea(), (Rect{240, 0, 1920, 1080}));
}

TEST_F(CameraTest, ACutsceneCoversTheWorldUntilItEnds) {
  camera->SceneCam->background = kWhite;
  HeadlessHost host({320, 180});
  camera->StartCutscene("black");
  host.Step(2);
  // The black cutscene is drawn in this dark ink rather than pure black, which tells it from an
  // empty screen or a finished fade.
  constexpr Pixel kDarkestInk{0x07, 0x08, 0x0f, 0xff};
  EXPECT_EQ(host.Picture().At(160, 90), kDarkestInk);
  EXPECT_FALSE(Find<PostProcessing>()->IsEnabled());
  EXPECT_FALSE(Find<ParticleSystem>()->IsPlaying());
  // One cutscene may follow another without EndCutscene between them.
  camera->StartCutscene("credits");
  EXPECT_TRUE(Find<ParticleSystem>()->IsPlaying());

  camera->EndCutscene();
  EXPECT_EQ(host.Picture().At(160, 90), Pixel::From(kWhite));
  EXPECT_TRUE(Find<PostProcessing>()->IsEnabled());
}

TEST_F(CameraTest, EveryCutsceneHasAPictureOfItsOwn) {
  HeadlessHost host({320, 180});
  std::vector<std::vector<Pixel>> seen;
  for (const char* id : {"black", "mine", "balcony", "zora", "church", "train", "planet-fleet", "planet-empty",
                         "epilog-cat-dize-laura", "epilog-cat", "epilog-dize-laura"}) {
    camera->StartCutscene(id);
    host.Step(2);
    const Texture picture = host.Picture();
    // The pixels are copied because the texture lasts for one round only, while each picture is
    // compared with all those before it.
    const std::vector pixels(picture.Pixels().begin(), picture.Pixels().end());
    EXPECT_EQ(std::ranges::count(seen, pixels), 0) << id;
    seen.push_back(pixels);
  }
}

TEST_F(CameraTest, BreathingRisesAndSinksByOnePixel) {
  const Object& chest = Spawn<Breathing>()->object;
  StepSeconds(3);
  // At normal zoom 11.25 units fill 180 lines, so 1/16 of a unit is one pixel. The exact
  // comparison demands a whole pixel and nothing in between.
  EXPECT_EQ(chest.Position().y, 1.f / 16);
  StepSeconds(2);
  EXPECT_EQ(chest.Position().y, 0);
}

TEST_F(CameraTest, AFadeOutTakesOverFromAFadeInAndReleasesItsWaiters) {
  const auto fading = Instantiate("Fading")->Get<Fading>();
  const auto fadeIn = fading->FadeInPictureCustomDurationCo(4);
  StepSeconds(2);
  const auto fadeOut = Run(fading->FadeOutPictureCo(FadeSettings::FadeWithoutAudio));
  EXPECT_TRUE(fadeIn.HasFinished());
  // The fade-in was halfway through its 4 s. The fade-out starts from that opacity instead of
  // jumping to clear or black.
  EXPECT_NEAR(fading->BlackScreenOpacity(), 0.5, 0.02);
  EXPECT_NEAR(SecondsUntilFinished(fadeOut), 1, 0.07);
  // These two seconds lead past the moment at which the fade-in would have ended, so a fade-in
  // still at work would have lightened the screen.
  StepSeconds(2);
  EXPECT_EQ(HeadlessHost({320, 180}).Picture().At(160, 90), Pixel::From(kBlack));
}

TEST_F(CameraTest, HidingFromHalfOpacityTakesAQuarterOfTheDuration) {
  const auto image = Spawn<Image>();
  image->color.a = 0.5f;
  const auto fader = image->object.Add<FadeVisibilityBase>();
  *fader->FindField<Ref<Image>>("imageToFade") = image;
  // The handle finishes even though the fade ends by deactivating the object it runs on.
  EXPECT_NEAR(SecondsUntilFinished(fader->HideAndDisable()), 0.25, 0.02);
  EXPECT_FALSE(image->object.IsActive());
}

}  // namespace
}  // namespace sorvane
