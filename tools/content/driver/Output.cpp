/*
 * Collects what jobs make and turns thrown mistakes into entries that can be reported together.
 * Failures are remembered by name and by source text, so that a later lookup can tell a
 * consequence of a known mistake from a new one. Merge joins the outputs of separate jobs, and
 * Report prints the result.
 */
#include "driver/Output.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace content {

bool Output::Try(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const Mistake& mistake) {
    Error(mistake.where, mistake.what());
  } catch (const SourceFailed&) {
  } catch (const std::exception& error) {
    Error({"sorvane-content"}, error.what());
  }
  // Reached after SourceFailed too, which adds no problem: this flag and the false answer are then
  // the only signs that work was cut short.
  leftOff = true;
  return false;
}

bool Output::HasFailed(Made kind, std::string_view name) const {
  const auto ofKind = failed.find(kind);
  if (ofKind == failed.end()) return false;
  const auto& names = ofKind->second;
  if (names.contains(name)) return true;
  if (kind != Made::Sprite) return false;
  const auto slash = name.rfind('/');
  const auto dot = name.rfind('.');
  // A frame counts as failed with its sprite: "props/doors/hatch.2" is looked up as
  // "props/doors/hatch". A dot before the last slash belongs to a folder and is not cut at.
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash) &&
      names.contains(name.substr(0, dot))) {
    return true;
  }
  for (auto end = name.find('/'); end != std::string_view::npos; end = name.find('/', end + 1)) {
    if (names.contains(std::string(name.substr(0, end)) + "/*")) return true;
  }
  return false;
}

bool Output::MayHaveDefined(std::string_view folder, std::string_view name) const {
  // Maps nest, so "ui.mm.play" may be written as "play" within "ui: {mm: ...}".
  const std::string_view last = name.substr(name.rfind('.') + 1);
  // Only as a whole id: "sign" is not written in "design" or "sign-post".
  const auto isOfId = [](char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '-';
  };
  const auto writes = [&](std::string_view text) {
    // A name that ends in a dot leaves nothing to look for, and an empty text would be found
    // everywhere.
    if (last.empty()) return false;
    // A rejected hit does not end the search: in "design: sign" the hit at 2 follows a letter, but
    // the one at 8 stands alone.
    for (auto at = text.find(last); at != std::string_view::npos; at = text.find(last, at + 1)) {
      const std::size_t end = at + last.size();
      if ((at == 0 || !isOfId(text[at - 1])) && (end == text.size() || !isOfId(text[end]))) return true;
    }
    return false;
  };
  return std::ranges::any_of(
      failedSources, [&](const auto& source) { return source.first.starts_with(folder) && writes(source.second); });
}

// Problems are a set, so the same mistake found by two jobs is kept once. For files of one name,
// the output merged last wins.
void Output::Merge(Output&& other) {
  for (auto& [name, bytes] : other.files) Add(name, std::move(bytes));
  problems.merge(other.problems);
  for (auto& [kind, names] : other.failed) failed[kind].merge(names);
  failedSources.merge(other.failedSources);
  std::ranges::move(other.notes, std::back_inserter(notes));
}

std::string Report(const Output& output, std::string_view only) {
  std::string report;
  std::size_t hidden = 0;
  for (const auto& [where, message] : output.problems) {
    if (where.file.find(only) == std::string::npos) {
      ++hidden;
    } else {
      report += fmt::format("{}: {}\n", where.Text(), message);
    }
  }
  for (const std::string& note : output.notes) report += fmt::format("sorvane-content: {}\n", note);
  if (hidden > 0) {
    report += fmt::format(
        "sorvane-content: --only {:?} leaves out {} of the mistakes, in other files; check without it "
        "to see them\n",
        only, hidden);
  }
  // Counts the hidden mistakes too: with 5 found and 2 left out by the filter, it still says 5.
  if (!output.problems.empty()) report += fmt::format("Mistakes in the content: {}\n", output.problems.size());
  return report;
}

}  // namespace content
