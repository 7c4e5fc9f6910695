// A running game reduced to what talking needs: the player next to Gary, the dialogue box, and a director that takes
// notes.
#pragma once

#include "characters/NpcController.h"
#include "characters/PlayerController.h"
#include "dialogs/DialogStarter.h"
#include "engine/host/HeadlessHost.h"
#include "input/InputScopes.h"
#include "scenes/SceneDirectorBase.h"
#include "support/WorldTest.h"

namespace sorvane {

class NoteTakingDirector : public SceneDirectorBase {
 public:
  NoteTakingDirector();
  static void Describe(Type<NoteTakingDirector>& type) { type.Field("bWary", &NoteTakingDirector::bWary); }

  void SetDialogValues(const std::string& dialogEvent, bool value, const std::string& source) override;

  bool bWary = false;
  int gateAnswer = 1;
  /// The scene events and the dialogue values, as they came.
  std::vector<std::string> happenings;

 private:
  Routine Note(std::string id);
  /// Lets Saito speak, as soon as this step begins or a frame later.
  Routine HandOverToSaito(std::string id, bool aFrameLater);
  /// Has another step let Saito speak.
  Routine Relay();
  /// Has a helper, which ends at once, start a routine that lets Saito speak a frame later; waits until he has spoken.
  Routine HandOverThroughAHelper();
  Routine StartAskingForSaito();
  Routine AskForSaitoAFrameLater();
};

class DialogStage : public WorldTest {
 protected:
  /// Without `directed`, the director is there but not yet loaded, as while a scene's people start.
  explicit DialogStage(bool directed = true);
  /// Has the library read its files again.
  static void ReloadDialogs();

  HeadlessHost host{{1280, 720}};
  Ref<NoteTakingDirector> director;
  Ref<PlayerController> player;
  Ref<NpcController> npc;
  Ref<DialogStarter> starter;
};

}  // namespace sorvane
