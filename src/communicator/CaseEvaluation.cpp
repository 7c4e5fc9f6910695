/*
 * Compares the answers stored in the savegame with the solutions written here, and leaves the
 * outcome in public fields. EvaluateCase fetches the answers into listOfSelectedAttributes, then
 * picks a branch by case id; the private helpers read that list and so must run after it is
 * filled. Answers still being edited on the sheet are not seen until they have been stored. Some
 * cases are judged right or wrong, others only pass on what was chosen.
 */
#include "communicator/CaseEvaluation.h"

#include "communicator/CaseAnswers.h"
#include "communicator/CaseBannysMurderer.h"

namespace sorvane {
namespace {

// These are constexpr because CaseAnswer runs at compile time and takes the case id as an
// argument.
constexpr const char* kBanny = CaseId("bannys-murderer");
constexpr const char* kBullet = CaseId("the-bullet");
constexpr const char* kSolarSystem = CaseId("solar-system");
constexpr const char* kData = CaseId("the-data");
constexpr const char* kLiberators = CaseId("the-liberators");
constexpr const char* kMotive = CaseId("moores-motive");

}  // namespace

void CaseEvaluation::Describe(Type<CaseEvaluation>& type) { type.Field("suspectSheet", &CaseEvaluation::suspectSheet); }

void CaseEvaluation::EvaluateCase(const std::string& nameOfCase) {
  // A reference to the member, not a copy: the list stays readable after the call, until the next
  // evaluation replaces it.
  const std::vector<std::string>& answers = listOfSelectedAttributes = GetSubmittedAttributes(nameOfCase);
  // True if the answers begin with the whole solution, in order. For "bald", "cut-arm", "red"
  // against "bald", "cut-arm", "shaved" the comparison stops at the third, so the result is false.
  // Further answers are ignored, and too few fail.
  const auto answered = [&](std::initializer_list<std::string_view> solution) {
    return std::ranges::mismatch(solution, answers).in1 == solution.end();
  };
  if (nameOfCase == kBanny) {
    // With |= a later wrong sheet does not clear an earlier success.
    solvedBannyCase |=
        answered({CaseAnswer(kBanny, 0, "bald"), CaseAnswer(kBanny, 1, "cut-arm"), CaseAnswer(kBanny, 2, "shaved")});
    EvaluateSuspect();
  } else if (nameOfCase == kBullet) {
    EvaluateBullet();
  } else if (nameOfCase == kSolarSystem) {
    EvaluateSolarSystem();
  } else if (nameOfCase == CaseId("diaz-escape")) {
    // Nothing is judged here: the chosen id is handed on as it is.
    nameOfPerson = answers.at(0);
  } else if (nameOfCase == CaseId("the-boats-arrival")) {
    // Plain assignment, unlike the solved flags: a later wrong window sets this back to false.
    bPickedCorrectTimeWindow = answered({CaseAnswer("the-boats-arrival", 0, "window-2")});
  } else if (nameOfCase == CaseId("ad-spot")) {
    personWhoStartedBroadcast = answers.at(0);
  } else if (nameOfCase == kMotive) {
    chosenMotivation = answers.at(0);
    bSolvedMooresMotive |= answered({CaseAnswer(kMotive, 0, "wifes-disease")});
  } else if (nameOfCase == kData) {
    bSolvedDataCorrectly |=
        answered({CaseAnswer(kData, 0, "sector-II"), CaseAnswer(kData, 1, "1800"), CaseAnswer(kData, 2, "drovia")});
  } else if (nameOfCase == kLiberators) {
    bSolvedLiberatorsCorrectly |=
        answered({CaseAnswer(kLiberators, 0, "dyson"), CaseAnswer(kLiberators, 1, "drovia"),
                  CaseAnswer(kLiberators, 2, "mining"), CaseAnswer(kLiberators, 3, "tyllanium")});
  } else {
    Log::Info("No case found");
  }
}

// Puts the picture's name together from the three answers. With the default sheet, "bald",
// "cut-arm" and "shaved" give "suspects/baldCutNone".
void CaseEvaluation::EvaluateSuspect() {
  // For the hair, the mark and the beard: what each answer adds to the picture's name.
  static const std::map<std::string, std::string> kNameParts[] = {
      {{CaseAnswer(kBanny, 0, "red"), "red"},
       {CaseAnswer(kBanny, 0, "bald"), "bald"},
       {CaseAnswer(kBanny, 0, "blond"), "blond"}},
      {{CaseAnswer(kBanny, 1, "viola-case"), "Viola"},
       {CaseAnswer(kBanny, 1, "cut-arm"), "Cut"},
       {CaseAnswer(kBanny, 1, "whiskey-bottle"), "Whiskey"}},
      {{CaseAnswer(kBanny, 2, "shaved"), "None"},
       {CaseAnswer(kBanny, 2, "red"), "Red"},
       {CaseAnswer(kBanny, 2, "blond"), "Blond"}}};
  std::string sprite = suspectSheet + "/";
  for (std::size_t position = 0; const auto& parts : kNameParts) {
    // Each position has its own map because the same id can stand in two of them: "red" adds "red"
    // as the first answer but "Red" as the third.
    const auto part = parts.find(listOfSelectedAttributes.at(position++));
    if (part == parts.end()) return Log::Info("Something went wrong with the attribute selection");
    sprite += part->second;
  }
  // Reached only if all three parts were found; otherwise the picture of an earlier evaluation
  // stays.
  wrongBoytAppearance = Asset<Sprite>(sprite);
}

// The right building sets the flag and leaves choseBuilding alone, so after "gadle-hotel" and then
// "sakura-hotel" the case is solved while choseBuilding still holds "gadle".
void CaseEvaluation::EvaluateBullet() {
  const std::string& building = listOfSelectedAttributes.at(0);
  if (building == CaseAnswer(kBullet, 0, "sakura-hotel")) solvedBulletCase = true;
  if (building == CaseAnswer(kBullet, 0, "gadle-hotel")) choseBuilding = "gadle";
  if (building == CaseAnswer(kBullet, 0, "pixie-casion")) choseBuilding = "pixie";
  if (building == CaseAnswer(kBullet, 0, "rocket-tower")) choseBuilding = "rocket";
}

void CaseEvaluation::EvaluateSolarSystem() {
  // The count starts afresh while the flags persist, so the two can differ. If only the first
  // answer is right in one evaluation and only the second in the next, two flags are set but the
  // count is 1.
  numberOfCorrectAnswersSolarSystem = 0;
  const auto judge = [this](std::size_t position, std::string_view solution, std::string& answer, bool& solved) {
    // Stored before the comparison, so that a wrong answer can be read afterwards as well.
    answer = listOfSelectedAttributes.at(position);
    if (answer != solution) return;
    solved = true;
    ++numberOfCorrectAnswersSolarSystem;
  };
  judge(0, CaseAnswer(kSolarSystem, 0, "ghara"), ghara, bSolvedGhara);
  judge(1, CaseAnswer(kSolarSystem, 1, "new-joran"), newJoran, bSolvedNewJoran);
  judge(2, CaseAnswer(kSolarSystem, 2, "tyllanium"), tyllanium, bSolvedTyllanium);
}

// Reads flags that persist, so it tells whether the case was right in some evaluation, not whether
// the answers stored now are.
bool CaseEvaluation::CaseSolved(const std::string& nameOfCase) const {
  return (nameOfCase == kBanny && solvedBannyCase) || (nameOfCase == kBullet && solvedBulletCase);
}

// Replaces listOfSelectedAttributes with this case's answers, and still returns true after a later
// wrong sheet if an earlier one was right.
bool CaseEvaluation::SolvedDataCase() {
  EvaluateCase(kData);
  return bSolvedDataCorrectly;
}

bool CaseEvaluation::SolvedLiberatorsCase() {
  EvaluateCase(kLiberators);
  return bSolvedLiberatorsCorrectly;
}

}  // namespace sorvane
