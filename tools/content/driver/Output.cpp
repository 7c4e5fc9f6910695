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
  leftOff = true;
  return false;
}

bool Output::HasFailed(std::string_view name) const {
  if (failed.empty()) return false;
  if (failed.contains(name)) return true;
  const auto slash = name.rfind('/');
  const auto dot = name.rfind('.');
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash) &&
      failed.contains(name.substr(0, dot))) {
    return true;
  }
  for (auto end = name.find('/'); end != std::string_view::npos; end = name.find('/', end + 1)) {
    if (failed.contains(std::string(name.substr(0, end)) + "/*")) return true;
  }
  return false;
}

void Output::Merge(Output&& other) {
  for (auto& [name, bytes] : other.files) Add(name, std::move(bytes));
  problems.merge(other.problems);
  failed.merge(other.failed);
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
  if (!output.problems.empty()) report += fmt::format("Mistakes in the content: {}\n", output.problems.size());
  return report;
}

}  // namespace content
