// Judges the stored answers of a case sheet. Directors evaluate a case, then read the results. A solved flag stays set
// for as long as this component lives.
#pragma once

#include "Game.h"
#include "engine/graphics/Sprite.h"

namespace sorvane {

class CaseEvaluation : public Component {
 public:
  static void Describe(Type<CaseEvaluation>& type);

  void EvaluateCase(const std::string& nameOfCase);
  /// Answers for "bannys-murderer" and "the-bullet" only, and does not evaluate.
  bool CaseSolved(const std::string& nameOfCase) const;
  /// These two evaluate first.
  bool SolvedDataCase();
  bool SolvedLiberatorsCase();

  std::vector<std::string> listOfSelectedAttributes;

  // "bannys-murderer"
  bool solvedBannyCase = false;
  /// The suspect as the sheet describes him, rightly or not.
  Asset<Sprite> wrongBoytAppearance;
  // "the-bullet"
  bool solvedBulletCase = false;
  /// The wrong building last chosen: "gadle", "pixie" or "rocket".
  std::string choseBuilding;
  // "diaz-escape"
  std::string nameOfPerson;
  // "the-boats-arrival"
  bool bPickedCorrectTimeWindow = false;
  // "solar-system"
  std::string ghara, newJoran, tyllanium;
  bool bSolvedGhara = false, bSolvedNewJoran = false, bSolvedTyllanium = false;
  /// Of the last evaluation.
  int numberOfCorrectAnswersSolarSystem = 0;
  // "ad-spot"
  std::string personWhoStartedBroadcast;
  // "moores-motive"
  std::string chosenMotivation;
  bool bSolvedMooresMotive = false;
  // "the-data", "the-liberators"
  bool bSolvedDataCorrectly = false;
  bool bSolvedLiberatorsCorrectly = false;

 private:
  void EvaluateSuspect();
  void EvaluateBullet();
  void EvaluateSolarSystem();

  /// Holds the 27 suspects, named by hair, mark and beard, as in "baldCutNone".
  std::string suspectSheet = "suspects";
};

}  // namespace sorvane
