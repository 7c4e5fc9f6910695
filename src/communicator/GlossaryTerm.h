// The glossary terms that the code names, one table for the game and the content check.
#pragma once

#include <string_view>

namespace sorvane {

struct GlossaryTermEntry {
  std::string_view path;
  /// Its line in the table's file.
  int line = 0;

  constexpr std::string_view Category() const { return path.substr(0, path.find('/')); }
  constexpr std::string_view Id() const { return path.substr(path.find('/') + 1); }
};

inline constexpr std::string_view kGlossaryTermsFile = "src/communicator/GlossaryTerms.inc";

inline constexpr GlossaryTermEntry kGlossaryTerms[] = {
#define SORVANE_GLOSSARY_TERM(path) {path, __LINE__},
#include "communicator/GlossaryTerms.inc"
#undef SORVANE_GLOSSARY_TERM
};

/// Not defined: a term that the table lacks calls it, and the build stops there.
void AddTheTermToGlossaryTermsInc();

/// A term as a director names it, "people/diaz". A name that src/communicator/GlossaryTerms.inc does not list does
/// not compile.
class GlossaryTerm {
 public:
  consteval GlossaryTerm(const char* path) : entry_(Find(path)) {}  // NOLINT(google-explicit-constructor)

  std::string_view Category() const { return entry_.Category(); }
  std::string_view Id() const { return entry_.Id(); }

 private:
  static consteval GlossaryTermEntry Find(std::string_view path) {
    for (const GlossaryTermEntry& entry : kGlossaryTerms) {
      if (entry.path == path) return entry;
    }
    AddTheTermToGlossaryTermsInc();
    return {};
  }

  GlossaryTermEntry entry_;
};

}  // namespace sorvane
