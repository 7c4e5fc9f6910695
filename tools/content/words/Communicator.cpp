/*
 * Turns the documents of "cell" into five XML files and puts their texts among the script's
 * strings. CompileCommunicator sorts the documents, has the compiler gather each one, and only
 * then lets it write, because a glossary category or clue location may be spread over several
 * documents. While writing, each entry becomes one XML element that holds string ids, and the
 * texts go to the script under those ids. Facts that the XML does not carry, such as e-mail events
 * and the answers of a case, are recorded in the script too. Mistakes are caught per document,
 * entry or card, so one of them does not stop the rest.
 */
#include "words/Communicator.h"

#include "communicator/XmlCases.h"
#include "communicator/XmlClues.h"
#include "communicator/XmlEmails.h"
#include "communicator/XmlGlossary.h"
#include "communicator/XmlNews.h"
#include "engine/core/Xml.h"
#include "words/Names.h"

namespace content {
namespace {

using sorvane::StorySceneId;
using Reference = sorvane::XmlLocalizedStringReference;

/// The first answer of every line, and so what a line counts as while the player has chosen none.
const sorvane::XmlCasesCaseOptionAttribute kUnanswered{{.lsref = "ui.cell.cases.unknown"}, "unknown"};

// Entries are compiled after all documents have been gathered, so each keeps what only its
// document could tell: the scene and the layer.
struct Entry : Node {
  StorySceneId scene{};
  int layer = 0;
};

/// A glossary category or a clue location, to which any file may add.
struct Group {
  std::string id;
  Location where;
  Definitions<Node> members;
};

// The file's name without its extension is the scene. A name that is no scene is no mistake here
// and gives None.
StorySceneId SceneOf(const Document& document) {
  return engine::EnumFromName<StorySceneId>(document.source->Stem()).value_or(StorySceneId::None);
}

/// "9 October" as a number that grows through the year; nothing for a date in other words, such as "Spring 172".
std::optional<int> DayOfYear(std::string_view date) {
  static constexpr std::array<std::string_view, 12> kMonths{"January",   "February", "March",    "April",
                                                            "May",       "June",     "July",     "August",
                                                            "September", "October",  "November", "December"};
  const auto parts = Split(date, ' ');
  if (parts.size() != 2) return std::nullopt;
  int day = 0;
  const auto [end, error] = std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), day);
  const auto month = std::ranges::find(kMonths, parts[1]);
  if (error != std::errc() || end != parts[0].data() + parts[0].size() || month == kMonths.end()) return std::nullopt;
  constexpr int kDaysInAMonth = 31;
  // Every month counts as 31 days, so this is no true day of the year, but it keeps the order: "31
  // January" gives 0 * 31 + 31 = 31, "1 February" gives 1 * 31 + 1 = 32, and "9 October" gives 9 *
  // 31 + 9 = 288.
  return static_cast<int>(month - kMonths.begin()) * kDaysInAMonth + day;
}

class Compiler {
 public:
  Compiler(Script& script, Output& output) : script_(script), output_(output) {}

  void Gather(const Document& document) {
    document.root.AllowOnly({"emails", "news", "glossary", "clues", "cases"});
    const int layer = document.source->layer;
    // Only files above layer 0 count as fixtures. The path is noted before the entries are read,
    // so a mistake further down does not lose it.
    if (layer > 0) script_.fixtures.insert(document.source->path);
    for (const Node& section : document.root.AsMap()) {
      for (const Node& entry : section.AsMap()) {
        if (section.key != "glossary" && section.key != "clues") {
          entries_[section.key].Add({entry, SceneOf(document), layer}, layer, output_);
          continue;
        }
        auto& groups = groups_[section.key];
        auto group = std::ranges::find(groups, entry.key, &Group::id);
        // A new group goes to the end, so groups keep the order in which they first appear. The
        // iterator is taken from the insertion because the old one may no longer be valid.
        if (group == groups.end()) group = groups.insert(group, {entry.key, entry.where});
        for (const Node& member : entry.AsMap()) {
          // Several files may repeat a group's name or place.
          const Node* earlier = group->members.Find(member.key);
          // Only a plain value with the very same text is passed over. A second "name" with
          // another text still goes to Add, as does a repeated member that is a map.
          const bool isRepeated = earlier && member.IsScalar() && earlier->text == member.text;
          if (!isRepeated) group->members.Add(member, layer, output_);
        }
      }
    }
  }

  void Write() {
    CheckDateOrder(entries_["emails"].entries);
    // Looking up a section that no document has creates an empty one, so its file is still
    // written, with an empty list.
    WriteFile("emails", sorvane::XmlEmails{{Each(entries_["emails"].entries, &Compiler::Email)}});
    WriteFile("news", sorvane::XmlNews{Each(entries_["news"].entries, &Compiler::Article)});
    WriteFile("cases", sorvane::XmlCases{Each(entries_["cases"].entries, &Compiler::Case)});
    WriteFile("glossary", sorvane::XmlGlossary{Each(groups_["glossary"], &Compiler::Category)});
    WriteFile("clues", sorvane::XmlClues{Each(groups_["clues"], &Compiler::ClueLocation)});
  }

