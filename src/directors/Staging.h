// The pieces of stagecraft that story directors share, and the headers that nearly every one of them needs.
#pragma once

#include "audio/AudioManager.h"
#include "cameras/CameraManager.h"
#include "cameras/Fading.h"
#include "characters/Cast.h"
#include "characters/NpcController.h"
#include "characters/PlayerController.h"
#include "communicator/GlossaryTerm.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogStarter.h"
#include "dialogs/VoiceoverPack.h"
#include "investigation/ObjectiveManager.h"
#include "persistence/GameState.h"
#include "scenes/SceneDirectorCommons.h"

namespace sorvane {

/// The time scale of a shot or a finale's last seconds in slow motion.
inline constexpr float kSlowMotion = 0.3f;

// --- Finding things

/// The active object of that name. Throws, naming it, if there is none.
Object& Named(std::string_view name);
/// Reaches inactive objects too, through their active parent.
Object& Named(std::string_view parent, std::string_view child);

/// For panels and views, which are inactive while they are closed.
template <class T>
Ref<T> FindEvenInactive() {
  return Find<T>(Search::IncludeInactive);
}

// --- Props and people

/// Switches the object's first collider.
void SetCollider(std::string_view objectName, bool enabled);
void SetAtmoZone(std::string_view zoneName);
/// Opens a SameLevelDoor, which then closes by itself.
void OpenSideDoor(std::string_view name);
/// Teleports and turns.
void PlaceFacingLeft(const Ref<CharacterController>& character, Destination place);
void PlaceFacingRight(const Ref<CharacterController>& character, Destination place);
/// Sets the character's next dialogue and starts it.
void StartDialog(const Ref<NpcController>& npc, Dialog dialog);
/// The same with a frame in between. Ends as the dialogue starts.
Routine StartDialogNextFrame(Ref<NpcController> npc, Dialog dialog);
/// Sparks fly from one communicator to another. Returns at once.
void TransferData(Vec2 from, Vec2 to);
void TransferData(const Ref<CharacterController>& from, const Ref<CharacterController>& to);
/// Seats a character, at that point, in the train that waits off stage, so that it brings them in.
Routine PutAboardParkedTrain(Ref<NpcController> npc, Vec2 place);
/// Both take out their communicators and the data crosses. They are left holding them.
Routine SendToPlayersCell(Ref<NpcController> sender);
/// The same, after which first the sender and then the player puts it away.
Routine SendCaseToPlayer(Ref<NpcController> sender);
/// The same, after which both put it away at once.
Routine SendCaseToPlayerBriskly(Ref<NpcController> sender);

// --- The communicator and the display

void SetHeartRate(int beatsPerMinute);
void AddGlossaryEntries(std::initializer_list<GlossaryTerm> terms);
/// The new entry comes at the end of the frame.
Routine ReplaceGlossaryEntry(GlossaryTerm old, GlossaryTerm term);
/// Puts an article into the scene's news machine.
void AddNews(std::string newsId);
/// Does nothing in a scene without a main canvas.
void SetHud(bool shown);

// --- The camera

/// A new schedule: a linear zoom while the camera follows the player.
void ZoomAndFollowPlayer(ZoomLevel level, float seconds);
/// How a scene opens without an establishing shot: on the player, at the normal zoom, following.
void OpenOnPlayer();
/// For a conversation: a linear zoom to Close during a linear pan.
void CloseInOn(int cameraTarget, float seconds);
void CloseInOn(int cameraTarget, float zoomSeconds, float panSeconds);
/// The same with a smooth pan.
void EaseInOn(int cameraTarget, float seconds);
/// The schedule of an establishing shot, at the normal zoom.
CamTasksConnector OpeningPan(int fromTarget, int toTarget, float seconds);
Routine PanThenFollowPlayer(int fromTarget, int toTarget, float seconds);
/// While a train pulls in: from camera target 0 to target 1, and after the player once `secondsUntilFollow` are over.
Routine ArrivalPan(float duration, float secondsUntilFollow);
/// The sound plays on.
Routine FadeToBlack();
/// Shows a drawn cutscene for eight seconds between fades, with the display hidden. The sting, if any, sounds a second
/// before it; `beforeReturn` rearranges the scene while the picture is black again.
Routine PictureCutscene(std::string cutsceneId, Asset<AudioAsset> sting, std::function<void()> beforeReturn = {});

// --- The end of a finale

/// Back to full speed, the light whitens, and half a second later the epilogue begins.
Routine FadeIntoEpilog();
/// The light whitens while the slow motion goes on, which draws that half second out; then full speed and the
/// epilogue.
Routine FadeIntoEpilogInSlowMotion();

}  // namespace sorvane
