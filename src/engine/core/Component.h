// The base of all behaviour. A component belongs to one object for life and is called back by the world.
#pragma once

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine {

class Collider;

class Component : public Tracked {
 public:
  Object& object = Object::BeingAttachedTo();

  bool IsEnabled() const { return enabled_; }
  /// A disabled component gets no updates; its routines run on, and events and contacts still reach it.
  void SetEnabled(bool enabled);
  /// True between OnEnabled and OnDisabled.
  bool IsActiveAndEnabled() const { return live_; }
  bool WasCreated() const { return stage_ != Stage::Attached; }
  bool IsDestroyed() const { return destroyed_; }
  /// Removes this component alone, at the end of the frame or at once. Objects go by `object.Destroy()`.
  void DestroyComponent();
  void DestroyComponentNow();

  Vec2 Position() const { return object.Position(); }
  void SetPosition(Vec2 position) { object.SetPosition(position); }
  /// A component of the same object.
  template <class T>
  Ref<T> Get() const {
    return object.Get<T>();
  }

  /// Runs the routine to its first wait. The handle is empty if it ends before that or the object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++routineEpoch_; }

  const TypeInfo& GetType() const { return *type_; }
  /// The described field of that name if it is a V, else null.
  template <class V>
  V* FindField(std::string_view name) {
    const FieldInfo* field = type_->FindField(name);
    return field ? field->In<V>(Instance()) : nullptr;
  }
  /// What the `locate` and `call` of this component's type expect.
  void* Instance() { return dynamic_cast<void*>(this); }
  /// Calls a described method, logging what it throws. False if there is none of that name.
  bool Invoke(std::string_view method, std::string_view argument = {});

  std::uint64_t Serial() const { return serial_; }
  std::string DebugName() const override;

  /// Contacts of this object's colliders, sent by the physics.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  Component() = default;

  /// Once, when the object is first active, even if this is disabled. Its whole scene or template exists by then.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, at the beginning of the frame after it was first enabled.
  virtual void OnStarted() {}
  virtual void OnDisabled() {}
  /// Only if it was created. Handles to it, and to all that goes with it, still work here.
  virtual void OnDestroyed() {}

  /// The window gained or lost the focus; the program is about to end. Sent while the object is active.
  virtual void OnFocusChanged(bool /*hasFocus*/) {}
  virtual void OnQuit() {}

 private:
  friend class Object;
  friend class World;
  friend struct Task;

  enum class Stage : std::uint8_t { Attached, Creating, Created, Started };

  // Override these freely. The defaults take the component off their list, so only those who want a call cost one.
  /// Every frame, ahead of the physics.
  virtual void OnPhysicsStep() { wantsPhysicsStep_ = false; }
  virtual void OnUpdate() { wantsUpdate_ = false; }
  /// Every frame, after updates, routines and animators.
  virtual void OnLateUpdate() { wantsLateUpdate_ = false; }

  /// Runs whichever of the creation, enabling and disabling callbacks the flags now call for.
  void Sync();

  Stage stage_ = Stage::Attached;
  bool enabled_ = true;
  bool live_ = false;
  bool destroyed_ = false;
  bool wantsPhysicsStep_ = true;
  bool wantsUpdate_ = true;
  bool wantsLateUpdate_ = true;
  /// Routines started under an earlier value count as stopped.
  std::uint32_t routineEpoch_ = 0;
  std::uint64_t serial_ = 0;
  const TypeInfo* type_ = nullptr;
};

}  // namespace engine
