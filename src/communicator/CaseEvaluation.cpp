#include "communicator/CaseEvaluation.h"

#include "communicator/CaseBannysMurderer.h"

namespace sorvane {

void CaseEvaluation::Describe(Type<CaseEvaluation>& type) { type.Field("suspectSheet", &CaseEvaluation::suspectSheet); }

void CaseEvaluation::EvaluateCase(const std::string& nameOfCase) {
  const std::vector<std::string>& answers = listOfSelectedAttributes = GetSubmittedAttributes(nameOfCase);
  const auto answered = [&](std::initializer_list<std::string_view> solution) {
    return std::ranges::mismatch(solution, answers).in1 == solution.end();
  };
  if (nameOfCase == "bannys-murderer") {
    solvedBannyCase |= answered({"bald", "cut-arm", "shaved"});
    EvaluateSuspect();
  } else if (nameOfCase == "the-bullet") {
    EvaluateBullet();
  } else if (nameOfCase == "solar-system") {
    EvaluateSolarSystem();
  } else if (nameOfCase == "diaz-escape") {
    nameOfPerson = answers.at(0);
  } else if (nameOfCase == "the-boats-arrival") {
    bPickedCorrectTimeWindow = answered({"window-2"});
  } else if (nameOfCase == "ad-spot") {
    personWhoStartedBroadcast = answers.at(0);
  } else if (nameOfCase == "moores-motive") {
    chosenMotivation = answers.at(0);
    bSolvedMooresMotive |= answered({"wifes-disease"});
  } else if (nameOfCase == "the-data") {
    bSolvedDataCorrectly |= answered({"sector-II", "1800", "drovia"});
  } else if (nameOfCase == "the-liberators") {
    bSolvedLiberatorsCorrectly |= answered({"dyson", "drovia", "mining", "tyllanium"});
  } else {
    Log::Info("No case found");
  }
}

void CaseEvaluation::EvaluateSuspect() {
  // For the hair, the mark and the beard: what each answer adds to the picture's name.
  static const std::map<std::string, std::string> kNameParts[] = {
      {{"red", "red"}, {"bald", "bald"}, {"blond", "blond"}},
      {{"viola-case", "Viola"}, {"cut-arm", "Cut"}, {"whiskey-bottle", "Whiskey"}},
      {{"shaved", "None"}, {"red", "Red"}, {"blond", "Blond"}}};
  std::string sprite = suspectSheet + "/";
  for (std::size_t position = 0; const auto& parts : kNameParts) {
    const auto part = parts.find(listOfSelectedAttributes.at(position++));
    if (part == parts.end()) return Log::Info("Something went wrong with the attribute selection");
    sprite += part->second;
  }
  wrongBoytAppearance = Asset<Sprite>(sprite);
}

void CaseEvaluation::EvaluateBullet() {
  const std::string& building = listOfSelectedAttributes.at(0);
  if (building == "sakura-hotel") solvedBulletCase = true;
  if (building == "gadle-hotel") choseBuilding = "gadle";
  if (building == "pixie-casion") choseBuilding = "pixie";
  if (building == "rocket-tower") choseBuilding = "rocket";
}

void CaseEvaluation::EvaluateSolarSystem() {
  numberOfCorrectAnswersSolarSystem = 0;
  const auto judge = [this](std::size_t position, std::string_view solution, std::string& answer, bool& solved) {
    answer = listOfSelectedAttributes.at(position);
    if (answer != solution) return;
    solved = true;
    ++numberOfCorrectAnswersSolarSystem;
  };
  judge(0, "ghara", ghara, bSolvedGhara);
  judge(1, "new-joran", newJoran, bSolvedNewJoran);
  judge(2, "tyllanium", tyllanium, bSolvedTyllanium);
}

bool CaseEvaluation::CaseSolved(const std::string& nameOfCase) const {
  return (nameOfCase == "bannys-murderer" && solvedBannyCase) || (nameOfCase == "the-bullet" && solvedBulletCase);
}

bool CaseEvaluation::SolvedDataCase() {
  EvaluateCase("the-data");
  return bSolvedDataCorrectly;
}

bool CaseEvaluation::SolvedLiberatorsCase() {
  EvaluateCase("the-liberators");
  return bSolvedLiberatorsCorrectly;
}

}  // namespace sorvane
