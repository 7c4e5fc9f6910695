// Checks that every text compiles, and that every dialogue can be played through with what its director knows.

#include "check/Inspection.h"
#include "dialogs/CharacterPortraits.h"
#include "driver/Text.h"
#include "engine/graphics/Sprite.h"
#include "persistence/GameState.h"
#include "text-language/LoquexUtil.h"

namespace content {
namespace {

using sorvane::StorySceneId;
using sorvane::XmlDialogNode;

// Choices are taken in their written order, so a fourth whose condition holds shows only when one
// before it is withheld.
constexpr int kMostChoicesShown = 3;
/// Every combination of a node's flags is tried.
constexpr std::size_t kMostFlagsInANode = 12;

struct Requirement {
  std::string flag;
  bool value;
};

/// Nothing for a choice that is never offered.
std::optional<std::vector<Requirement>> RequirementsOf(const sorvane::XmlDialogNodeChoice& choice) {
  // A choice without a condition is like one with "true": its list of requirements is empty and
  // holds under any flags. That differs from no list at all, which stands for "false".
  const std::string condition = choice.condition.value_or("true");
  if (condition == "false") return std::nullopt;
  std::vector<Requirement> requirements;
  if (condition == "true") return requirements;
  for (std::string_view part : Split(condition, ',')) {
    part = Trim(part);
    // The part is trimmed first, so that a space after the comma does not hide the exclamation
    // mark. The test for the mark doubles as the number of characters to skip: "seen, !late" gives
    // seen as true and late as false.
    requirements.push_back({std::string(part.substr(part.starts_with('!'))), !part.starts_with('!')});
  }
  return requirements;
}

/// The scene event instructions of a text, if it compiles.
std::vector<std::shared_ptr<const loquex::LqiSceneEvent>> InlineEvents(const std::string& text) {
  std::vector<std::shared_ptr<const loquex::LqiSceneEvent>> events;
  // Mistakes met here go into an Output that is thrown away, and the list stays empty. CheckTexts
  // is the one that reports texts that do not compile.
  Output ignored;
  ignored.Try([&] {
    for (const auto& each : loquex::LoquexUtil::FormatStringAndExtractInstructions(text, false).instructions) {
      if (auto event = std::dynamic_pointer_cast<const loquex::LqiSceneEvent>(each)) events.push_back(std::move(event));
    }
  });
  return events;
}

// Checks one dialogue. It holds only references, so the inspection and the dialogue must outlive
// it. Nodes and their places are matched by index: places[i] is where nodes_[i] was written.
class DialogueCheck {
 public:
  DialogueCheck(Inspection& inspection, const Dialogue& dialogue)
      : inspection_(inspection), dialogue_(dialogue), nodes_(dialogue.xml.nodes.list) {}

  void Run() {
    CheckPaths();
    if (!dialogue_.xml.title) CheckBubble();
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      const Location& where = dialogue_.places[i];
      CheckSpeaker(nodes_[i], where);
      // Choices of a gated node are not tried against their flags, though the names in their
      // conditions are still compared with the director's below.
      if (!nodes_[i].gated && !nodes_[i].choices.empty()) CheckChoices(nodes_[i], where);
      // Fixtures skip only the comparison with the directors; their paths, speakers and choices
      // are checked like any other.
      if (inspection_.script.fixtures.contains(where.file)) continue;
      for (const StorySceneId scene : dialogue_.scenes) CheckAgainstDirector(i, scene);
    }
  }

