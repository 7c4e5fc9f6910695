// What a stage or a job makes: files for the bundle, and the mistakes it found.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "driver/Source.h"

namespace content {

struct Problem {
  Location where;
  std::string message;

  auto operator<=>(const Problem&) const = default;
};

/// Thrown where something is used whose source has a mistake. That mistake is reported at the source, so the use is
/// left out and nothing more is said: it would send the writer to mend what is not broken.
struct SourceFailed : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Files by their name in the bundle.
using Files = std::map<std::string, std::string, std::less<>>;

struct Output {
  Files files;
  std::set<Problem> problems;
  /// What the reader should know beside the problems, such as a rule that was not applied. Shown after them.
  std::vector<std::string> notes;
  /// What sources with a mistake would have made, by name: a sprite "props/bench", a sound "door-close", a source
  /// "scenes/quarter/geography.yaml", the file of a scene "scenes/Harbor.json" that was made only in part. A name
  /// "props/*" stands for all of a sheet.
  std::set<std::string, std::less<>> failed;
  /// Whether work that Try ran was left off for a mistake, here or at a source that failed.
  bool leftOff = false;

  void Add(std::string name, std::string bytes) { files[std::move(name)] = std::move(bytes); }
  void Error(Location where, std::string message) { problems.insert({std::move(where), std::move(message)}); }
  /// Records what the work throws and answers false, so that one mistake does not hide the next.
  bool Try(const std::function<void()>& work);
  /// Whether the name, or the sheet or sprite that it is a frame of ("props/doors/hatch.2"), is of one that failed.
  bool HasFailed(std::string_view name) const;
  /// Takes over what another has made, found and failed.
  void Merge(Output&& other);
};

/// What the tool says of the output: its mistakes, a line each, those in files whose path holds `only` alone, then the
/// notes and the count, which says how many were not shown.
std::string Report(const Output& output, std::string_view only = {});

}  // namespace content
