// The components of this folder that content can name.
#include "engine/core/TypeRegistry.h"
#include "investigation/Investigatable.h"
#include "investigation/InvestigationController.h"
#include "investigation/InvestigationRange.h"
#include "investigation/InvistigableTouch.h"
#include "investigation/NumberPad.h"
#include "investigation/NumberPadManager.h"
#include "investigation/ObjectiveArrow.h"
#include "investigation/ObjectiveManager.h"

namespace sorvane {

// The list is kept by hand, so a new component of this folder needs a line here before content can
// name it. The circle, the zone and the pad's keys share headers with other types, so the includes
// do not show every entry.
void RegisterInvestigationTypes(TypeRegistry& types) {
  types.Add<Investigatable>();
  types.Add<InvestigatableCircle>();
  types.Add<InvestigatableZone>();
  types.Add<InvestigationController>();
  types.Add<InvestigationRange>();
  types.Add<InvistigableTouch>();
  types.Add<NumberPad>();
  types.Add<NumberPadButtons>();
  types.Add<NumberPadManager>();
  types.Add<ObjectiveArrow>();
  types.Add<ObjectiveManager>();
}

}  // namespace sorvane
