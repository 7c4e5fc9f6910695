// The six stores of GameCell: what the player has seen and done in the communicator. Lookups answer a default for a
// missing entry and setters append one. Field names are the names in stored savegames.
#pragma once

#include <span>

#include "Game.h"
#include "dialogs/Dialog.h"
#include "scenes/StorySceneId.h"

namespace sorvane {

// Hidden is also what a lookup answers for an article without an entry.
enum class ArticleState { Hidden, Unread, Read };
// The order here is not the order in which the default rules are tested; GetDefaultCaseState sets
// that itself.
enum class CaseState { Hidden, Ongoing, Closed, Waiting };

struct GcArticle {
  std::string id;
  ArticleState state = ArticleState::Hidden;

  static void Describe(Type<GcArticle>& type);
};

struct GcArticles {
  std::vector<GcArticle> list;

  static void Describe(Type<GcArticles>& type);
  ArticleState GetArticleState(std::string_view articleId) const;
  void SetArticleState(std::string_view articleId, ArticleState state);
  int GetNumberOfUnreadArticles() const;
};

// Adds only names: the list and all logic come from GcArticles, so a change there affects news as
// well.
struct GcEmails : GcArticles {
  ArticleState GetEmailState(std::string_view id) const { return GetArticleState(id); }
  void SetEmailState(std::string_view id, ArticleState state) { SetArticleState(id, state); }
  int GetNumberOfUnreadEmails() const { return GetNumberOfUnreadArticles(); }
};

struct GcNews : GcArticles {
  ArticleState GetNewsArticleState(std::string_view id) const { return GetArticleState(id); }
  void SetNewsArticleState(std::string_view id, ArticleState state) { SetArticleState(id, state); }
  int GetNumberOfUnreadNews() const { return GetNumberOfUnreadArticles(); }
};

struct GcCaseOption {
  std::string id;
  // May name an attribute that the content no longer offers until Sanitize runs.
  std::string selectedAttributeId;

  static void Describe(Type<GcCaseOption>& type);
  // Takes the case id because an option does not hold it, and the content is searched by case
  // first.
  void Sanitize(std::string_view caseId);
};

struct GcCase {
  std::string id;
  CaseState state = CaseState::Hidden;
  // Independent of the state, so changing one leaves the other as it is.
  bool unread = false;
  // SetCurrentAttributeId adds an option here when a choice is first stored for it.
  std::vector<GcCaseOption> options;

  static void Describe(Type<GcCase>& type);
  void Sanitize();
};

struct GcCases {
  std::vector<GcCase> list;

  static void Describe(Type<GcCases>& type);
  int GetNumberOfUnreadCases() const;
  bool IsCaseUnread(std::string_view caseId) const;
  /// Does nothing for a case without an entry.
  void SetCaseUnread(std::string_view caseId, bool unread);
  CaseState GetCaseState(std::string_view caseId, StorySceneId currentStoryScene) const;
  /// The state that the content's rules give the case in that scene.
  static CaseState GetDefaultCaseState(std::string_view caseId, StorySceneId currentStoryScene);
  void SetCaseState(std::string_view caseId, CaseState state);
  std::string GetCurrentAttributeId(std::string_view caseId, std::string_view optionId,
                                    std::string_view defaultAttributeId) const;
  // Adds the case and the option if they are missing. The attribute id is not checked against the
  // content here.
  void SetCurrentAttributeId(std::string_view caseId, std::string_view optionId, std::string_view attributeId);
};

struct GcLocationClue {
  std::string id;
  bool found = false;

  static void Describe(Type<GcLocationClue>& type);
};

struct GcLocation {
  std::string id;
  // Kept apart from the clues: marking a clue as found does not mark its location as visited.
  bool visited = false;
  std::vector<GcLocationClue> clues;

  static void Describe(Type<GcLocation>& type);
  void Sanitize();
};

struct GcClues {
  std::vector<GcLocation> locations;

  static void Describe(Type<GcClues>& type);
  bool IsLocationVisited(std::string_view locationId) const;
  void SetLocationVisited(std::string_view locationId, bool visited);
  bool IsClueFound(std::string_view locationId, std::string_view clueId) const;
  void SetClueFound(std::string_view locationId, std::string_view clueId, bool found);
};

struct GcDialogLogLine {
  /// The dialogue node that was shown.
  std::string id;
  /// A value for the rich-text colour tag.
  std::string speakerColor;

  static void Describe(Type<GcDialogLogLine>& type);
};

struct GcDialogLog {
  // Zero is also the id that the first log gets, so it does not mean unset.
  int id = 0;
  Dialog dialog{};
  // Kept in the order of the AddDialogLine calls; a node that is added twice appears twice.
  std::vector<GcDialogLogLine> lineIds;

  static void Describe(Type<GcDialogLog>& type);
};

struct GcDialogLogs {
  std::vector<GcDialogLog> logs;

  static void Describe(Type<GcDialogLogs>& type);
  /// One more than the highest id. Sorts the logs.
  int NewLogId();
  int CreateNewLog(Dialog dialogId);
  bool ContainsLogs(Dialog dialogId) const;
  void DeleteLogs(Dialog dialogId);
  // Removes at most one log and does nothing for an unknown id.
  void DeleteLog(int logId);
  // In list order, which NewLogId makes rising.
  std::vector<int> GetAllLogIds() const;
  std::span<const GcDialogLogLine> GetAllLinesForDialog(int logId) const;
  /// These two throw std::logic_error if there is no such log.
  Dialog GetDialog(int logId) const;
  void AddDialogLine(int logId, std::string lineId, std::string speakerColor);
};

struct GcGlossaryTerm {
  std::string id;
  bool unlocked = false;

  static void Describe(Type<GcGlossaryTerm>& type);
};

struct GcGlossaryCategory {
  std::string id;
  // A term without an entry here counts as locked.
  std::vector<GcGlossaryTerm> terms;

  static void Describe(Type<GcGlossaryCategory>& type);
  // Drops terms that the content lacks. The category itself must still be in the content, or the
  // lookup throws.
  void Sanitize();
};

struct GcGlossary {
  std::vector<GcGlossaryCategory> categories;

  static void Describe(Type<GcGlossary>& type);
  std::vector<std::string> GetAllUnlockedTermIdsForCategory(std::string_view categoryId) const;
  bool IsTermUnlocked(std::string_view categoryId, std::string_view termId) const;
  // Passing false locks a term again but keeps its entry, and adds one if there was none.
  void SetTermUnlocked(std::string_view categoryId, std::string_view termId, bool unlocked);
};

}  // namespace sorvane
