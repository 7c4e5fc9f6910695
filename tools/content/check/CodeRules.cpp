// Checks that content has what the game's code names in its own tables: the glossary terms that directors add, and
// the faces of the speakers.

#include <nlohmann/json.hpp>

#include "check/Inspection.h"
#include "communicator/XmlGlossary.h"
#include "dialogs/CharacterPortraits.h"
#include "driver/Text.h"
#include "engine/core/Xml.h"

namespace content {

// Copies the game's tables into containers of its own. The faces come without Normal, which
// CheckFaces adds again before it compares.
CodeNames CodeNames::OfTheGame() {
  CodeNames names{.glossaryTerms = {std::begin(sorvane::kGlossaryTerms), std::end(sorvane::kGlossaryTerms)},
                  .caseAnswers = {std::begin(sorvane::kCaseAnswers), std::end(sorvane::kCaseAnswers)},
                  .scenes = {std::begin(sorvane::kScenesByName), std::end(sorvane::kScenesByName)}};
  for (const auto& [face, emotions] : sorvane::CharacterPortraits::Faces()) {
    names.faces[std::string(face)] = {emotions.begin(), emotions.end()};
  }
  return names;
}

namespace {

void CheckGlossaryTerms(Inspection& inspection) {
  if (inspection.names.glossaryTerms.empty()) return;
  // A missing file counts as an empty glossary. Each term is then told as lacking its category,
  // except those that a faulty file of cell/ may define.
  const auto file = inspection.output.files.find("cell/glossary.xml");
  const auto glossary = file == inspection.output.files.end()
                            ? sorvane::XmlGlossary{}
                            : engine::DeserializeFromXml<sorvane::XmlGlossary>(file->second);
  std::vector<std::string> categories;
  for (const auto& category : glossary.categories) categories.push_back(category.id);
  for (const sorvane::GlossaryTermEntry& term : inspection.names.glossaryTerms) {
    // One that a file of cell/ with a mistake may define is missing for the mistake reported there.
    if (inspection.output.MayHaveDefined("cell/", term.Id())) continue;
    const Location where{std::string(sorvane::kGlossaryTermsFile), term.line};
    // The category is looked up before the term, and a missing one ends the check of this entry,
    // since there are no terms to compare with or suggest from.
    const auto category = std::ranges::find(glossary.categories, term.Category(), &sorvane::XmlGlossaryCategory::id);
    if (category == glossary.categories.end()) {
      inspection.output.Error(
          where, fmt::format("there is no glossary category '{}'; {}", term.Category(),
                             NearName(term.Category(), categories)
                                 ? fmt::format("did you mean '{}'?", *NearName(term.Category(), categories))
                                 : fmt::format("give it its name and terms under glossary: in cell/")));
      continue;
    }
    std::vector<std::string> terms;
    for (const auto& each : category->terms) terms.push_back(each.id);
    if (std::ranges::count(terms, term.Id())) continue;
    const auto near = NearName(term.Id(), terms);
    inspection.output.Error(
        where, fmt::format("a director adds the glossary term '{}', and no file of cell/ defines it; {}", term.path,
                           near ? fmt::format("did you mean '{}/{}'?", term.Category(), *near)
                                : fmt::format("write it under glossary: {}: in cell/", term.Category())));
  }
}

/// Each case and answer that the code names is in cell/. A slip of the pen in cell/ is told where it was made.
void CheckCaseAnswers(Inspection& inspection) {
  const std::vector<CaseSheet>& cases = inspection.script.cases;
  std::vector<std::string> caseIds;
  for (const CaseSheet& sheet : cases) caseIds.push_back(sheet.id);
  // Of a case that is missing, its answers are not told as well.
  std::set<std::string_view> missing;
  // The table has an entry for each answer, so one case can come up many times; the set above
  // keeps it to a single message.
  for (const sorvane::CaseAnswerEntry& entry : inspection.names.caseAnswers) {
    if (missing.contains(entry.caseId)) continue;
    const std::string table = fmt::format("{}:{}", sorvane::kCaseAnswersFile, entry.line);
    const auto sheet = std::ranges::find(cases, entry.caseId, &CaseSheet::id);
    if (sheet == cases.end()) {
      // Marked before the test for faulty files, so that the case's later entries are skipped even
      // when nothing is told here.
      missing.insert(entry.caseId);
      // One that a file of cell/ with a mistake may define is missing for the mistake reported there.
      if (inspection.output.MayHaveDefined("cell/", entry.caseId)) continue;
      // With a near name, the mistake is placed at that case's own line in cell/, and the table's
      // line goes into the message. Without one, only the table's line is left to point at. The
      // lookup relies on NearName returning one of the ids it was given.
      if (const auto near = NearName(entry.caseId, caseIds)) {
        inspection.output.Error(std::ranges::find(cases, *near, &CaseSheet::id)->where,
                                fmt::format("the code judges the case '{}' ({}), and this one is '{}'; did you mean "
                                            "'{}'?",
                                            entry.caseId, table, *near, entry.caseId));
      } else {
        inspection.output.Error({std::string(sorvane::kCaseAnswersFile), entry.line},
                                fmt::format("the code judges the case '{}', and no file of cell/ defines it; write it "
                                            "under cases: in cell/",
                                            entry.caseId));
      }
      continue;
    }
    // One of a later layer stands in for the game's, as the tests' fixtures and the examples of the docs do.
    if (!sheet->isWhole || entry.option < 0 || inspection.script.fixtures.contains(sheet->where.file)) continue;
    // Options count from 0 in the table and from 1 in the message: an entry with option 2 for a
    // case of two options is told as "reads option 3, and it has 2". The signed size keeps the
    // comparison with an int free of conversion. Marking the case as missing also silences its
    // later entries, those for options that exist included.
    if (entry.option >= std::ssize(sheet->options)) {
      missing.insert(entry.caseId);
      inspection.output.Error(sheet->where,
                              fmt::format("the code reads option {} of the case '{}' ({}), and it has {}; "
                                          "add options",
                                          entry.option + 1, entry.caseId, table, sheet->options.size()));
      continue;
    }
    const CaseSheet::Option& option = sheet->options[entry.option];
    std::vector<std::string> answers;
    for (const CaseSheet::Answer& answer : option.answers) answers.push_back(answer.id);
    if (std::ranges::count(answers, entry.answer)) continue;
    // As with cases, a near answer is told at the answer's own line, and one without a likeness at
    // the line of the option that should hold it.
    if (const auto near = NearName(entry.answer, answers)) {
      inspection.output.Error(
          std::ranges::find(option.answers, *near, &CaseSheet::Answer::id)->where,
          fmt::format("the code judges the answer '{}' of the option '{}' of '{}' ({}), and this one is '{}'; did "
                      "you mean '{}'?",
                      entry.answer, option.id, entry.caseId, table, *near, entry.answer));
    } else {
      inspection.output.Error(option.where,
                              fmt::format("the code judges the answer '{}' of the option '{}' of '{}' ({}), and the "
                                          "option has none of that name; add it",
                                          entry.answer, option.id, entry.caseId, table));
    }
  }
}

/// Each engine scene that the code loads by name has its file.
void CheckScenesByName(Inspection& inspection) {
  constexpr std::string_view kFolder = "scenes", kSuffix = ".scene.yaml";
  std::vector<std::string> written;
  // Those that are loaded already are no mend for one that is missing.
  std::set<std::string_view> loaded;
  // The set holds views into the directors and the code's names, so neither may change while this
  // function runs.
  for (const auto& [id, director] : inspection.directors) loaded.insert(director.engineScene);
  for (const sorvane::SceneByName& scene : inspection.names.scenes) loaded.insert(scene.name);
  for (const Source* source : inspection.build.Sources(kFolder, kSuffix)) {
    // Cuts the folder, its slash and the suffix away: "scenes/Park.scene.yaml" has 22 characters,
    // and 22 - 6 - 1 - 11 leaves the 4 of "Park", starting at 7.
    const std::string name =
        source->name.substr(kFolder.size() + 1, source->name.size() - kFolder.size() - 1 - kSuffix.size());
    if (!loaded.contains(name)) written.push_back(name);
  }
  for (const sorvane::SceneByName& scene : inspection.names.scenes) {
    const std::string file = fmt::format("{}/{}{}", kFolder, scene.name, kSuffix);
    if (inspection.build.Find(file)) continue;
    // One that could not be read is told as it is.
    if (inspection.output.failedSources.contains(file)) continue;
    const Location table{std::string(sorvane::kScenesByNameFile), scene.line};
    if (const auto near = NearName(scene.name, written)) {
      // Every name in the list of candidates was cut from a source's path, so building the path
      // again finds that source, and the result can be used without a test.
      inspection.output.Error(inspection.build.Find(fmt::format("{}/{}{}", kFolder, *near, kSuffix))->At(),
                              fmt::format("the code loads the scene '{}' ({}), and this one is '{}'; did you mean to "
                                          "name the file {}?",
                                          scene.name, table.Text(), *near, file));
    } else {
      inspection.output.Error(
          table, fmt::format("the code loads the scene '{}', and there is no {}; write it", scene.name, file));
    }
  }
}

/// The line of cast.pic on which a person is declared, if there is one.
std::optional<Location> PlaceInCast(const Build& build, std::string_view person) {
  const Source* cast = build.Find(kCastFile);
  if (!cast) return std::nullopt;
  const auto lines = Split(cast->text, '\n');
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto words = Words(lines[i]);
    // Both words must match whole, so a longer name that starts with this one is passed over. The
    // index counts from 0 and lines count from 1.
    if (words.size() >= 2 && words[0] == "person" && words[1] == person) return cast->At(static_cast<int>(i) + 1);
  }
  return std::nullopt;
}

/// The table of faces and the portraits that the pictures draw must agree: a face that the table lacks is never
/// shown, and one that the pictures lack shows as no portrait at all.
void CheckFaces(Inspection& inspection) {
  const Output& output = inspection.output;
  // If the portraits failed as a group, comparing would blame each face for a mistake that is
  // already known. The loop below makes the same exception for single faces.
  if (inspection.names.faces.empty() || output.HasFailed(Made::Sprite, "portraits/*")) return;
  std::map<std::string, std::set<std::string>, std::less<>> drawn;
  if (const auto sheet = output.files.find("sprites/portraits.json"); sheet != output.files.end()) {
    // The last argument turns exceptions off. Text that does not parse gives a discarded value,
    // which is no object, and nothing counts as drawn.
    const auto json = nlohmann::json::parse(sheet->second, nullptr, false);
    if (json.is_object() && json.contains("frames")) {
      for (const auto& [frame, rect] : json["frames"].items()) {
        // The last dot parts face from emotion: "guard.Angry" adds Angry to guard. Frames without
        // a dot are left out.
        const auto dot = frame.rfind('.');
        if (dot != std::string::npos) drawn[frame.substr(0, dot)].insert(frame.substr(dot + 1));
      }
    }
  }
  const std::string table = fmt::format("the table of faces in {}", kFacesFile);
  for (const auto& [face, emotions] : inspection.names.faces) {
    if (output.HasFailed(Made::Sprite, "portraits/" + face)) continue;
    // The table leaves Normal out, but the pictures must draw it, so it is added to what is
    // wanted. If the table gives Angry and the pictures draw Normal and Sad, Angry is undrawn and
    // Sad is unlisted. The set differences need sorted ranges, which std::set provides.
    std::set<std::string> wanted{emotions.begin(), emotions.end()};
    wanted.insert(std::string(sorvane::CharacterPortraits::kNormal));
    const auto found = drawn.find(face);
    const std::set<std::string> has = found == drawn.end() ? std::set<std::string>{} : found->second;
    if (has == wanted) continue;
    std::vector<std::string> undrawn, unlisted;
    std::ranges::set_difference(wanted, has, std::back_inserter(undrawn));
    std::ranges::set_difference(has, wanted, std::back_inserter(unlisted));
    const auto where = PlaceInCast(inspection.build, face);
    std::vector<std::string> problems;
    if (!undrawn.empty()) {
      problems.push_back(
          fmt::format("{} gives {} the faces {}, which the pictures do not draw; draw them with faces= "
                      "in {}, or take them out of that table",
                      table, face, fmt::join(undrawn, " "), kCastFile));
    }
    if (!unlisted.empty()) {
      problems.push_back(
          fmt::format("the pictures draw {} the faces {}, which {} lacks; add them there, or take them "
                      "out of faces= in {}",
                      face, fmt::join(unlisted, " "), table, kCastFile));
    }
    // Both kinds of mismatch go into one message, as they are mended at the same two places.
    // Without a line in the cast file, it points at the table's file.
    inspection.output.Error(where.value_or(Location{std::string(kFacesFile)}),
                            fmt::format("{}", fmt::join(problems, "; ")));
  }
  // The loop above sees only faces that the table has. This one covers people who are drawn and
  // have no line there at all.
  for (const auto& [person, emotions] : drawn) {
    if (inspection.names.faces.contains(person)) continue;
    const auto where = PlaceInCast(inspection.build, person);
    // Doubled braces print as single ones, so for guard the advice reads {"guard", {...}}, ready
    // to be put into the table.
    inspection.output.Error(
        where.value_or(Location{std::string(kFacesFile)}),
        fmt::format("the pictures draw {} the faces {}, and {} has no line for them, so none is shown; add "
                    "{{\"{}\", {{...}}}} there",
                    person, fmt::join(emotions, " "), table, person));
  }
}

}  // namespace

// The four checks do not use each other's results. CheckPortrait in the dialogue rules stays
// silent about some missing portraits because CheckFaces tells of them, so dropping that call
// would hide them there too.
void CheckCodeNames(Inspection& inspection) {
  CheckGlossaryTerms(inspection);
  CheckCaseAnswers(inspection);
  CheckScenesByName(inspection);
  CheckFaces(inspection);
}

}  // namespace content
