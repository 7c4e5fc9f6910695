// Named things that many source files define between them, so that people can work side by side.
#pragma once

#include <fmt/format.h>

#include "driver/Build.h"
#include "driver/Yaml.h"

namespace content {

/// Entries, each with a `key` and a `where`, in the order of their first definition.
template <class Entry>
class Definitions {
 public:
  /// A second definition is a mistake, unless it is from a later layer: then it replaces the first.
  void Add(Entry entry, int layer, Output& output) {
    const auto [slot, isNew] = slots_.try_emplace(entry.key, Slot{entries.size(), layer});
    if (isNew) {
      entries.push_back(std::move(entry));
    } else if (Entry& first = entries[slot->second.index]; layer > slot->second.layer) {
      first = std::move(entry);
      slot->second.layer = layer;
    } else {
      output.Error(entry.where, fmt::format("'{}' is defined at {} too; rename one", entry.key, first.where.Text()));
    }
  }

  const Entry* Find(std::string_view key) const {
    const auto found = slots_.find(key);
    return found == slots_.end() ? nullptr : &entries[found->second.index];
  }

  std::vector<Entry> entries;

 private:
  struct Slot {
    std::size_t index;
    int layer;
  };

  std::map<std::string, Slot, std::less<>> slots_;
};

struct Document {
  const Source* source;
  Node root;
};

/// The YAML files in and below a folder. One that does not parse is reported and left out.
std::vector<Document> ReadDocuments(Build& build, std::string_view folder);
/// The members of those files, each of which is a map of name to definition.
std::vector<Node> ReadDefinitions(Build& build, std::string_view folder);
std::map<std::string, Node, std::less<>> ByKey(std::vector<Node> definitions);

}  // namespace content
