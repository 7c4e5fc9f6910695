// The cases and answers that the code names, one table for the game and the content check.
#pragma once

#include <string_view>

namespace sorvane {

struct CaseAnswerEntry {
  std::string_view caseId;
  /// The option's place on the sheet, from 0; -1 for the case itself.
  int option = -1;
  std::string_view answer;
  /// Its line in the table's file.
  int line = 0;
};

inline constexpr std::string_view kCaseAnswersFile = "src/communicator/CaseAnswers.inc";

inline constexpr CaseAnswerEntry kCaseAnswers[] = {
#define SORVANE_CASE(id) {id, -1, {}, __LINE__},
#define SORVANE_ANSWER(id, option, answer) {id, option, answer, __LINE__},
#include "communicator/CaseAnswers.inc"
#undef SORVANE_ANSWER
#undef SORVANE_CASE
};

/// Not defined: a case or an answer that the table lacks calls it, and the build stops there.
void AddTheCaseOrAnswerToCaseAnswersInc();

/// A case as the code names it, "the-bullet". One that src/communicator/CaseAnswers.inc does not list does not
/// compile.
consteval const char* CaseId(const char* id) {
  for (const CaseAnswerEntry& entry : kCaseAnswers) {
    if (entry.option < 0 && entry.caseId == id) return id;
  }
  AddTheCaseOrAnswerToCaseAnswersInc();
  return id;
}

/// An answer of a case's option as the code names it. One that the table does not list does not compile.
consteval const char* CaseAnswer(const char* caseId, int option, const char* answer) {
  for (const CaseAnswerEntry& entry : kCaseAnswers) {
    if (entry.caseId == caseId && entry.option == option && entry.answer == answer) return answer;
  }
  AddTheCaseOrAnswerToCaseAnswersInc();
  return answer;
}

}  // namespace sorvane
