/*
 * Loads templates and scenes by name and keeps a record of each, so that it can be released later.
 * Object loads run on the helper: a copy is made from a held template, gets a NotifyOnDestroy, and
 * its destruction leads back to Remove, which lets the template go with the last copy. Scene loads
 * run in the caller's routine and pass through size, download, load and activation in that order.
 * Results reach the caller through callbacks, which may be empty.
 */
#include "utility/ContentAssetHelper.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/Format.h"

namespace sorvane {
namespace {

constexpr float kPollSeconds = 1;

// T is deduced from the listener alone, so that a plain 1 becomes a float and "0" a string.
template <class T>
void Tell(const std::function<void(T)>& listener, std::type_identity_t<T> value) {
  if (listener) listener(std::move(value));
}

}  // namespace

Routine ContentAssetHelper::LoadObject(std::string assetReference, Placement placement, Result<Ref<Object>> result,
                                       bool instantiateAsync) {
  const auto helper = Instance();
  co_await AwaitableRoutine::Start(helper,
                                   helper->LoadAndInstantiate(assetReference, placement, result, instantiateAsync));
}

// A template already held skips the first wait and the check. A missing one ends the routine
// without a call to `result`.
Routine ContentAssetHelper::LoadAndInstantiate(std::string assetReference, Placement placement,
                                               Result<Ref<Object>> result, bool instantiateAsync) {
  // The parent may be destroyed while this waits.
  const Ref<Object> parent = placement.parent;
  if (!_asyncOperationObjectHandles.contains(assetReference)) {
    Log::Info("LoadAndInstantiate else");
    co_await NextFrame();
    if (!Template::Exists(assetReference)) co_return Log::Error("LoadAndInstantiateAsync failed");
  }
  if (instantiateAsync) co_await NextFrame();
  // Read again through the reference, as the plain pointer in `placement` may have gone stale
  // during the waits.
  placement.parent = parent.Get();
  InstantiateObject(assetReference, placement, result);
}

void ContentAssetHelper::InstantiateObject(const std::string& assetReference, const Placement& placement,
                                           const Result<Ref<Object>>& result) {
  // Loads the template only if the name is new; otherwise the held one is used.
  const auto& loadedObject = _asyncOperationObjectHandles.try_emplace(assetReference, assetReference).first->second;
  const Ref<Object> made = Instantiate(loadedObject, placement);
  if (!made) return Log::Error("InstantiateObject async failed");
  if (!_loadedObjects.contains(assetReference)) Log::Info("loaded new");
  _loadedObjects[assetReference].push_back(made);

  const auto notifier = made->Add<NotifyOnDestroy>();
  notifier->AssetReference = assetReference;
  notifier->Destroyed.Subscribe(this, &ContentAssetHelper::Remove);
  // Told last, when the copy is already recorded and its destruction will be noticed.
  Tell(result, made);
}

void ContentAssetHelper::Remove(const std::string& assetReference, NotifyOnDestroy& obj) {
  auto& copies = _loadedObjects[assetReference];
  std::erase(copies, &obj.object);
  // With two copies, the first destruction leaves one and keeps the template; the second empties
  // the list and drops the handle.
  if (!copies.empty()) return;
  Log::Info("Removed all {}", assetReference);
  _asyncOperationObjectHandles.erase(assetReference);
}

Routine ContentAssetHelper::LoadSceneAsync(std::string assetReference, SceneMode sceneMode, bool makeActiveScene,
                                           Result<bool> OnSuccess, Result<float> percentage,
                                           Result<std::string> totalDownloadSize) {
  if (Instance()->_asyncSceneOperationHandles.contains(assetReference)) co_return;

  const auto size = Catalogue::Current().GetDownloadSize();
  while (!size->isDone) {
    Tell(totalDownloadSize, "0");
    co_await Seconds(kPollSeconds);
  }
  // In millions: a size of 2500000 is formatted from 2.5.
  Tell(totalDownloadSize, FormatValue(static_cast<double>(size->size) / 1e6, "N2"));

  const auto download = Catalogue::Current().Download();
  while (!download->isDone) {
    Tell(percentage, download->progress);
    co_await Seconds(kPollSeconds);
  }
  // Ends before the name is recorded, so the scene can be asked for again.
  if (download->failed || !Content::Current().Exists(Scenes::FileOf(assetReference))) {
    Log::Error("Cannot load the scene {}", assetReference);
    co_return Tell(OnSuccess, false);
  }

  const auto load = Scenes::Current().Load(assetReference, sceneMode);
  // `makeActiveScene` decides only whether the scene may activate during the pause below; after
  // it, activation is allowed either way.
  load->allowActivation = makeActiveScene;
  Tell(percentage, 1);
  co_await Seconds(kPollSeconds);
  Instance()->_asyncSceneOperationHandles.insert(assetReference);
  load->allowActivation = true;
  while (!load->isDone) co_await NextFrame();
  Tell(OnSuccess, !load->failed);
}

void ContentAssetHelper::UnloadScene(const std::string& assetReference) {
  // A scene that was not recorded here is left alone.
  if (Instance()->_asyncSceneOperationHandles.erase(assetReference)) Scenes::Current().Unload(assetReference);
}

void ContentAssetHelper::UnloadAllScene() {
  // The set is emptied first, so the loop walks a private copy that nothing called from it can
  // change.
  for (const auto& assetReference : std::exchange(Instance()->_asyncSceneOperationHandles, {})) {
    Scenes::Current().Unload(assetReference);
    Log::Info("remove scene assetReference {}", assetReference);
  }
}

void ContentAssetHelper::UnloadAllAssets() {
  // The old map dies with the loop and drops its assets, so ReleaseUnused no longer finds them
  // held by it. Templates of living copies are kept in another map.
  for (const auto& [key, handle] : std::exchange(Instance()->_asyncOperationHandles, {})) {
    Log::Info("remove assetReference {}", key);
  }
  Content::Current().ReleaseUnused();
}

void ContentIcon::Describe(Type<ContentIcon>& type) { type.Method("Disappear", &ContentIcon::Disappear); }

void ContentIcon::Disappear() { Get<Animator>()->SetBool("disappear", true); }

}  // namespace sorvane
