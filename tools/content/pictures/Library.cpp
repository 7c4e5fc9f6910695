/*
 * Reads picture files into statements and keeps the ramps, pictures and declarations found there
 * for lookup by name. A file's text is cut into indented lines, each line into words, and the
 * words into statements whose values are parsed expressions. Add sorts the finished statements by
 * command only after the whole file has parsed, so a syntax error adds nothing from that file.
 * Describe later evaluates a declaration together with its bases, and Find resolves the names of
 * pictures.
 */
#include "pictures/Library.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace content::pictures {
namespace {

const std::set<std::string> kDeclarations = {"person", "look", "mood", "pose", "clip"};

struct Line {
  int number;
  size_t indent;
  std::string text;
};

/// Splits at spaces outside quotes, up to a comment. A semicolon is a word of its own.
std::vector<std::string> Words(std::string_view text) {
  // The last word is the one being built. Quotes stay in their words, and a '#' inside a word is
  // kept, as is "#=", which sets the grid key '#'. So `put a;put b # x` gives put, a, ;, put, b.
  std::vector<std::string> words(1);
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char letter = text[i];
    if (letter == '"') quoted = !quoted;
    if (!quoted && letter == '#' && words.back().empty() && !text.substr(i).starts_with("#=")) break;
    if (quoted || (letter != ' ' && letter != ';')) {
      words.back() += letter;
      continue;
    }
    if (letter == ';') words.emplace_back(";");
    words.emplace_back();
  }
  std::erase(words, "");
  return words;
}

class Parser {
 public:
  Parser(std::string file, std::string_view text) : file(std::move(file)) {
    std::istringstream stream{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
      ++number;
      // On a blank line the search fails and npos + 1 wraps to 0, which erases it all. Such lines
      // are dropped but still counted, so line numbers in errors hold.
      line.erase(line.find_last_not_of(" \r") + 1);
      if (const size_t indent = line.find_first_not_of(' '); indent != std::string::npos)
        lines.push_back({number, indent, line.substr(indent)});
    }
  }

  /// The statements from here on that are indented by `indent` or more.
  std::vector<Statement> Block(size_t indent) {
    std::vector<Statement> block;
    // A line starting with "# " never ends a block, however little it is indented, since it yields
    // no statement.
    while (next < lines.size() && (lines[next].indent >= indent || lines[next].text.starts_with("# "))) {
      const Line& line = lines[next++];
      try {
        Read(Words(line.text), line, block);
      } catch (const PictureError& error) {
        throw error.At(file, line.number);
      }
    }
    return block;
  }

 private:
  void Read(std::span<const std::string> words, const Line& line, std::vector<Statement>& block) {
    static const std::set<std::string> kWithBody = {"pic", "def", "for", "if", "else", "layer", "clip"};
    if (words.empty()) return;
    const auto end = std::ranges::find(words, ";");
    const std::span rest(end == words.end() ? end : end + 1, words.end());
    // This reference into `block` holds only until the block grows. The branches below add to the
    // statement's own body or rows, or do not use it after reading on into `block`.
    Statement& statement = block.emplace_back(Simple({words.begin(), end}, line.number));
    if (kWithBody.contains(statement.command)) {
      // The rest of the line and the deeper lines below both form the body: in `for i ; put a ;
      // put b` both puts belong to the loop. After a command without a body they would be its
      // neighbours.
      Read(rest, line, statement.body);
      std::ranges::move(Block(line.indent + 1), std::back_inserter(statement.body));
    } else if (statement.command == "grid") {
      while (next < lines.size() && lines[next].indent > line.indent) statement.rows.push_back(lines[next++].text);
    } else {
      Read(rest, line, block);
    }
  }

