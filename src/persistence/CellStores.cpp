/*
 * Looks up and changes the player's communicator progress, held as lists of entries keyed by id.
 * Getters search with EntryOf and fall back to a default, while EntryOrNew gives setters an entry
 * to write to. The Describe functions map the same lists to XML. The Sanitize functions compare
 * stored entries with CellData, which also supplies the default state of a case, so its content
 * must be loaded before either is used. Dialogue logs differ: CreateNewLog numbers them, and
 * adding a line to an unknown log throws.
 */
#include "persistence/CellStores.h"

#include "persistence/CellData.h"

namespace sorvane {
namespace {

/// The one entry of that id. An id that a hand-edited file holds twice counts as missing.
template <class Entries>
auto* EntryOf(Entries& entries, const auto& id) {
  const auto hasId = [&](const auto& entry) { return entry.id == id; };
  // Counts first, so that a doubled id gives null just as a missing one does. The pointer leads
  // into the container and must not be kept across a change to it.
  return std::ranges::count_if(entries, hasId) == 1 ? &*std::ranges::find_if(entries, hasId) : nullptr;
}

/// Doubled entries make way for the new one, or what is stored now could never be read back.
template <class Entry>
Entry& EntryOrNew(std::vector<Entry>& entries, std::string_view id) {
  if (Entry* entry = EntryOf(entries, id)) return *entry;
  // Copies the id before anything is erased, since the view may point into one of the entries that
  // go.
  Entry added{.id = std::string(id)};
  // This removes something only if the id was doubled: for the entries a, b, a and the id a, only
  // b stays, and a fresh a with default fields follows it.
  std::erase_if(entries, [&](const Entry& entry) { return entry.id == added.id; });
  return entries.emplace_back(std::move(added));
}

// Serves calls that have no sensible default: a missing or doubled id throws.
auto& RequireLog(auto& logs, int logId) {
  auto* log = EntryOf(logs, logId);
  if (!log) throw std::logic_error(fmt::format("There is no dialog log {}", logId));
  return *log;
}

bool HasId(const auto& entries, std::string_view id) {
  return std::ranges::any_of(entries, [&](const auto& entry) { return entry.id == id; });
}

// Both sides are matched by id alone, and the stored entries that remain keep their order.
void KeepThoseIn(const auto& content, auto& stored) {
  std::erase_if(stored, [&](const auto& entry) { return !HasId(content, entry.id); });
}

}  // namespace

// --- E-mails and news

void GcArticle::Describe(Type<GcArticle>& type) {
  type.Field("id", &GcArticle::id).XmlAttribute();
  type.Field("state", &GcArticle::state).XmlAttribute();
}

void GcArticles::Describe(Type<GcArticles>& type) { type.Field("list", &GcArticles::list).XmlItems("article"); }

ArticleState GcArticles::GetArticleState(std::string_view articleId) const {
  const GcArticle* article = EntryOf(list, articleId);
  return article ? article->state : ArticleState::Hidden;
}

void GcArticles::SetArticleState(std::string_view articleId, ArticleState state) {
  EntryOrNew(list, articleId).state = state;
}

int GcArticles::GetNumberOfUnreadArticles() const {
  return static_cast<int>(std::ranges::count(list, ArticleState::Unread, &GcArticle::state));
}

// --- Cases

void GcCaseOption::Describe(Type<GcCaseOption>& type) {
  type.Field("id", &GcCaseOption::id).XmlAttribute();
  type.Field("selectedAttributeId", &GcCaseOption::selectedAttributeId).XmlText();
}

void GcCaseOption::Sanitize(std::string_view caseId) {
  const auto& offered = CellData::GetCase(caseId).GetOption(id).attributes;
  // A selection that is no longer offered becomes the first one that is. If the content offers
  // none, the stored selection stays.
  if (!offered.empty() && !HasId(offered, selectedAttributeId)) selectedAttributeId = offered.front().id;
}

void GcCase::Describe(Type<GcCase>& type) {
  type.Field("id", &GcCase::id).XmlAttribute();
  type.Field("state", &GcCase::state).XmlAttribute();
  type.Field("unread", &GcCase::unread).XmlAttribute();
  type.Field("option", &GcCase::options).XmlItems("option");
}

// The content must still have the case, or GetCase throws. Unknown options go first, because each
// remaining option then looks itself up in the content.
void GcCase::Sanitize() {
  KeepThoseIn(CellData::GetCase(id).options, options);
  for (GcCaseOption& option : options) option.Sanitize(id);
}

void GcCases::Describe(Type<GcCases>& type) { type.Field("list", &GcCases::list).XmlItems("case"); }

int GcCases::GetNumberOfUnreadCases() const {
  // A hidden case can carry the unread mark but is not counted while it is hidden.
  return static_cast<int>(
      std::ranges::count_if(list, [](const GcCase& each) { return each.unread && each.state != CaseState::Hidden; }));
}

bool GcCases::IsCaseUnread(std::string_view caseId) const {
  const GcCase* entry = EntryOf(list, caseId);
  return entry && entry->unread;
}

void GcCases::SetCaseUnread(std::string_view caseId, bool unread) {
  if (GcCase* entry = EntryOf(list, caseId)) entry->unread = unread;
}

// A stored state wins over the content's rules, whatever the scene. Without an entry the state is
// worked out on each call and not stored.
CaseState GcCases::GetCaseState(std::string_view caseId, StorySceneId currentStoryScene) const {
  const GcCase* entry = EntryOf(list, caseId);
  return entry ? entry->state : GetDefaultCaseState(caseId, currentStoryScene);
}

CaseState GcCases::GetDefaultCaseState(std::string_view caseId, StorySceneId currentStoryScene) {
  const XmlCasesCaseStatus& status = CellData::GetCase(caseId).defaultStatusByScene;
  // The order decides when several rules apply, as the first match wins. Suppose ongoing starts at
  // a scene named B and closed at one named D: scene C gives Ongoing, as closed is not reached
  // yet, while at D both apply and Closed is tested first.
  const struct {
    std::string_view name;
    const std::optional<XmlCasesCaseStatusItem>& from;
    CaseState state;
  } rules[] = {{"hidden", status.hidden, CaseState::Hidden},
               {"closed", status.closed, CaseState::Closed},
               {"waiting", status.waiting, CaseState::Waiting},
               {"ongoing", status.ongoing, CaseState::Ongoing}};
  for (const auto& rule : rules) {
    if (!rule.from) continue;
    // An unknown scene name would still compare as text, so it is logged and passed over, and the
    // next rule gets its turn.
    if (!EnumFromName<StorySceneId>(rule.from->storySceneId)) {
      Log::Error("Invalid StorySceneId given in default case status '{}' of case with id {}", rule.name, caseId);
    } else if (EnumName(currentStoryScene) >= rule.from->storySceneId) {  // The names sort nearly as the story runs.
      return rule.state;
    }
  }
  // Reached if the content gives no usable rule or the current scene comes before each of them.
  return CaseState::Hidden;
}

void GcCases::SetCaseState(std::string_view caseId, CaseState state) { EntryOrNew(list, caseId).state = state; }

std::string GcCases::GetCurrentAttributeId(std::string_view caseId, std::string_view optionId,
                                           std::string_view defaultAttributeId) const {
  const GcCase* entry = EntryOf(list, caseId);
  const GcCaseOption* option = entry ? EntryOf(entry->options, optionId) : nullptr;
  // The caller's default answers for a missing case as well as for a missing option.
  return option ? option->selectedAttributeId : std::string(defaultAttributeId);
}

void GcCases::SetCurrentAttributeId(std::string_view caseId, std::string_view optionId, std::string_view attributeId) {
  EntryOrNew(EntryOrNew(list, caseId).options, optionId).selectedAttributeId = attributeId;
}

// --- Clues

void GcLocationClue::Describe(Type<GcLocationClue>& type) {
  type.Field("id", &GcLocationClue::id).XmlAttribute();
  type.Field("found", &GcLocationClue::found).XmlAttribute();
}

void GcLocation::Describe(Type<GcLocation>& type) {
  type.Field("id", &GcLocation::id).XmlAttribute();
  type.Field("visited", &GcLocation::visited).XmlAttribute();
  type.Field("clues", &GcLocation::clues).XmlItems("clue");
}

// Checks the clues only; GetLocation throws if the content lacks the location itself.
void GcLocation::Sanitize() { KeepThoseIn(CellData::GetLocation(id).clues, clues); }

void GcClues::Describe(Type<GcClues>& type) { type.Field("locations", &GcClues::locations).XmlItems("location"); }

bool GcClues::IsLocationVisited(std::string_view locationId) const {
  const GcLocation* location = EntryOf(locations, locationId);
  return location && location->visited;
}

void GcClues::SetLocationVisited(std::string_view locationId, bool visited) {
  EntryOrNew(locations, locationId).visited = visited;
}

bool GcClues::IsClueFound(std::string_view locationId, std::string_view clueId) const {
  const GcLocation* location = EntryOf(locations, locationId);
  const GcLocationClue* clue = location ? EntryOf(location->clues, clueId) : nullptr;
  return clue && clue->found;
}

void GcClues::SetClueFound(std::string_view locationId, std::string_view clueId, bool found) {
  // Finds or adds the location first, then the clue within it.
  EntryOrNew(EntryOrNew(locations, locationId).clues, clueId).found = found;
}

// --- Dialogue logs

void GcDialogLogLine::Describe(Type<GcDialogLogLine>& type) {
  type.Field("id", &GcDialogLogLine::id).XmlAttribute();
  type.Field("speakerColor", &GcDialogLogLine::speakerColor).XmlAttribute();
}

void GcDialogLog::Describe(Type<GcDialogLog>& type) {
  type.Field("id", &GcDialogLog::id).XmlAttribute();
  type.Field("dialog", &GcDialogLog::dialog).XmlAttribute();
  type.Field("lineIds", &GcDialogLog::lineIds).XmlItems("line");
}

void GcDialogLogs::Describe(Type<GcDialogLogs>& type) { type.Field("logs", &GcDialogLogs::logs).XmlItems("dialog"); }

int GcDialogLogs::NewLogId() {
  // Sorting puts the highest id last, and the stable form keeps logs of equal id in their order.
  // Ids 0, 4, 1 become 0, 1, 4 and give 5; if log 4 is deleted before the call, the result is 2,
  // so an id can be used again.
  std::ranges::stable_sort(logs, {}, &GcDialogLog::id);
  return logs.empty() ? 0 : logs.back().id + 1;
}

int GcDialogLogs::CreateNewLog(Dialog dialogId) {
  const int id = NewLogId();
  // The new id is higher than all others, so appending keeps the list sorted.
  logs.push_back({.id = id, .dialog = dialogId});
  return id;
}

bool GcDialogLogs::ContainsLogs(Dialog dialogId) const {
  return std::ranges::count(logs, dialogId, &GcDialogLog::dialog) > 0;
}

void GcDialogLogs::DeleteLogs(Dialog dialogId) {
  std::erase_if(logs, [&](const GcDialogLog& log) { return log.dialog == dialogId; });
}

void GcDialogLogs::DeleteLog(int logId) {
  if (const auto log = std::ranges::find(logs, logId, &GcDialogLog::id); log != logs.end()) logs.erase(log);
}

std::vector<int> GcDialogLogs::GetAllLogIds() const {
  std::vector<int> ids;
  for (const GcDialogLog& log : logs) ids.push_back(log.id);
  return ids;
}

// The span views the log's own lines without copying them, so do not use it after a line is added
// to that log or a log is created or deleted. An unknown id gives an empty span, where GetDialog
// throws.
std::span<const GcDialogLogLine> GcDialogLogs::GetAllLinesForDialog(int logId) const {
  const GcDialogLog* log = EntryOf(logs, logId);
  if (!log) return {};
  return log->lineIds;
}

Dialog GcDialogLogs::GetDialog(int logId) const { return RequireLog(logs, logId).dialog; }

void GcDialogLogs::AddDialogLine(int logId, std::string lineId, std::string speakerColor) {
  RequireLog(logs, logId).lineIds.push_back({std::move(lineId), std::move(speakerColor)});
}

// --- Glossary

void GcGlossaryTerm::Describe(Type<GcGlossaryTerm>& type) {
  type.Field("id", &GcGlossaryTerm::id).XmlAttribute();
  type.Field("unlocked", &GcGlossaryTerm::unlocked).XmlAttribute();
}

void GcGlossaryCategory::Describe(Type<GcGlossaryCategory>& type) {
  type.Field("id", &GcGlossaryCategory::id).XmlAttribute();
  type.Field("terms", &GcGlossaryCategory::terms).XmlItems("term");
}

void GcGlossaryCategory::Sanitize() { KeepThoseIn(CellData::GetGlossaryCategory(id).terms, terms); }

void GcGlossary::Describe(Type<GcGlossary>& type) {
  type.Field("categories", &GcGlossary::categories).XmlItems("category");
}

// The ids come in stored order, with newly added terms at the end, and not in the order of the
// content. An unknown category gives an empty list.
std::vector<std::string> GcGlossary::GetAllUnlockedTermIdsForCategory(std::string_view categoryId) const {
  std::vector<std::string> ids;
  if (const GcGlossaryCategory* category = EntryOf(categories, categoryId)) {
    for (const GcGlossaryTerm& term : category->terms) {
      if (term.unlocked) ids.push_back(term.id);
    }
  }
  return ids;
}

bool GcGlossary::IsTermUnlocked(std::string_view categoryId, std::string_view termId) const {
  const GcGlossaryCategory* category = EntryOf(categories, categoryId);
  // A missing category leaves nowhere to look for the term, which then reads as locked.
  const GcGlossaryTerm* term = category ? EntryOf(category->terms, termId) : nullptr;
  return term && term->unlocked;
}

void GcGlossary::SetTermUnlocked(std::string_view categoryId, std::string_view termId, bool unlocked) {
  EntryOrNew(EntryOrNew(categories, categoryId).terms, termId).unlocked = unlocked;
}

}  // namespace sorvane
