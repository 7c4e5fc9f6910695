// Checks that the story is whole: that every scene with a screenplay has all that its director asks for.

#include "check/Inspection.h"
#include "dialogs/VoiceoverPack.h"
#include "driver/Text.h"

namespace content {
namespace {

using sorvane::StorySceneId;
using sorvane::StorySceneIds::ContentStoryScenesInOrder;

/// The story scenes in which a dialogue may be played, going by its name: "II_4_Cox" belongs to II4_1, II4_2 or
/// II4_II5. A name that does not tell may belong to any.
std::vector<StorySceneId> ScenesOf(std::string_view dialogName) {
  const auto parts = Split(dialogName, '_');
  const std::string chapter = engine::ToLower(fmt::format("{}{}_", parts[0], parts.size() > 1 ? parts[1] : ""));
  std::vector<StorySceneId> scenes;
  for (const StorySceneId scene : ContentStoryScenesInOrder) {
    if (engine::ToLower(fmt::format("{}_", scene)).starts_with(chapter)) scenes.push_back(scene);
  }
  if (scenes.empty()) scenes.assign(ContentStoryScenesInOrder.begin(), ContentStoryScenesInOrder.end());
  return scenes;
}

void CheckDialoguesAreWritten(Inspection& inspection) {
  const auto& screenplays = inspection.script.screenplays;
  for (const auto& [id, name] : engine::EnumEntries<sorvane::Dialog>()) {
    if (inspection.script.dialogues.Find(name)) continue;
    const auto scenes = ScenesOf(name);
    if (!std::ranges::all_of(scenes, [&](StorySceneId scene) { return screenplays.contains(scene); })) continue;
    inspection.Breach("unwritten", std::string(name), screenplays.at(scenes.front()),
                      "a dialogue is missing; write it");
  }
}

std::set<std::string> VoiceoverSlots() {
  std::set<std::string> slots;
  for (const engine::FieldInfo& field : engine::TypeOf<sorvane::VoiceoverPack>().fields) {
    if (field.type->kind == engine::ValueType::Kind::Asset) slots.insert(field.name);
  }
  return slots;
}

void CheckVoiceoversAreWritten(Inspection& inspection) {
  const Script& script = inspection.script;
  const auto isWritten = [&](StorySceneId scene) { return script.screenplays.contains(scene); };
  if (!std::ranges::all_of(ContentStoryScenesInOrder, isWritten)) return;
  for (const std::string& slot : VoiceoverSlots()) {
    if (script.voiceovers.Find(slot)) continue;
    inspection.Breach("unwritten", slot, script.screenplays.begin()->second, "a voice-over is missing; write it");
  }
}

void CheckVoiceoversHaveSlots(Inspection& inspection) {
  const std::set<std::string> slots = VoiceoverSlots();
  for (const Voiceover& voiceover : inspection.script.voiceovers.entries) {
    if (slots.contains(voiceover.key)) continue;
    inspection.output.Error(voiceover.where, fmt::format("the VoiceoverPack has no '{}'; {}", voiceover.key,
                                                         Suggest(voiceover.key, slots)));
  }
}

void CheckDirectorStrings(Inspection& inspection, StorySceneId scene, const Location& screenplay) {
  const auto found = inspection.directors.find(scene);
  if (found == inspection.directors.end()) {
    return inspection.output.Error(screenplay, fmt::format("{} has no director; add it to directors/Types.cpp", scene));
  }
  for (const std::string& id : found->second.stringIds) inspection.RequireString(id, screenplay);
}

void CheckEventsAreFired(Inspection& inspection, StorySceneId scene, const Location& screenplay) {
  const auto found = inspection.directors.find(scene);
  if (found == inspection.directors.end()) return;
  const Director& director = found->second;
  for (const std::string& event : director.events) {
    // The scene handler fires the intro, which is named for the engine scene.
    if (event == director.engineScene || director.commonEvents.contains(event)) continue;
    if (inspection.IsFired(scene, event)) continue;
    inspection.Breach("unfired", fmt::format("{}/{}", scene, event), screenplay,
                      "nothing fires this event; fire it, or list it in exceptions/ if the code does");
  }
}

/// A scene is played in the place that its director names. Without that place's file the scene has none of its
/// objects, so nothing else can be told of it: whatever fires its events is missing for this one reason.
void CheckPlacesAreThere(Inspection& inspection) {
  std::map<std::string, std::vector<StorySceneId>> scenesOfPlace;
  for (const auto& [scene, director] : inspection.directors) {
    if (!director.engineScene.empty()) scenesOfPlace[director.engineScene].push_back(scene);
  }
  for (const auto& [place, scenes] : scenesOfPlace) {
    const std::string file = fmt::format("scenes/{}.json", place);
    const std::string source = fmt::format("/{}.scene.yaml", place);
    const auto wasNotRead = [&](const auto& failed) { return failed.first.ends_with(source); };
    if (inspection.output.files.contains(file) || inspection.output.HasFailed(Made::File, file) ||
        std::ranges::any_of(inspection.output.failedSources, wasNotRead)) {
      continue;
    }
    std::vector<StorySceneId> written;
    std::ranges::copy_if(scenes, std::back_inserter(written),
                         [&](StorySceneId scene) { return inspection.script.screenplays.contains(scene); });
    // A place that no written scene plays in is not asked for yet.
    if (written.empty()) continue;
    inspection.output.Error(
        inspection.script.screenplays.at(written.front()),
        fmt::format("{} {} in the place {}, and there is no scenes/{}.scene.yaml", fmt::join(written, ", "),
                    written.size() == 1 ? "plays" : "play", place, place));
  }
}

}  // namespace

void CheckStory(Inspection& inspection) {
  CheckPlacesAreThere(inspection);
  // What is fired and what is written can only be told of a story that was read whole: a file with a mistake is
  // partly or wholly left out, and the advice would send the writer to mend what is not broken.
  const bool isReadWhole = inspection.output.problems.empty();
  for (const Mention& event : inspection.script.emailEvents) {
    if (inspection.script.fixtures.contains(event.where.file)) continue;
    // An e-mail may be left unread until a later scene.
    const auto& order = ContentStoryScenesInOrder;
    const auto from = std::ranges::find(order, event.scene);
    inspection.Fires(event.name, {from == order.end() ? order.begin() : from, order.end()}, event.where);
  }
  for (const auto& [scene, where] : inspection.script.screenplays) CheckDirectorStrings(inspection, scene, where);
  CheckVoiceoversHaveSlots(inspection);
  if (!isReadWhole) {
    inspection.output.notes.emplace_back(
        "the rules that need the whole story (unfired, unwritten) did not run, because of the mistakes found; "
        "mend those and check again");
    return;
  }
  for (const auto& [scene, where] : inspection.script.screenplays) CheckEventsAreFired(inspection, scene, where);
  CheckDialoguesAreWritten(inspection);
  CheckVoiceoversAreWritten(inspection);
}

}  // namespace content
