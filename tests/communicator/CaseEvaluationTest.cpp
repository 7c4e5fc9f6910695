
/*
 * Checks how the answers on a case sheet are turned into solved flags, names and counts. Answer
 * builds a sheet with as many lines as there are answers, stores them in the current game cell and
 * reloads the case data; EvaluateCase then judges the stored answers, and Results folds the
 * outcome into one string for comparison. A fresh evaluation gives an empty string. The later
 * tests keep one evaluation over several sheets to show what is carried over and what is not.
 */
#include "communicator/CaseEvaluation.h"
#include "persistence/SavegameTest.h"

namespace sorvane {
namespace {

class CaseEvaluationTest : public SavegameTest {
 protected:
  CaseEvaluationTest() { Create(0); }

  /// Makes a case of as many options, and stores the answers.
  static void Answer(const std::string& caseId, const std::vector<std::string>& answers) {
    std::string options;
    for (std::size_t i = 0; i < answers.size(); ++i) {
      // Options are numbered from 0 as the answers are and offer nothing but unknown, so a verdict
      // has to come from the stored answers and not from the sheet's text.
      options += fmt::format(R"(<Option id="{}"><attribute id="unknown"/></Option>)", i);
      GameCell::Current()->Cases.SetCurrentAttributeId(caseId, std::to_string(i), answers[i]);
    }
    Content::Current().Put("cell/cases.xml", fmt::format(R"(<Cases><Case id="{}">{}</Case></Cases>)", caseId, options));
    // Without the reload CellData would still hold the cases it read before.
    CellData::Instance()->ReloadData();
  }
};

/// The results that differ from those of a fresh evaluation.
std::string Results(const CaseEvaluation& e) {
  const std::pair<bool, const char*> flags[] = {{e.solvedBannyCase, "banny"},
                                                {e.solvedBulletCase, "bullet"},
                                                {e.bPickedCorrectTimeWindow, "window"},
                                                {e.bSolvedGhara, "ghara"},
                                                {e.bSolvedNewJoran, "joran"},
                                                {e.bSolvedTyllanium, "tyllanium"},
                                                {e.bSolvedMooresMotive, "motive"},
                                                {e.bSolvedDataCorrectly, "data"},
                                                {e.bSolvedLiberatorsCorrectly, "liberators"}};
  // These parts are empty on a fresh evaluation and are joined without a separator. The solved
  // flags follow with a plus each, as in "3+ghara+joran+tyllanium".
  std::string results = e.wrongBoytAppearance.Name() + e.choseBuilding + e.nameOfPerson + e.personWhoStartedBroadcast +
                        e.chosenMotivation;
  if (e.numberOfCorrectAnswersSolarSystem > 0) results += std::to_string(e.numberOfCorrectAnswersSolarSystem);
  for (const auto& [solved, name] : flags) {
    if (solved) results += fmt::format("+{}", name);
  }
  return results;
}

TEST_F(CaseEvaluationTest, JudgesAllNineCases) {
  // Place counts as well as name: ghara in the third line of the planets earns nothing, so that
  // sheet yields 1+joran. A single line left unknown keeps the suspect from being described at
  // all.
  const struct {
    std::string caseId;
    std::vector<std::string> answers;
    std::string results;
  } sheets[] = {
      {"bannys-murderer", {"bald", "cut-arm", "shaved"}, "suspects/baldCutNone+banny"},
      {"bannys-murderer", {"blond", "whiskey-bottle", "red"}, "suspects/blondWhiskeyRed"},
      {"bannys-murderer", {"red", "viola-case", "blond"}, "suspects/redViolaBlond"},
      {"bannys-murderer", {"bald", "cut-arm", "unknown"}, ""},
      {"the-bullet", {"sakura-hotel"}, "+bullet"},
      {"the-bullet", {"gadle-hotel"}, "gadle"},
      {"the-bullet", {"pixie-casion"}, "pixie"},
      {"the-bullet", {"rocket-tower"}, "rocket"},
      {"diaz-escape", {"pianist"}, "pianist"},
      {"solar-system", {"ghara", "new-joran", "tyllanium"}, "3+ghara+joran+tyllanium"},
      {"solar-system", {"drovia", "new-joran", "ghara"}, "1+joran"},
      {"the-boats-arrival", {"window-2"}, "+window"},
      {"the-boats-arrival", {"window-1"}, ""},
      {"ad-spot", {"Cox"}, "Cox"},
      {"moores-motive", {"wifes-disease"}, "wifes-disease+motive"},
      {"moores-motive", {"drug addiction"}, "drug addiction"},
      {"the-data", {"sector-II", "1800", "drovia"}, "+data"},
      {"the-data", {"sector-II", "1800", "ghara"}, ""},
      {"the-liberators", {"dyson", "drovia", "mining", "tyllanium"}, "+liberators"},
      {"the-liberators", {"kim", "drovia", "mining", "tyllanium"}, ""},
      {"a-case-without-a-rule", {"ghara"}, ""},
  };
  for (const auto& sheet : sheets) {
    Answer(sheet.caseId, sheet.answers);
    // A new evaluation for each sheet, since solved flags would carry over to the next.
    const auto evaluation = Spawn<CaseEvaluation>();
    evaluation->EvaluateCase(sheet.caseId);
    EXPECT_EQ(Results(*evaluation), sheet.results) << sheet.caseId;
  }
}

TEST_F(CaseEvaluationTest, ASolvedCaseStaysSolvedButTheTimeWindowFollowsTheSheet) {
  const auto evaluation = Spawn<CaseEvaluation>();
  for (const auto& [caseId, answer] : {std::pair{"the-bullet", "sakura-hotel"},
                                       {"the-bullet", "gadle-hotel"},
                                       {"the-boats-arrival", "window-2"},
                                       {"the-boats-arrival", "window-3"}}) {
    Answer(caseId, {answer});
    evaluation->EvaluateCase(caseId);
  }
  // The second answer names gadle but leaves the bullet solved. window-2 sets the time window and
  // window-3 clears it again, so no +window remains.
  EXPECT_EQ(Results(*evaluation), "gadle+bullet");
}

TEST_F(CaseEvaluationTest, EachEvaluationOfThePlanetsCountsItsOwnRightAnswers) {
  const auto evaluation = Spawn<CaseEvaluation>();
  // The first entry spells out its type so that the ones after it can be bare braces. The counts
  // run 3, 3, 1: the second round does not add up to 6, while planets once solved keep their
  // flags.
  for (const auto& [answers, results] : {std::pair<std::vector<std::string>, std::string>{
                                             {"ghara", "new-joran", "tyllanium"}, "3+ghara+joran+tyllanium"},
                                         {{"ghara", "new-joran", "tyllanium"}, "3+ghara+joran+tyllanium"},
                                         {{"drovia", "new-joran", "ghara"}, "1+ghara+joran+tyllanium"}}) {
    Answer("solar-system", answers);
    evaluation->EvaluateCase("solar-system");
    EXPECT_EQ(Results(*evaluation), results);
  }
}

}  // namespace

}  // namespace sorvane
