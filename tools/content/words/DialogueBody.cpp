/*
 * Reads a dialogue's lines by their indentation and builds a flat list of nodes from them. Ways
 * out that lead nowhere yet wait in a shared list until the next spoken line takes them all or a
 * jump claims them. Jumps are only noted while reading, since their label may come later, and are
 * resolved once all lines are read. Borrowed choices are copied after that, when their targets are
 * known. A mistake throws and ends the parse of the dialogue.
 */
#include "words/DialogueBody.h"

#include "driver/Text.h"
#include "words/SpokenLine.h"

namespace content {
namespace {

using sorvane::XmlDialogNode;

constexpr std::string_view kEndLabel = "end";
constexpr std::size_t kMostBranches = 3;

bool IsBranch(std::string_view text) { return Matches("[0-9].*", std::string(text)); }

/// Takes "-> label" off the end of the text.
std::string_view TakeJump(std::string_view& text) {
  const auto arrow = text.rfind("->");
  // Only the last arrow counts, and only with exactly one word after it; otherwise the arrow stays
  // part of the text and the answer is empty.
  if (arrow == text.npos || Words(text.substr(arrow + 2)).size() != 1) return {};
  // The new text is cut before the old one is handed back, so "Wait -> out" leaves "Wait" and
  // answers "out".
  return Trim(std::exchange(text, Trim(text.substr(0, arrow))).substr(arrow + 2));
}

// Meant for one run of Parse on a dialogue without nodes, because ids and labels are counted from
// the length of the node list. Labels and jumps are views into the script's text, which must
// outlive the parser.
class BodyParser {
 public:
  BodyParser(std::span<const ScriptLine> lines, const std::string& stringPrefix, Dialogue& dialogue)
      : lines_(lines),
        stringPrefix_(stringPrefix),
        nodes_(dialogue.xml.nodes.list),
        places_(dialogue.places),
        choicePlaces_(dialogue.choicePlaces) {}

  void Parse() {
    // With -1 even lines at indent 0 belong to the outermost block.
    ParseBlock(-1);
    // Whatever is still open ends the dialogue. The empty place tells JumpTo that nobody wrote
    // this jump, so having no open exit is fine here. A label on the last line is refused on the
    // way.
    JumpTo(kEndLabel, {});
    for (const Jump& jump : jumps_) Resolve(jump);
    // Must follow the jumps: the choices are copied with their targets, and a copy made earlier
    // would miss those that a jump fills in.
    for (const auto& [node, label] : borrowers_) BorrowChoices(node, label);
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      if (nodes_[i].gated && nodes_[i].choices.empty())
        throw Mistake(places_[i], "a gate needs branches; add '1.' and '2.'");
    }
  }

 private:
  /// A way out of a node that does not lead anywhere yet.
  struct Exit {
    // Indices rather than pointers, because the node and choice lists still grow and may move
    // their elements.
    std::size_t node;
    // Empty for the way out of the node itself.
    std::optional<std::size_t> choice;
    Location where;
  };
  struct Jump {
    Exit exit;
    std::string_view label;
    Location where;
  };

  /// Reads the lines that are indented further than `outerIndent`. `question` is the line that choices would answer.
  void ParseBlock(int outerIndent, std::optional<std::size_t> question = {}) {
    while (!lines_.empty() && lines_[0].indent > outerIndent) {
      const ScriptLine& line = lines_[0];
      // The remaining lines are shared by all levels. A nested block takes the deeper lines off
      // the front, and its caller goes on with the first one that is not.
      lines_ = lines_.subspan(1);
      if (line.text.starts_with('*') || IsBranch(line.text)) {
        if (!question) throw Mistake(line.where, "a choice must follow the line that it answers; add one, or indent");
        ParseChoice(line, *question);
      } else {
        // Each step replaces the question, so choices belong to the line just before them. After a
        // label or a jump there is none, and a choice is refused.
        question = ParseStep(line.text, line.where);
      }
    }
  }

  /// A label, a jump, or a spoken line. Answers that line's node if choices may follow.
  std::optional<std::size_t> ParseStep(std::string_view text, const Location& where) {
    if (text.starts_with('@')) {
      // The label points to the index that the next node will get. The insertion fails for a label
      // that is already there, which makes a duplicate a mistake.
      if (Words(text).size() != 1 || text.substr(1) == kEndLabel ||
          !labels_.emplace(text.substr(1), nodes_.size()).second) {
        throw Mistake(where, "a label is one word of its own, other than 'end', on a line of its own; rename it");
      }
      openLabel_ = where;
      return std::nullopt;
    }
    const std::string_view label = TakeJump(text);
    if (!text.empty()) AddNode(text, where);
    if (!label.empty()) JumpTo(label, where);
    // No exit is open if the line ended in a jump or borrows its choices, so it cannot take
    // choices of its own.
    return text.empty() || exits_.empty() ? std::nullopt : std::optional(nodes_.size() - 1);
  }

  void AddNode(std::string_view text, const Location& where) {
    SpokenLine line = ParseSpokenLine(text, where);
    line.node.id = std::to_string(nodes_.size() + 1);
    line.node.inhalt.lsref = stringPrefix_ + line.node.id;
    // Every open end leads here, and the list is emptied before this node adds its own.
    for (const Exit& exit : std::exchange(exits_, {})) NextOf(exit) = line.node.id;
    if (line.choicesOf.empty()) {
      exits_.push_back({nodes_.size(), std::nullopt, where});
    } else {
      // A borrowing node gets no exit, as its ways out will be the borrowed choices.
      borrowers_[nodes_.size()] = line.choicesOf;
    }
    // Nodes, places and choice places grow together, so one index fits all three.
    nodes_.push_back(std::move(line.node));
    places_.push_back(where);
    choicePlaces_.emplace_back();
    openLabel_.reset();
  }