 private:
  template <class File>
  void WriteFile(std::string_view name, const File& file) {
    output_.Add(fmt::format("cell/{}.xml", name), engine::SerializeToXml(file));
  }

  template <class Written, class Compiled>
  std::vector<Compiled> Each(const std::vector<Written>& all, Compiled (Compiler::*compile)(const Written&)) {
    std::vector<Compiled> compiled;
    // An entry that throws is left out and the next one is tried. Strings it had defined before
    // the throw stay in the script.
    for (const Written& written : all) output_.Try([&] { compiled.push_back((this->*compile)(written)); });
    return compiled;
  }

  Reference Define(const std::string& id, std::string_view text, const Location& where) {
    // The text goes in at layer 0, whatever layer its entry came from. The reference returned
    // carries the id alone, without the text.
    script_.strings.Add({id, where, std::string(Trim(text))}, 0, output_);
    return {.lsref = id};
  }

  /// The text of a member, under the id "PREFIX.KEY".
  Reference Text(const std::string& prefix, const Node& member) {
    // The subject of an e-mail "hello" gets the id "emails.hello.subject".
    return Define(prefix + '.' + member.key, member.AsText(), member.where);
  }

  /// The cell lists the e-mails of a savegame in this order, newest on top, so their dates must not go back.
  void CheckDateOrder(const std::vector<Entry>& emails) {
    const Entry* latest = nullptr;
    std::optional<int> latestDay;
    for (const Entry& email : emails) {
      const Node* date = email.Find("date");
      const auto day = date ? DayOfYear(date->text) : std::nullopt;
      // An e-mail without a readable day is skipped and does not become the latest, so the next
      // dated one is compared with the last dated one before it.
      if (!day) continue;
      // Only neighbours of one layer are compared. The documents are sorted by layer, so the first
      // dated e-mail of a new layer starts the comparison afresh.
      if (latest && latest->layer == email.layer && *day < *latestDay) {
        output_.Error(date->where, fmt::format("this e-mail is older than '{}' before it, and the cell would show it "
                                               "above that one; move it up, or change a date",
                                               latest->key));
        // The latest stays as it was, so one e-mail out of place does not lower the bar: after 9
        // October (288) and 3 March (65), 5 October (284) is still reported.
        continue;
      }
      latest = &email;
      latestDay = day;
    }
  }

  sorvane::XmlEmailsEmail Email(const Entry& entry) {
    entry.AllowOnly({"subject", "from", "date", "event", "text"});
    const std::string id = "emails." + entry.key;
    const Node* event = entry.Find("event");
    // The event is kept with its place and the scene of its file. An e-mail without one gets the
    // action "0" and leaves nothing here.
    if (event) script_.emailEvents.push_back({event->AsText(), event->where, entry.scene});
    return {.id = entry.key,
            .action = event ? event->text : "0",
            .name = Text(id, entry["subject"]),
            .sender = Text(id, entry["from"]),
            .date = Text(id, entry["date"]),
            .text = Text(id, entry["text"])};
  }

  sorvane::XmlNewsNews Article(const Entry& entry) {
    entry.AllowOnly({"title", "planet", "paper", "author", "date", "text"});
    const std::string id = "news." + entry.key;
    return {.id = entry.key,
            .planet = Text(id, entry["planet"]),
            .title = Text(id, entry["title"]),
            .author = Text(id, entry["author"]),
            .date = Text(id, entry["date"]),
            .newspaper = Text(id, entry["paper"]),
            .text = Text(id, entry["text"])};
  }

