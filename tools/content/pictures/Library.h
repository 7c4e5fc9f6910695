// The parsed .pic sources: the palette and every picture, by name.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "pictures/Expression.h"

namespace content::pictures {

struct Statement {
  int line = 0;
  std::string command;
  std::string subject;  ///< The picture or variable that some commands name first.
  std::vector<Expression> arguments;
  std::vector<std::pair<std::string, Expression>> options;  ///< key=value
  std::vector<Statement> body;
  std::vector<std::string> rows;  ///< Of a grid.
};

struct Picture {
  std::string file;
  std::string sheet;
  Statement source;  ///< The `pic` or `def` line and its body.
  std::string base;  ///< For `pic name = base`.

  const std::string& Name() const { return source.subject; }
  bool IsSprite() const { return source.command == "pic"; }
};

class Library {
 public:
  /// Reads every .pic file below `folder`. A file with a mistake is left out and its error returned.
  std::vector<PictureError> AddFolder(const std::filesystem::path& folder);
  void Add(const std::string& file, const std::string& sheet, std::string_view text);

  /// Looks in `sheet`, then for "sheet/name", then in the kit. Throws if there is none.
  const Picture& Find(const std::string& name, const std::string& sheet = {}) const;
  /// The kit's picture of that name, if any.
  const Picture* FindInKit(const std::string& name) const;

  /// The declarations of one kind (person, look, mood, pose or clip), in the order written.
  std::vector<const Picture*> Declared(std::string_view kind) const;
  /// The options of a declaration, over those of its bases. A value may use those before it.
  Variables Describe(const std::string& kind, const std::string& name) const;
  Variables Evaluate(const Statement& statement) const;

  Palette palette;
  std::map<std::string, std::vector<const Picture*>> sheets;

 private:
  void AddPicture(Picture picture);
  const Picture* FindDeclared(std::string_view kind, const std::string& name) const;

  std::deque<Picture> pictures;
  std::deque<Picture> declarations;
  std::map<std::string, const Picture*> byName;
};

}  // namespace content::pictures
