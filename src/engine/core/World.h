// One running game: its objects, clock and services, and the order of a frame. There is one world at a time, and
// when it is gone nothing of it remains, so tests can run game after game.
#pragma once

#include <array>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Index.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

/// What the host decides.
struct WorldOptions {
  std::uint64_t seed = 1;
  /// Where savegames, preferences and a downloaded bundle live.
  std::filesystem::path dataDirectory;
  /// Without one, the date is a fixed one that advances with the frames.
  std::function<std::chrono::system_clock::time_point()> wallClock;
};

/// A frame, in order. Within a phase the components' own callbacks come first, then the services'.
enum class Phase {
  Input,       ///< devices are polled and button events raised
  Interface,   ///< pointers, selection and navigation
  Start,       ///< OnStarted; scene loads
  Physics,     ///< OnPhysicsStep; bodies and contacts
  Update,      ///< OnUpdate
  Routines,    ///< waiting routines
  Animation,   ///< animators, particles
  LateUpdate,  ///< OnLateUpdate
  EndOfFrame,  ///< routines that wait for it; deferred destruction follows
  Cleanup,     ///< the last moment at which what was destroyed is still in memory; sound output
};

class World : public Tracked {
 public:
  static constexpr int kNoScene = -1;

  explicit World(WorldOptions worldOptions = {});
  ~World() override;

  static World& Current() {
    if (!current_) ThrowEmptyRef("World");
    return *current_;
  }

  const WorldOptions options;
  Clock clock;
  RandomSource random;
  Index index;

  /// Runs one frame. Drawing is the host's business.
  void Step();
  /// Has a service called in that phase of every frame.
  void OnPhase(Phase phase, std::function<void()> callback);

  /// This world's only T, made on first use and destroyed after all objects.
  template <class T>
  T& Use() {
    static const std::size_t slot = NewServiceSlot();
    if (slot >= services_.size() || !services_[slot]) AddService(slot, std::make_shared<T>());
    return *static_cast<T*>(services_[slot]);
  }

  /// Runs the start callbacks that are due, without waiting for the next frame.
  void RunStartCallbacks();

  /// New roots belong to this scene.
  int activeScene = 0;
  /// The objects without a parent, in the order in which they were made.
  std::vector<Object*> Roots() const;
  void DestroyScene(int scene);

  bool HasFocus() const { return hasFocus_; }
  void SetFocus(bool hasFocus);
  /// Tells the components that the program ends; the host stops after this frame.
  void Quit();
  bool HasQuit() const { return hasQuit_; }

  std::string DebugName() const override { return "the engine"; }

 private:
  friend class Component;
  friend class Object;

  /// The started components that want one of the per-frame callbacks.
  struct CallList {
    void (Component::*callback)();
    bool Component::* wanted;
    std::vector<Component*> components;
  };

  static std::size_t NewServiceSlot();
  void AddService(std::size_t slot, std::shared_ptr<void> service);

  Object& Adopt(std::unique_ptr<Object> object);
  void Adopt(Component& component);
  void DestroyObjects(const std::vector<Object*>& tops);
  void DestroyComponent(Component& component);
  static void SendFarewells(const std::vector<Component*>& components);
  void Bury(Component& component);
  void DestroyDoomed();
  void FreeBuried();

  void Run(Phase phase);
  static void Run(CallList& list);
  template <class F>
  void Broadcast(F callback);

  static inline World* current_ = nullptr;

  std::uint64_t lastSerial_ = 0;
  bool hasFocus_ = true;
  bool hasQuit_ = false;

  std::vector<void*> services_;
  std::vector<std::shared_ptr<void>> servicesByAge_;
  std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(Phase::Cleanup) + 1> phaseCallbacks_;

  std::map<std::uint64_t, std::unique_ptr<Object>> objects_;
  std::deque<Ref<Component>> awaitingStart_;
  CallList physicsSteps_, updates_, lateUpdates_;

  std::vector<Ref<Object>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<std::unique_ptr<Object>> buriedObjects_;
  std::vector<std::unique_ptr<Component>> buriedComponents_;
};

/// The current world's only T. State that a class shares among its instances belongs here, not in a static.
template <class T>
T& PerWorld() {
  return World::Current().Use<T>();
}

}  // namespace engine
