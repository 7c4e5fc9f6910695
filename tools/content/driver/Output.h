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

/// What a name that failed is of.
enum class Made { Sprite, Sound, File };

/// Files by their name in the bundle.
using Files = std::map<std::string, std::string, std::less<>>;

struct Output {
  Files files;
  std::set<Problem> problems;
  /// What the reader should know beside the problems, such as a rule that was not applied. Shown after them.
  std::vector<std::string> notes;
  /// What sources with a mistake would have made, by kind and name: a sprite "props/bench", a sound "door-close", the
  /// file of a scene "scenes/Harbor.json" that was made only in part. A sprite "props/*" stands for all of a sheet.
  /// A sound and a sprite of one name are two things: one that failed does not hide the other.
  std::map<Made, std::set<std::string, std::less<>>> failed;
  /// The sources that could not be read, by name ("scenes/quarter/geography.yaml"), with their text, which tells what
  /// they may have defined.
  std::map<std::string, std::string, std::less<>> failedSources;
  /// Whether work that Try ran was left off for a mistake, here or at a source that failed.
  bool leftOff = false;

  void Add(std::string name, std::string bytes) { files[std::move(name)] = std::move(bytes); }
  void Error(Location where, std::string message) { problems.insert({std::move(where), std::move(message)}); }
  /// Records what the work throws and answers false, so that one mistake does not hide the next.
  bool Try(const std::function<void()>& work);
  void Fail(Made kind, std::string name) { failed[kind].insert(std::move(name)); }
  /// Whether the name, or for a sprite the sheet or sprite that it is a frame of ("props/doors/hatch.2"), is of one
  /// that failed.
  bool HasFailed(Made kind, std::string_view name) const;
  /// Whether a source of the folder ("strings/") that could not be read may have defined the name: whether the name,
  /// or the last of its dotted parts, is written in its text as a whole id.
  bool MayHaveDefined(std::string_view folder, std::string_view name) const;
  /// Takes over what another has made, found and failed.
  void Merge(Output&& other);
};

/// What the tool says of the output: its mistakes, a line each, those in files whose path holds `only` alone, then the
/// notes and the count, which says how many were not shown.
std::string Report(const Output& output, std::string_view only = {});

}  // namespace content