  static Statement Simple(std::span<const std::string> words, int line) {
    static const std::set<std::string> kWithSubject = {"pic", "def", "for", "put", "stand", "ramp"};
    if (words.empty()) throw PictureError("a command is missing before the semicolon");
    Statement statement;
    statement.line = line;
    statement.command = words[0];
    words = words.subspan(1);
    if (kWithSubject.contains(statement.command) || kDeclarations.contains(statement.command)) {
      if (words.empty()) throw PictureError(fmt::format("'{}' needs a name", statement.command));
      statement.subject = words[0];
      words = words.subspan(1);
    }
    if (statement.command == "ramp") {
      statement.rows.assign(words.begin(), words.end());
      return statement;
    }
    // The "=" must stand alone between spaces. `pose run = walk` leaves "walk" in `rows`, where
    // Add picks it up as the base.
    if (words.size() >= 2 && words[0] == "=") {
      statement.rows = {words[1]};
      words = words.subspan(2);
    }
    for (const std::string& word : words) {
      // A grid's keys may be any one character; other keys are names.
      const size_t equals =
          statement.command == "grid" && word.size() > 2 && word[1] == '='
              ? 1
              : word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_");
      // `size=2` is an option, while `n==2` is an argument, as is `"a=b"`, whose first character
      // outside the key letters is the quote. Reading one past the end of a word yields a zero
      // character, so a closing '=' is in range.
      if (equals != std::string::npos && word[equals] == '=' && word[equals + 1] != '=') {
        const std::string key = word.substr(0, equals), value = word.substr(equals + 1);
        // Lists are quoted so that they parse as text: `at=3,4` is read as `"3,4"`. A call such as
        // `f(1,2)` holds other characters and stays an expression.
        const bool isList =
            key == "pivot" || key == "slice" ||
            (value.find(',') != std::string::npos && value.find_first_not_of("0123456789.,-") == std::string::npos);
        statement.options.emplace_back(key, ParseExpression(isList ? '"' + value + '"' : value));
      } else {
        statement.arguments.push_back(ParseExpression(word));
      }
    }
    return statement;
  }

  std::string file;
  std::vector<Line> lines;
  size_t next = 0;
};

std::array<Rgba, kRampSteps> ReadRamp(const Statement& ramp, const std::string& file) {
  const auto isColour = [](const std::string& word) {
    return word.size() == 6 && word.find_first_not_of("0123456789abcdef") == std::string::npos;
  };
  // Must come before the conversion: the count keeps the transform within the array, and the
  // digits keep stoul from throwing.
  if (ramp.rows.size() != kRampSteps || !std::ranges::all_of(ramp.rows, isColour))
    throw PictureError("a ramp is six colours such as 1f2745, darkest first", file, ramp.line);
  std::array<Rgba, kRampSteps> steps;
  std::ranges::transform(ramp.rows, steps.begin(), [](const std::string& word) {
    // Each cast keeps the lowest byte: 1f2745 gives 31, 39 and 69.
    const auto rgb = std::stoul(word, nullptr, 16);
    return Rgba{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255};
  });
  return steps;
}

}  // namespace

std::vector<PictureError> Library::AddFolder(const std::filesystem::path& folder) {
  // The set sorts the paths, so the order of loading, and with it which of two clashing names is
  // reported, does not hang on the file system.
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.path().extension() == ".pic") files.insert(entry.path());
  std::vector<PictureError> errors;
  for (const auto& file : files) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    try {
      // The sheet is the path within the folder without its extension, such as "people/parts" for
      // people/parts.pic. A failing file ends at its first error, and the others are still read.
      Add(file.string(), file.lexically_relative(folder).replace_extension().generic_string(), text.str());
    } catch (const PictureError& error) {
      errors.push_back(error);
    }
  }
  return errors;
}

void Library::Add(const std::string& file, const std::string& sheet, std::string_view text) {
  for (Statement& statement : Parser(file, text).Block(0)) {
    // Copied out first, because the statement is moved away below.
    std::string base = statement.rows.empty() ? "" : statement.rows.front();
    if (statement.command == "ramp") {
      palette.Add(statement.subject, ReadRamp(statement, file));
    } else if (statement.command == "pic" || statement.command == "def") {
      AddPicture({file, sheet, std::move(statement), std::move(base)});
    } else if (kDeclarations.contains(statement.command)) {
      // Names need only differ within a kind, so a person and a look may share one.
      if (FindDeclared(statement.command, statement.subject))
        throw PictureError(fmt::format("there is a {} '{}' already", statement.command, statement.subject), file,
                           statement.line);
      declarations.push_back({file, sheet, std::move(statement), std::move(base)});
    } else {
      throw PictureError(fmt::format("'{}' must be indented under a pic or def", statement.command), file,
                         statement.line);
    }
  }
}

