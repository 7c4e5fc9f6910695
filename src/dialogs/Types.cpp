// The components of this folder that content can name.
#include "dialogs/CharacterPortraits.h"
#include "dialogs/DialogCanvasContainer.h"
#include "dialogs/DialogStarter.h"
#include "dialogs/DialogWidgets.h"
#include "dialogs/Dialogs.h"
#include "dialogs/SpeechBubble.h"
#include "dialogs/SubtitleReader.h"
#include "engine/core/TypeRegistry.h"

namespace sorvane {

// Each type is added by its own call, in alphabetical order, so a new component that content is to
// name needs a line here. The voice-over assets and the XML types are not among them.
void RegisterDialogsTypes(engine::TypeRegistry& types) {
  types.Add<CharacterPortraits>();
  types.Add<DialogButtonNavigation>();
  types.Add<DialogCanvasContainer>();
  types.Add<DialogOptionSelector>();
  types.Add<DialogStarter>();
  types.Add<DialogUIAudio>();
  types.Add<Dialogs>();
  types.Add<OptionBoxBackground>();
  types.Add<SpeechBubble>();
  types.Add<SubtitleReader>();
  types.Add<Timebar>();
}

}  // namespace sorvane
