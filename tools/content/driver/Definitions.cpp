/*
 * Parses a folder's YAML files in parallel, then gathers their members one document at a time. The
 * gathering keeps the order of the sources, by layer and name, on which the replacing of earlier
 * definitions rests.
 */
#include "driver/Definitions.h"

namespace content {

std::vector<Document> ReadDocuments(Build& build, std::string_view folder) {
  const auto sources = build.Sources(folder, ".yaml");
  std::vector<Node> roots(sources.size());
  std::vector<Output> outputs(sources.size());
  InParallel(sources.size(), [&](std::size_t i) { outputs[i].Try([&] { roots[i] = ParseYaml(*sources[i]); }); });

  std::vector<Document> documents;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    if (outputs[i].problems.empty()) {
      documents.push_back({sources[i], std::move(roots[i])});
    } else {
      // The text is kept for MayHaveDefined, which searches it for names that this file may have
      // defined.
      build.output.failedSources.emplace(sources[i]->name, sources[i]->text);
    }
    build.output.Merge(std::move(outputs[i]));
  }
  return documents;
}

std::vector<Node> ReadDefinitions(Build& build, std::string_view folder) {
  Definitions<Node> definitions;
  for (const Document& document : ReadDocuments(build, folder)) {
    // One Try for each document: a root that is not a map ends that document alone.
    build.output.Try([&] {
      for (const Node& member : document.root.AsMap()) definitions.Add(member, document.source->layer, build.output);
    });
  }
  return std::move(definitions.entries);
}

std::map<std::string, Node, std::less<>> ByKey(std::vector<Node> definitions) {
  std::map<std::string, Node, std::less<>> byKey;
  for (Node& definition : definitions) byKey[std::string(definition.key)] = std::move(definition);
  return byKey;
}

}  // namespace content
