// The names that the game's code asks content for, from the tables that the code itself reads.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "communicator/CaseAnswers.h"
#include "communicator/GlossaryTerm.h"
#include "scenes/ScenesByName.h"

namespace content {

struct CodeNames {
  /// Those that directors add.
  std::vector<sorvane::GlossaryTermEntry> glossaryTerms;
  /// The speakers' faces, each with the emotions that it has besides Normal.
  std::map<std::string, std::vector<std::string>, std::less<>> faces;
  /// The cases that the code judges or opens, and the answers that it names.
  std::vector<sorvane::CaseAnswerEntry> caseAnswers;
  /// The engine scenes that the code loads by name, beside the places of the directors.
  std::vector<sorvane::SceneByName> scenes;

  static CodeNames OfTheGame();
};

/// Where the code lists the faces.
inline constexpr std::string_view kFacesFile = "src/dialogs/CharacterPortraits.cpp";
/// Where content draws them.
inline constexpr std::string_view kCastFile = "pictures/people/cast.pic";

}  // namespace content