  sorvane::XmlCasesCase Case(const Entry& entry) {
    // Before anything that may throw: a case with a mistake is told at that, not as one that is missing.
    CaseSheet& written = script_.cases.emplace_back(CaseSheet{.id = entry.key, .where = entry.where});
    entry.AllowOnly({"name", "number", "cloze", "confirm", "ongoing", "waiting", "closed", "hidden", "options"});
    const std::string id = "cases." + entry.key;
    // A state that the case does not mention gives no status item. The name is turned into a scene
    // and back, so that an unknown one is a mistake at its own place.
    const auto from = [&](std::string_view state) -> std::optional<sorvane::XmlCasesCaseStatusItem> {
      const Node* scene = entry.Find(state);
      if (!scene) return std::nullopt;
      return {{engine::EnumName(Named<StorySceneId>(scene->AsText(), scene->where))}};
    };
    sorvane::XmlCasesCase sheet{
        .id = entry.key,
        .defaultStatusByScene = {from("ongoing"), from("waiting"), from("closed"), from("hidden")},
        .name = Text(id, entry["name"]),
        .caseNumber = Text(id, entry["number"]),
        .cloze = Text(id, entry["cloze"]),
        .confirm = Text(id, entry["confirm"])};
    const Node& options = entry["options"];
    // This id is fixed and its text is not defined here, so only its use is recorded, at the place
    // of the options.
    script_.stringIds.push_back({kUnanswered.lsref, options.where});
    for (const Node& option : options.AsMap()) {
      option.AllowOnly({"name", "answers"});
      // An answer "yes" to the option "who" of the case "theft" ends up with the id
      // "cases.theft.option:who.answer.yes". The answers go both to the XML and to the case sheet,
      // but the unanswered one only to the XML.
      const std::string optionId = id + ".option:" + option.key;
      auto& blank = sheet.options.emplace_back(option.key, Text(optionId, option["name"]));
      auto& answers = written.options.emplace_back(CaseSheet::Option{.id = option.key, .where = option.where}).answers;
      // A sheet that the player has not touched is never right, nor does it show an answer as chosen.
      blank.attributes.push_back(kUnanswered);
      for (const Node& answer : option["answers"].AsMap()) {
        if (answer.key == kUnanswered.id) {
          throw Mistake(answer.where, fmt::format("every line begins as '{}' by itself; leave it out", answer.key));
        }
        blank.attributes.push_back({Text(optionId + ".answer", answer), answer.key});
        answers.push_back({answer.key, answer.where});
      }
      // One attribute means that only the unanswered one added above is there.
      if (blank.attributes.size() == 1) throw Mistake(option.where, "an option needs answers; add some");
    }
    // Set last, so a sheet whose case threw halfway stays in the script without this mark.
    written.isWhole = true;
    return sheet;
  }

  /// The members of a group other than its heading, each "Name | text" or {name, text}.
  template <class Card>
  std::vector<Card> Cards(const Group& group, std::string_view heading, const std::string& prefix) {
    std::vector<Card> cards;
    for (const Node& member : group.members.entries) {
      if (member.key == heading) continue;
      // Each card is tried by itself, so a mistake in one costs that card and not its whole group.
      output_.Try([&] {
        const std::string id = prefix + member.key;
        if (member.IsMap()) {
          member.AllowOnly({"name", "text"});
          cards.push_back({.id = member.key, .name = Text(id, member["name"]), .text = Text(id, member["text"])});
          return;
        }
        // "Comet | A ball of ice" gives two parts. A text with a '|' of its own gives three and is
        // refused, so it has to be written as a map. Both forms lead to the same ids, ending in
        // ".name" and ".text".
        const auto parts = Split(member.text, '|');
        if (parts.size() != 2) throw Mistake(member.where, "write 'Name | text', or {name: ..., text: ...}");
        cards.push_back({.id = member.key,
                         .name = Define(id + ".name", parts[0], member.where),
                         .text = Define(id + ".text", parts[1], member.where)});
      });
    }
    return cards;
  }

  static const Node& Heading(const Group& group, std::string_view key) {
    // The heading may come from any file of the group. Without one the throw leaves out the whole
    // group, and the mistake is told at the place where the group first appeared.
    if (const Node* heading = group.members.Find(key)) return *heading;
    throw Mistake(group.where, fmt::format("no file gives '{}' a '{}'; add it", group.id, key));
  }

  sorvane::XmlGlossaryCategory Category(const Group& group) {
    const std::string id = "glossary.category:" + group.id;
    return {.id = group.id,
            .name = Text(id, Heading(group, "name")),
            .terms = Cards<sorvane::XmlGlossaryTerm>(group, "name", id + ".term:")};
  }

  sorvane::XmlCluesLocation ClueLocation(const Group& group) {
    const Node& place = Heading(group, "place");
    // Unlike the name of a glossary category, the place is not a text but the id of a string. It
    // is recorded as used and passed on as it stands.
    script_.stringIds.push_back({place.AsText(), place.where});
    // The game puts the id of a clue's text together itself, in this form.
    return {.id = group.id,
            .scenesInfoPlace = place.text,
            .clues = Cards<sorvane::XmlCluesLocationClue>(group, "place", "clues.location:" + group.id + ".clue:")};
  }

  Script& script_;
  Output& output_;
  std::map<std::string, Definitions<Entry>> entries_;
  // By section, then in order of first appearance, which is also the order in the XML.
  std::map<std::string, std::vector<Group>> groups_;
};

}  // namespace

void CompileCommunicator(Build& build, Script& script) {
  const auto& order = sorvane::StorySceneIds::ContentStoryScenesInOrder;
  std::vector<Document> documents = ReadDocuments(build, "cell");
  // Layers come first, then the order of the story. A file whose name is not in that order gets -1
  // and so precedes the others of its layer; files that tie keep the order they were read in. The
  // order of the e-mails, and with it the check of their dates, rests on this.
  std::ranges::stable_sort(documents, {}, [&](const Document& document) {
    const auto found = std::ranges::find(order, SceneOf(document));
    return std::pair(document.source->layer, found == order.end() ? -1 : found - order.begin());
  });

  Compiler compiler(script, build.output);
  // What a document gave before its mistake stays gathered, and writing goes on with it.
  for (const Document& document : documents) build.output.Try([&] { compiler.Gather(document); });
  compiler.Write();
}

}  // namespace content
