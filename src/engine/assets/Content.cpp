/*
 * Serves files by name, first from those added with Put and then from the archives mounted in
 * PhysFS, and keeps the assets that loaders make of them. Load stores its result by loader and
 * name, null included, so a failure is neither retried nor logged again until Mount clears the
 * nulls. ReleaseUnused drops what only this store still holds.
 */
#include "engine/assets/Content.h"

#include <physfs.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Content& Content::Current() { return PerWorld<Content>(); }

Content::Content() {
  if (!PHYSFS_isInit() && !PHYSFS_init(nullptr)) throw std::runtime_error("Cannot set up the archive reader");
}

Content::~Content() {
  assets_.clear();
  // PhysFS keeps one list of mounts for the whole process, so the archives mounted here are taken
  // out again.
  for (const std::string& archive : mounted_) PHYSFS_unmount(archive.c_str());
}

bool Content::Mount(const std::filesystem::path& archive) {
  // The last argument, 0, puts the archive at the front of the search path, so it hides earlier
  // ones.
  if (!PHYSFS_mount(archive.c_str(), nullptr, 0)) return false;
  mounted_.push_back(archive.string());
  // What was missing may be there now.
  for (auto& [loader, loaded] : assets_) std::erase_if(loaded, [](const auto& entry) { return !entry.second; });
  return true;
}

void Content::Put(std::string name, std::string bytes) { files_[std::move(name)] = std::move(bytes); }

bool Content::Exists(std::string_view name) const {
  return files_.contains(name) || PHYSFS_exists(std::string(name).c_str());
}

std::optional<std::string> Content::Read(std::string_view name) const {
  if (const auto found = files_.find(name); found != files_.end()) return found->second;

  const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(PHYSFS_openRead(std::string(name).c_str()),
                                                                   PHYSFS_close);
  const PHYSFS_sint64 length = file ? PHYSFS_fileLength(file.get()) : -1;
  if (length < 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(length), '\0');
  // A short read counts as a failure, so a caller never gets part of a file.
  if (PHYSFS_readBytes(file.get(), bytes.data(), bytes.size()) != length) return std::nullopt;
  return bytes;
}

std::vector<std::string> Content::List(std::string_view folder) const {
  std::set<std::string> names;
  const std::string prefix = fmt::format("{}/", folder);
  for (const auto& [name, bytes] : files_) {
    // Only the first part after the folder counts: for "data", both "data/maps/a" and
    // "data/maps/b" give "maps", which the set keeps once.
    if (name.starts_with(prefix))
      names.insert(name.substr(prefix.size(), name.find('/', prefix.size()) - prefix.size()));
  }
  const std::unique_ptr<char*, decltype(&PHYSFS_freeList)> listed(PHYSFS_enumerateFiles(prefix.c_str()),
                                                                  PHYSFS_freeList);
  for (char** name = listed.get(); name && *name; ++name) names.insert(*name);
  return {names.begin(), names.end()};
}

std::shared_ptr<const void> Content::Load(Loader loader, std::string_view kind, std::string_view name) {
  auto& loaded = assets_[loader];
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

  std::shared_ptr<const void> asset;
  try {
    asset = loader(name);
    if (!asset) Log::Error("There is no {} '{}'", kind, name);
  } catch (const std::exception& error) {
    Log::Error("Cannot load the {} '{}': {}", kind, name, error.what());
  }
  // Looked up anew because the loader may itself call Load; the reference to the map stays valid
  // through such insertions.
  return loaded[std::string(name)] = asset;
}

bool Content::IsLoaded(Loader loader, std::string_view name) const {
  const auto loaded = assets_.find(loader);
  return loaded != assets_.end() && loaded->second.contains(name);
}

void Content::ReleaseUnused() {
  // Releasing one asset may leave those that it held unused.
  for (std::size_t released = 1; released > 0;) {
    released = 0;
    for (auto& [loader, loaded] : assets_) {
      // A count of 1 means that only this map holds the asset. A null has a count of 0 and stays,
      // so its failure remains remembered.
      released += std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
  }
}

}  // namespace engine
