// Checks that content has what the game's code names in its own tables: the glossary terms that directors add, and
// the faces of the speakers.

#include <nlohmann/json.hpp>

#include "check/Inspection.h"
#include "communicator/XmlGlossary.h"
#include "dialogs/CharacterPortraits.h"
#include "driver/Text.h"
#include "engine/core/Xml.h"

namespace content {

CodeNames CodeNames::OfTheGame() {
  CodeNames names{.glossaryTerms = {std::begin(sorvane::kGlossaryTerms), std::end(sorvane::kGlossaryTerms)}};
  for (const auto& [face, emotions] : sorvane::CharacterPortraits::Faces()) {
    names.faces[std::string(face)] = {emotions.begin(), emotions.end()};
  }
  return names;
}

namespace {

void CheckGlossaryTerms(Inspection& inspection) {
  if (inspection.names.glossaryTerms.empty()) return;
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

/// The line of cast.pic on which a person is declared, if there is one.
std::optional<Location> PlaceInCast(const Build& build, std::string_view person) {
  const Source* cast = build.Find(kCastFile);
  if (!cast) return std::nullopt;
  const auto lines = Split(cast->text, '\n');
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto words = Words(lines[i]);
    if (words.size() >= 2 && words[0] == "person" && words[1] == person) return cast->At(static_cast<int>(i) + 1);
  }
  return std::nullopt;
}

/// The table of faces and the portraits that the pictures draw must agree: a face that the table lacks is never
/// shown, and one that the pictures lack shows as no portrait at all.
void CheckFaces(Inspection& inspection) {
  const Output& output = inspection.output;
  if (inspection.names.faces.empty() || output.HasFailed(Made::Sprite, "portraits/*")) return;
  std::map<std::string, std::set<std::string>, std::less<>> drawn;
  if (const auto sheet = output.files.find("sprites/portraits.json"); sheet != output.files.end()) {
    const auto json = nlohmann::json::parse(sheet->second, nullptr, false);
    if (json.is_object() && json.contains("frames")) {
      for (const auto& [frame, rect] : json["frames"].items()) {
        const auto dot = frame.rfind('.');
        if (dot != std::string::npos) drawn[frame.substr(0, dot)].insert(frame.substr(dot + 1));
      }
    }
  }
  const std::string table = fmt::format("the table of faces in {}", kFacesFile);
  for (const auto& [face, emotions] : inspection.names.faces) {
    if (output.HasFailed(Made::Sprite, "portraits/" + face)) continue;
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
    inspection.output.Error(where.value_or(Location{std::string(kFacesFile)}),
                            fmt::format("{}", fmt::join(problems, "; ")));
  }
  for (const auto& [person, emotions] : drawn) {
    if (inspection.names.faces.contains(person)) continue;
    const auto where = PlaceInCast(inspection.build, person);
    inspection.output.Error(
        where.value_or(Location{std::string(kFacesFile)}),
        fmt::format("the pictures draw {} the faces {}, and {} has no line for them, so none is shown; add "
                    "{{\"{}\", {{...}}}} there",
                    person, fmt::join(emotions, " "), table, person));
  }
}

}  // namespace

void CheckCodeNames(Inspection& inspection) {
  CheckGlossaryTerms(inspection);
  CheckFaces(inspection);
}

}  // namespace content
