/*
 * Looks up sources and runs the queued jobs side by side. Each job fills an Output of its own, so
 * the threads need no lock around the results. Those are merged on the calling thread once all the
 * work is done.
 */
#include "driver/Build.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

namespace content {

std::vector<const Source*> Build::Sources(std::string_view folder, std::string_view suffix) const {
  const std::string prefix = std::string(folder) + '/';
  std::vector<const Source*> found;
  for (const Source& source : sources_) {
    if (source.name.starts_with(prefix) && source.name.ends_with(suffix)) found.push_back(&source);
  }
  return found;
}

const Source* Build::Find(std::string_view name) const {
  const auto found = std::ranges::find(sources_, name, &Source::name);
  return found == sources_.end() ? nullptr : &*found;
}

void Build::RunJobs() {
  const std::vector<Queued> jobs = std::exchange(jobs_, {});
  std::vector<Output> results(jobs.size());
  InParallel(jobs.size(), [&](std::size_t i) { results[i].Try([&] { Run(jobs[i], results[i]); }); });
  for (Output& result : results) output.Merge(std::move(result));
}

void Build::Run(const Queued& job, Output& out) const {
  if (auto kept = job.key ? cache_.Find(*job.key) : std::nullopt) {
    out.files = std::move(*kept);
    return;
  }
  job.work(out);
  // The cache keeps files alone, so storing a job with problems would silence its mistakes in the
  // next run.
  if (job.key && out.problems.empty()) cache_.Store(*job.key, out.files);
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  const auto drain = [&] {
    for (std::size_t index; (index = next++) < count;) work(index);
  };
  std::vector<std::jthread> helpers;
  // The caller drains too: 3 jobs on 8 cores start 2 helpers. If the core count is unknown (0),
  // the caller does everything. The helpers join when the vector is destroyed, before the captured
  // locals go.
  while (helpers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
    helpers.emplace_back(drain);
  }
  drain();
}

}  // namespace content
