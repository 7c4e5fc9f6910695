// The components of this folder that content can name.
#include "engine/core/TypeRegistry.h"
#include "localization/CustomLocalization.h"
#include "localization/IconTest.h"
#include "localization/InputPromptUiText.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedUiText.h"
#include "localization/Loquexer.h"

namespace sorvane {

// Components are added one by one, without any search for them, so a new component in this folder
// needs its own include and its own line here before the registry knows it.
void RegisterLocalizationTypes(engine::TypeRegistry& types) {
  types.Add<CustomLocalizedUIText>();
  types.Add<IconTest>();
  types.Add<InputPromptUiText>();
  types.Add<LocalizationManager>();
  types.Add<LocalizedTextReference>();
  types.Add<LocalizedUiText>();
  types.Add<Loquexer>();
}

}  // namespace sorvane