void Library::AddPicture(Picture picture) {
  // The indexes below keep pointers to this element, so the container must not move its elements
  // when it grows.
  const Picture& added = pictures.emplace_back(std::move(picture));
  std::vector names{added.sheet + "/" + added.Name()};
  // A picture "plank" of the sheet "kit/wood" is found as "kit/wood/plank" and as "plank", so bare
  // names must be unique across the whole kit.
  if (added.sheet.starts_with("kit/")) names.push_back(added.Name());
  for (const std::string& name : names) {
    if (const auto [other, isNew] = byName.emplace(name, &added); !isNew)
      throw PictureError(fmt::format("'{}' is already drawn at {}:{}; rename one", name, other->second->file,
                                     other->second->source.line),
                         added.file, added.source.line);
  }
  sheets[added.sheet].push_back(&added);
}

std::vector<const Picture*> Library::Declared(std::string_view kind) const {
  std::vector<const Picture*> found;
  for (const Picture& declaration : declarations)
    if (declaration.source.command == kind) found.push_back(&declaration);
  return found;
}

const Picture* Library::FindDeclared(std::string_view kind, const std::string& name) const {
  const auto found = std::ranges::find_if(declarations, [&](const Picture& declaration) {
    return declaration.Name() == name && declaration.source.command == kind;
  });
  return found == declarations.end() ? nullptr : &*found;
}

Variables Library::Describe(const std::string& kind, const std::string& name) const {
  std::vector<const Picture*> chain;
  // Walks from the named declaration to its last base, which has an empty `base`. Meeting one
  // twice means the bases form a circle, which throws instead of looping forever.
  for (std::string next = name; !next.empty(); next = chain.back()->base) {
    const Picture* found = FindDeclared(kind, next);
    // Lets a person build on a look. The kind stays "person" along the chain, so a person of that
    // name is preferred at each step.
    if (!found && kind == "person") found = FindDeclared("look", next);
    if (!found || std::ranges::count(chain, found))
      throw PictureError(fmt::format("there is no {} '{}' to draw on", kind, next));
    chain.push_back(found);
  }
  // Written values are settled before the bases' defaults, so that a default such as `sleeves=coat` follows them.
  Scope scope{palette, {}};
  for (const Picture* declaration : chain) {
    try {
      // The nearest declaration wins, and within one the first of two equal keys. A value sees
      // only the keys settled before it, so the order of options matters.
      for (const auto& [key, value] : declaration->source.options)
        if (!scope.variables.contains(key)) scope.variables.emplace(key, value(scope));
    } catch (const PictureError& error) {
      throw error.At(declaration->file, declaration->source.line);
    }
  }
  return scope.variables;
}

Variables Library::Evaluate(const Statement& statement) const {
  Scope scope{palette, {}};
  // Here the last of two equal keys wins, unlike in Describe.
  for (const auto& [key, value] : statement.options) scope.variables.insert_or_assign(key, value(scope));
  return scope.variables;
}

// The caller's own sheet comes first, so a picture there hides one of the kit with the same bare
// name. A name written as sheet/name is found by the second key.
const Picture& Library::Find(const std::string& name, const std::string& sheet) const {
  for (const std::string& key : {sheet + "/" + name, name})
    if (const auto found = byName.find(key); found != byName.end()) return *found->second;
  throw PictureError(fmt::format("there is no picture '{}' in this file or the kit; write others as sheet/name", name));
}

const Picture* Library::FindInKit(const std::string& name) const {
  // Only the kit's pictures are kept under their bare names.
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second;
}

}  // namespace content::pictures