 private:
  /// Walks forwards from the first node and backwards from the end, which counts as one more node.
  void CheckPaths() {
    const std::size_t end = nodes_.size();
    std::multimap<std::size_t, std::size_t> forwards, backwards;
    for (std::size_t from = 0; from < end; ++from) {
      const auto connect = [&](const std::string& next) {
        // Nodes are numbered from 1 in the files and from 0 here. With three nodes, "3" becomes
        // index 2 and the end becomes index 3. Text that is neither the end mark nor a number
        // makes stoul throw.
        const std::size_t to = next == XmlDialogNode::kEnd ? end : std::stoul(next) - 1;
        forwards.emplace(from, to);
        backwards.emplace(to, from);
      };
      // A node with choices goes on only through them, so its own next is ignored. Conditions play
      // no part here: a choice counts as a way even if it can be withheld, which is left to
      // CheckChoices.
      if (nodes_[from].choices.empty()) connect(nodes_[from].next);
      for (const auto& choice : nodes_[from].choices) connect(choice.next);
    }
    ReportFirstMissed(forwards, 0, "nothing leads to this line; jump to it or remove it");
    // The same search over reversed ways, begun at the end, reaches just the lines from which the
    // end can be reached. A loop without an exit is found this way, although walking forwards gets
    // to it.
    ReportFirstMissed(backwards, end, "from this line the dialogue cannot end; add a way out");
  }

  void ReportFirstMissed(const std::multimap<std::size_t, std::size_t>& ways, std::size_t start, const char* message) {
    std::set<std::size_t> reached{start};
    for (std::vector<std::size_t> open{start}; !open.empty();) {
      const auto [first, last] = ways.equal_range(open.back());
      open.pop_back();
      for (auto way = first; way != last; ++way) {
        // A node is put on the stack only when first reached, so the walk ends even if the
        // dialogue runs in circles.
        if (reached.insert(way->second).second) open.push_back(way->second);
      }
    }
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      // Only the first missed line is told, since those after it are often missed for the same
      // reason.
      if (!reached.contains(i)) return inspection_.output.Error(dialogue_.places[i], message);
    }
  }

  void CheckBubble() {
    // Needs at least one node. The text may hold no scene event, and neither choices nor
    // influences can stand beside it.
    const XmlDialogNode& line = nodes_[0];
    if (nodes_.size() == 1 && line.choices.empty() && line.influences.empty() &&
        InlineEvents(*line.inhalt.text).empty()) {
      return;
    }
    inspection_.output.Error(dialogue_.where,
                             "a bubble shows one line, and of the marks only [fire] works in it; "
                             "shorten it, or give the dialogue a \"Title\"");
  }

  void CheckSpeaker(const XmlDialogNode& node, const Location& where) {
    if (!inspection_.IsStringKnown(node.speaker.lsref)) {
      constexpr std::string_view kNames = "characters.";
      const std::string& id = node.speaker.lsref;
      const std::string name = id.starts_with(kNames) ? id.substr(kNames.size()) : id;
      std::vector<std::string> speakers;
      for (const LocalizedText& string : inspection_.script.strings.entries) {
        // Speakers are strings whose key starts with the prefix. It is cut off on both sides, so
        // that likeness is judged by the name alone.
        if (string.key.starts_with(kNames)) speakers.push_back(string.key.substr(kNames.size()));
      }
      const auto near = NearName(name, speakers);
      return inspection_.output.Error(
          where,
          near ? fmt::format("there is no speaker '{}'; did you mean '{}'?", name, *near)
               : fmt::format("there is no speaker '{}'; for a new one, add the string '{}' to strings/", name, id));
    }
    const std::string emotion = node.emotion.value_or("Normal");
    // A node without an emotion is checked as Normal, while one that is explicitly empty asks for
    // no portrait. Dialogues without a title are not checked for portraits either.
    if (!dialogue_.xml.title || emotion.empty()) return;
    // The portraits of a speaker can differ from scene to scene, so each scene of the dialogue is
    // asked.
    for (const StorySceneId scene : dialogue_.scenes) CheckPortrait(node.speaker.id, emotion, scene, where);
  }

