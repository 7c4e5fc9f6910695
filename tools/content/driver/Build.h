// One run of the tool, as its stages see it: sources in, bundle files and mistakes out.
//
// A stage is a function `void CompileThings(Build&)` listed in Stages.cpp. It reads what its jobs share, and queues
// them; the jobs of all stages then run side by side:
//
//   for (const Source* source : build.Sources("pictures", ".pic")) {
//     build.Job(CacheKey("pictures").Add(*source), [source](Output& out) { out.Add(NameOf(*source), Draw(*source)); });
//   }
#pragma once

#include "driver/Cache.h"

namespace content {

class Build {
 public:
  using Work = std::function<void(Output&)>;

  explicit Build(std::vector<Source> sources, std::filesystem::path cacheFolder = {})
      : sources_(std::move(sources)), cache_(std::move(cacheFolder)) {}

  /// The sources in and below a folder whose names end in the suffix, by layer and name. They outlive all jobs.
  std::vector<const Source*> Sources(std::string_view folder, std::string_view suffix = {}) const;
  const Source* Find(std::string_view name) const;

  /// Queues work for any thread. It runs after the stage has returned, so it captures by value. It may throw.
  void Job(Work work) { jobs_.push_back({std::nullopt, std::move(work)}); }
  /// The same, but skipped when a job with this key has succeeded before: the key must hold all that the work reads.
  void Job(CacheKey key, Work work) { jobs_.push_back({std::move(key), std::move(work)}); }
  /// Runs the queued jobs and gathers what they made, in the order in which they were queued.
  void RunJobs();

  /// A stage may also write here directly.
  Output output;

 private:
  struct Queued {
    std::optional<CacheKey> key;
    Work work;
  };

  void Run(const Queued& job, Output& out) const;

  std::vector<Source> sources_;
  Cache cache_;
  std::vector<Queued> jobs_;
};

/// Calls `work` with every index below `count`, on all cores. The work must not throw.
void InParallel(std::size_t count, const std::function<void(std::size_t index)>& work);

}  // namespace content
