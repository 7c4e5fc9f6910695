// The gateway to downloaded content: it loads assets, templates and scenes by name, and holds on to each for as long
// as it is needed. The static operations use the instance created last.
#pragma once

#include <any>
#include "engine/assets/Scenes.h"
#include "utility/AwaitableRoutine.h"
#include "utility/Singletons.h"

namespace sorvane {

/// Reports the destruction of an object that the helper made.
class NotifyOnDestroy : public Component {
 public:
  Event<const std::string&, NotifyOnDestroy&> Destroyed;
  std::string AssetReference;

 private:
  void OnDestroyed() override { Destroyed(AssetReference, *this); }
};

class ContentAssetHelper : public Singleton<ContentAssetHelper> {
 public:
  template <class T>
  using Result = std::function<void(T)>;

  /// `result` gets null if there is no such asset. Unless released at once, it stays loaded until UnloadAllAssets.
  template <class T>
  static Routine LoadAssetAsync(std::string objectToLoad, Result<const T*> result, Result<float> percentage = {},
                                bool releaseImmediate = false) {
    const auto helper = Instance();
    co_await AwaitableRoutine::Start(helper, helper->LoadAsset<T>(objectToLoad, result, percentage, releaseImmediate));
  }

  /// The template stays loaded until the last of its copies is destroyed. `instantiateAsync` makes the copy a frame
  /// later.
  static Routine LoadObject(std::string assetReference, Placement placement, Result<Ref<Object>> result,
                            bool instantiateAsync = false);

  /// Does nothing, and calls nothing, for a scene that it has loaded already.
  static Routine LoadSceneAsync(std::string assetReference, SceneMode sceneMode, bool makeActiveScene,
                                Result<bool> OnSuccess, Result<float> percentage,
                                Result<std::string> totalDownloadSize);
  static void UnloadScene(const std::string& assetReference);
  static void UnloadAllScene();
  static void UnloadAllAssets();

 private:
  // These run on the helper, so a load comes to its end even if whoever asked for it does not.
  template <class T>
  Routine LoadAsset(std::string objectToLoad, Result<const T*> result, Result<float> percentage,
                    bool releaseImmediate) {
    if (!_asyncOperationHandles.contains(objectToLoad)) {
      Log::Info("still loads from here");
      if (percentage) percentage(0);
      co_await NextFrame();
    }
    const Asset<T> asset(objectToLoad);
    const T* loaded = asset.Get();
    if (loaded && !releaseImmediate) _asyncOperationHandles[objectToLoad] = asset;
    if (result) result(loaded);
  }
  Routine LoadAndInstantiate(std::string assetReference, Placement placement, Result<Ref<Object>> result,
                             bool instantiateAsync);
  void InstantiateObject(const std::string& assetReference, const Placement& placement,
                         const Result<Ref<Object>>& result);
  void Remove(const std::string& assetReference, NotifyOnDestroy& obj);

  std::map<std::string, std::vector<Ref<Object>>> _loadedObjects;
  std::map<std::string, Asset<Template>> _asyncOperationObjectHandles;
  std::map<std::string, std::any> _asyncOperationHandles;
  std::set<std::string> _asyncSceneOperationHandles;
};

/// An icon that content can send away.
class ContentIcon : public Component {
 public:
  static void Describe(Type<ContentIcon>& type);

  void Disappear();
};

}  // namespace sorvane