  void CheckPortrait(const std::string& speaker, const std::string& emotion, StorySceneId scene,
                     const Location& where) {
    const auto sprites = sorvane::CharacterPortraits::SpritesOf(speaker, scene);
    if (sprites.empty()) {
      // Told once for each speaker; and not at all for one whom the pictures draw, as the table of faces is told of
      // that one at the person's own line.
      const bool isDrawn =
          !inspection_.names.faces.empty() &&
          engine::Sprite::Exists(fmt::format("portraits/{}.{}", speaker, sorvane::CharacterPortraits::kNormal));
      if (isDrawn || !inspection_.speakersWithoutPortraits.insert(speaker).second) return;
      inspection_.Breach("unknown", fmt::format("{}/{}", speaker, emotion), where,
                         fmt::format("{} has no portraits; give them a line in the table of faces in {}, beside "
                                     "their faces= in content/{}",
                                     speaker, kFacesFile, kCastFile));
    } else if (!sprites.contains(emotion)) {
      std::vector<std::string_view> emotions;
      for (const auto& entry : sprites) emotions.push_back(entry.first);
      inspection_.Breach("unknown", fmt::format("{}/{}", speaker, emotion), where,
                         fmt::format("{} has no portrait '{}'; {}", speaker, emotion, Suggest(emotion, emotions)));
    } else if (!engine::Sprite::Exists(sprites.at(emotion)) && !IsFaceInTable(sprites.at(emotion))) {
      inspection_.output.Error({"pictures"}, fmt::format("there is no sprite '{}'; draw it", sprites.at(emotion)));
    }
  }

  /// The check of the table of faces tells of a portrait that the pictures lack, with the line of the person.
  bool IsFaceInTable(std::string_view sprite) const {
    constexpr std::string_view kSheet = "portraits/";
    // Takes what lies between the folder and the last dot: in "portraits/guard.Angry" the dot is
    // at 15 and the folder takes 10 characters, which leaves the 5 of "guard".
    const std::string_view face = sprite.substr(kSheet.size(), sprite.rfind('.') - kSheet.size());
    return inspection_.names.faces.contains(face);
  }

  void CheckChoices(const XmlDialogNode& node, const Location& where) {
    std::vector<std::optional<std::vector<Requirement>>> choices;
    std::map<std::string, std::size_t> bitOfFlag;
    for (const auto& choice : node.choices) {
      // A choice that is never offered still takes its place in the list, so that indices keep
      // matching the node's choices and the numbers in the messages.
      if (!choices.emplace_back(RequirementsOf(choice))) continue;
      // A new flag gets the number of flags before it as its bit, and one that is known keeps its
      // own, as emplace does not replace. The bits thus run from 0 without gaps, which the loop
      // over combinations needs.
      for (const Requirement& each : *choices.back()) bitOfFlag.emplace(each.flag, bitOfFlag.size());
    }
    // Each flag doubles the work: twelve make 4096 combinations. The limit also keeps the shift
    // below within the width of an unsigned.
    if (bitOfFlag.size() > kMostFlagsInANode)
      return inspection_.output.Error(where, "too many flags; split the choices");

    std::vector<bool> canShow(choices.size());
    // Each number stands for one state of all flags: with a on bit 0 and b on bit 1, 2 means that
    // a is false and b is true. Without flags the loop still runs once, which covers nodes whose
    // choices have no conditions.
    for (unsigned flags = 0; flags < 1u << bitOfFlag.size(); ++flags) {
      const auto holds = [&](const Requirement& each) { return (flags >> bitOfFlag[each.flag] & 1) == each.value; };
      int shown = 0;
      // Stops at the third choice that holds. With four choices free of conditions, the fourth is
      // never marked and is told below.
      for (std::size_t i = 0; i < choices.size() && shown < kMostChoicesShown; ++i) {
        if (!choices[i] || !std::ranges::all_of(*choices[i], holds)) continue;
        canShow[i] = true;
        ++shown;
      }
      if (shown > 0) continue;
      inspection_.Breach("unanswered", dialogue_.key, where, "all these choices can be withheld; add one that is not");
    }
    for (std::size_t i = 0; i < choices.size(); ++i) {
      // Requirements that contradict each other, such as "late, !late", hold in no combination and
      // are told as well. A plain "false" is not.
      if (canShow[i] || !choices[i]) continue;
      inspection_.output.Error(where,
                               fmt::format("choice {} can never show: at most three do; mend the conditions", i + 1));
    }
  }

