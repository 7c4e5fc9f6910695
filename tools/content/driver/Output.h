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

/// Files by their name in the bundle.
using Files = std::map<std::string, std::string, std::less<>>;

struct Output {
  Files files;
  std::set<Problem> problems;
  /// What the reader should know beside the problems, such as a rule that was not applied. Shown after them.
  std::vector<std::string> notes;

  void Add(std::string name, std::string bytes) { files[std::move(name)] = std::move(bytes); }
  void Error(Location where, std::string message) { problems.insert({std::move(where), std::move(message)}); }
  /// Records what the work throws and answers false, so that one mistake does not hide the next.
  bool Try(const std::function<void()>& work);
};

}  // namespace content