  void ParseChoice(const ScriptLine& line, std::size_t question) {
    const std::size_t index = nodes_[question].choices.size();
    sorvane::XmlDialogNodeChoice choice;
    choice.id = std::to_string(index + 1);
    // Under a gate the second branch must begin with "2.", so a wrong order is caught as well as a
    // fourth branch.
    const std::string marker = nodes_[question].gated ? choice.id + '.' : "*";
    if (!line.text.starts_with(marker) || (nodes_[question].gated && index >= kMostBranches)) {
      throw Mistake(line.where, "write choices with '*', and under a [gate] its branches as '1.', '2.', '3.' in order");
    }
    std::string_view rest = Trim(line.text.substr(marker.size()));

    if (!nodes_[question].gated) {
      if (const auto close = rest.find(']'); rest.starts_with("[if ") && close != rest.npos) {
        // In "[if met] Hello" the bracket closes at 7, so four characters from index 3 give "
        // met", trimmed to "met".
        choice.condition = Trim(rest.substr(3, close - 3));
        rest = Trim(rest.substr(close + 1));
      }
      choice.lsref = fmt::format("{}{}.choice-{}", stringPrefix_, nodes_[question].id, choice.id);
      // The jump is cut from a copy, so it is not shown in the choice but stays in the rest. Words
      // with a speaker stay there too and also become a node. Others are dropped from the rest:
      // "Ask again -> top" shows "Ask again" and leaves "-> top".
      std::string_view words = rest;
      TakeJump(words);
      if (StartsWithSpeaker(words)) {
        choice.text = ParseSpokenLine(words, line.where).node.inhalt.text;
      } else {
        choice.text = PlainText(words, line.where);
        rest = Trim(rest.substr(words.size()));
      }
    }
    nodes_[question].choices.push_back(std::move(choice));
    choicePlaces_[question].push_back(line.where);

    // The ends of the earlier choices wait for the first line after the last choice.
    std::vector<Exit> gathered = std::exchange(exits_, {{question, index, line.where}});
    // Before the first choice, the only open exit is that of the question itself, which the
    // choices replace.
    if (index == 0) gathered.clear();
    // The rest of the line is read first, so deeper choices can answer it. An empty rest adds
    // nothing, and the choice leads to the first line of its block.
    ParseBlock(line.indent, ParseStep(rest, line.where));
    // Otherwise a label at the end of this choice would fall on a line of the next one.
    RequireNoOpenLabel();
    exits_.insert(exits_.end(), gathered.begin(), gathered.end());
  }

  void JumpTo(std::string_view label, const Location& where) {
    RequireNoOpenLabel();
    // This happens at the start of a dialogue, after another jump, or after a line that borrows
    // its choices.
    if (exits_.empty() && where.line > 0) throw Mistake(where, "nothing leads to this jump; put it after a line");
    for (Exit& exit : std::exchange(exits_, {})) jumps_.push_back({std::move(exit), label, where});
  }

  void Resolve(const Jump& jump) {
    if (jump.label != kEndLabel) {
      NextOf(jump.exit) = nodes_[Labelled(jump.label, jump.where)].id;
    } else if (jump.exit.choice) {
      // Told at the choice, not at the jump, which may stand further down.
      throw Mistake(jump.exit.where, "a choice cannot end the dialogue; give it a line");
    } else {
      NextOf(jump.exit) = XmlDialogNode::kEnd;
    }
  }

  void BorrowChoices(std::size_t node, const std::string& label) {
    const XmlDialogNode& lender = nodes_[Labelled(label, places_[node])];
    if (lender.choices.empty())
      throw Mistake(places_[node], fmt::format("the line @{} has no choices of its own", label));
    nodes_[node].choices = lender.choices;
    nodes_[node].gated = lender.gated;
    choicePlaces_[node] = choicePlaces_[Labelled(label, places_[node])];
  }

  std::size_t Labelled(std::string_view label, const Location& asked) const {
    // The index lies within the nodes, because Parse refuses a label without a line after it
    // before it looks any up.
    if (labels_.contains(label)) return labels_.at(label);
    std::vector<std::string_view> known{kEndLabel};
    for (const auto& entry : labels_) known.push_back(entry.first);
    throw Mistake(asked, fmt::format("there is no label '{}'; {}", label, Suggest(label, known)));
  }

  void RequireNoOpenLabel() const {
    if (openLabel_) throw Mistake(*openLabel_, "a label must be followed by a spoken line; move it");
  }

  std::string& NextOf(const Exit& exit) {
    return exit.choice ? nodes_[exit.node].choices[*exit.choice].next : nodes_[exit.node].next;
  }

  std::span<const ScriptLine> lines_;
  const std::string& stringPrefix_;
  std::vector<XmlDialogNode>& nodes_;
  std::vector<Location>& places_;
  std::vector<std::vector<Location>>& choicePlaces_;

  /// Those that lead to the next spoken line.
  std::vector<Exit> exits_;
  std::vector<Jump> jumps_;
  std::map<std::string_view, std::size_t> labels_;
  std::optional<Location> openLabel_;
  /// The nodes with `[choices label]`.
  std::map<std::size_t, std::string> borrowers_;
};

}  // namespace

void ParseDialogueBody(std::span<const ScriptLine> lines, const std::string& stringPrefix, Dialogue& dialogue) {
  if (lines.empty()) throw Mistake(dialogue.where, "this dialogue has no line; write one");
  BodyParser(lines, stringPrefix, dialogue).Parse();
}

}  // namespace content