  void CheckAgainstDirector(std::size_t index, StorySceneId scene) {
    const XmlDialogNode& node = nodes_[index];
    const Location& where = dialogue_.places[index];
    // The node's event is passed on even for a scene without a director; everything below needs
    // the director's own lists.
    if (!node.sceneEventId.empty()) inspection_.Fires(node.sceneEventId, {&scene, 1}, where);
    const auto found = inspection_.directors.find(scene);
    if (found == inspection_.directors.end()) return;
    const Director& director = found->second;
    const auto require = [&](std::string_view kind, const std::string& name, const std::set<std::string>& known,
                             const Location& at) {
      if (known.contains(name)) return;
      inspection_.Breach("unknown", fmt::format("{}/{}", scene, name), at,
                         fmt::format("the director has no {} '{}'; {}", kind, name, Suggest(name, known)));
    };

    for (const auto& event : InlineEvents(*node.inhalt.text)) {
      // An event that the text waits for must be one the director has. Any other is fired by the
      // text itself, so it is passed to Fires like the node's own.
      if (std::dynamic_pointer_cast<const loquex::LqiAwaitSceneEvent>(event)) {
        require("event", event->sceneEventId, director.events, where);
      } else {
        inspection_.Fires(event->sceneEventId, {&scene, 1}, where);
      }
    }
    if (node.gated) require("gate", *node.gated, director.gates, where);
    for (std::size_t i = 0; i < node.choices.size(); ++i) {
      // A condition is mended on the line of its choice.
      const auto& places = dialogue_.choicePlaces;
      // The list of places may be shorter than the nodes or their choices. Both indices are
      // tested, and the line of the node stands in.
      const Location& condition = index < places.size() && i < places[index].size() ? places[index][i] : where;
      // A choice that is never offered gives an empty list, so its flags need not exist. value_or
      // returns a vector by value, which the loop keeps alive; a reference into the temporary
      // optional would dangle.
      for (const Requirement& each : RequirementsOf(node.choices[i]).value_or(std::vector<Requirement>())) {
        // A flag of GameState is known in every scene, so only the others have to be among the
        // bools of this director.
        if (!sorvane::GameState::HasBool(each.flag)) {
          require("bool, and GameState no flag,", each.flag, director.bools, condition);
        }
      }
    }
  }

  Inspection& inspection_;
  const Dialogue& dialogue_;
  const std::vector<XmlDialogNode>& nodes_;
};

}  // namespace

void CheckTexts(Inspection& inspection) {
  for (const LocalizedText& string : inspection.script.strings.entries) {
    // A fresh handler for each string keeps one text's mistakes out of the next one's message.
    loquex::LoquexErrorHandler errors;
    try {
      // The first glyph of a sheet is what an unknown icon becomes.
      if (loquex::LoquexUtil::FormatString(string.text, false, &errors).find(" index=0 ") == std::string::npos)
        continue;
      errors.RecordError("Unknown icon");
    } catch (const std::exception& error) {
      // The compiler may have recorded messages of its own before it threw, and these stay in
      // front. Recording here makes sure there is at least one, which front() below needs.
      errors.RecordError(error.what());
    }
    inspection.output.Error(string.where,
                            fmt::format("this text does not compile: {}; write \\[command:argument:argument]words\\\\",
                                        errors.errorMessages.front()));
  }
  // Compiling covers the strings that exist; this covers ids that are mentioned and must have one.
  for (const Mention& id : inspection.script.stringIds) inspection.RequireString(id.name, id.where);
}

void CheckDialogues(Inspection& inspection) {
  for (const Dialogue& dialogue : inspection.script.dialogues.entries) DialogueCheck(inspection, dialogue).Run();
}

}  // namespace content
