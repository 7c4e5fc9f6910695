/*
 * Shows and hides the layer for drawn cutscenes and the trailer. Both ways in go through Cover,
 * which activates the layer and turns off sway and post-processing; EndCutscene undoes this for
 * either of them.
 */
#include "cameras/CutsceneScreen.h"

#include "audio/AtmoManager.h"
#include "cameras/Swaying.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Light2D.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/VideoPlayer.h"
#include "localization/LocalizationManager.h"
#include "persistence/SettingsManager.h"

namespace sorvane {
namespace {

// Looks among inactive objects as well, and leaves a scene without post-processing alone.
void EnablePostProcessing(bool enabled) {
  if (const auto volume = Find<PostProcessing>(Search::IncludeInactive)) volume->SetEnabled(enabled);
}

}  // namespace

void CutsceneScreen::Describe(Type<CutsceneScreen>& type) {
  type.Field("swaying", &CutsceneScreen::swaying);
  type.Field("cutsceneAnim", &CutsceneScreen::cutsceneAnim);
  type.Field("video", &CutsceneScreen::video);
  type.Field("as_trailer_audio", &CutsceneScreen::as_trailer_audio);
  type.Field("ac_trailer_EN", &CutsceneScreen::ac_trailer_EN);
  type.Field("ac_trailer_DE", &CutsceneScreen::ac_trailer_DE);
  type.Field("ac_trailer_ZH", &CutsceneScreen::ac_trailer_ZH);
}

// Must run before anything is played, as the layer is inactive between cutscenes.
void CutsceneScreen::Cover() {
  object.SetActive(true);
  swaying->SetEnabled(false);
  EnablePostProcessing(false);
}

void CutsceneScreen::StartCutscene(std::string_view cutsceneID) {
  Cover();
  cutsceneAnim->SetTrigger(cutsceneID);
  // The credits are the one cutscene that also starts the particles below this object.
  if (cutsceneID == "credits") object.GetInChildren<ParticleSystem>()->Play();
}

void CutsceneScreen::PlayPostDemoTrailer() {
  Cover();
  if (const auto atmos = Find<AtmoManager>()) atmos->TurnOffAllAtmos();
  video->object.SetActive(true);
  as_trailer_audio->clip = TrailerSound();
  as_trailer_audio->volume = 1;
  video->Play();
}

// English serves every locale other than the two tested here, and also a scene without a
// localization manager, where the locale is left empty.
const Asset<AudioClip>& CutsceneScreen::TrailerSound() const {
  const auto localization = Find<LocalizationManager>();
  const std::string locale = localization ? localization->CurrentLocale() : "";
  return locale == "de_DE" ? ac_trailer_DE : locale == "zh_CN" ? ac_trailer_ZH : ac_trailer_EN;
}

void CutsceneScreen::EndCutscene() {
  object.SetActive(false);
  // Its last frame would cover the next cutscene.
  video->object.SetActive(false);
  // Sway returns to what the player's settings say, not to its state before the cutscene. Without
  // settings it stays off.
  if (const auto settings = SettingsManager::CurrentSettings()) swaying->SetEnabled(settings->video.cameraSway);
  EnablePostProcessing(true);
}

}  // namespace sorvane
