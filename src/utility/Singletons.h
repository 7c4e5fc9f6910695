// Four ways of having at most one live instance of a manager.
#pragma once

#include "Game.h"

namespace sorvane {

/// Rejects a second instance while the first lives: that one logs and destroys its object at once.
/// T is the manager's class, or the interface under which it is known.
template <class T>
class SceneSingleton : public Component {
 public:
  /// The accepted instance; empty before it is created and after it is destroyed.
  static Ref<T> Instance() { return registered_; }

 protected:
  /// Take the place of OnCreated and OnDestroyed, and never run for a rejected duplicate.
  virtual void OnInstanceCreated() {}
  virtual void OnInstanceDestroyed() {}

 private:
  void OnCreated() final {
    iHaveNoBirthRight = bool(registered_);
    if (iHaveNoBirthRight) {
      Log::Error("SceneSingleton: Deleting instance of {}", TypeName<T>());
      object.DestroyNow();
    } else {
      registered_ = dynamic_cast<T*>(this);
      OnInstanceCreated();
    }
  }

  void OnDestroyed() final {
    if (iHaveNoBirthRight) return;
    OnInstanceDestroyed();
    registered_ = {};
  }

  static inline Ref<T> registered_;
  bool iHaveNoBirthRight = false;
};

/// Finds or makes its instance on demand. The instance created last is the one.
template <class T>
class Singleton : public Component {
 public:
  static Ref<T> Instance() {
    if (!_instance) _instance = Find<T>();
    if (!_instance) _instance = Object::Create(std::string(TypeName<T>())).Add<T>();
    return _instance;
  }

 protected:
  void OnCreated() override { _instance = static_cast<T*>(this); }

  static inline Ref<T> _instance;
};

/// Finds or makes its instance on demand and keeps it across scene loads. A later one removes itself.
template <class T>
class PersistentSingleton : public Singleton<T> {
 protected:
  /// Takes the place of OnCreated, and never runs for a duplicate.
  virtual void OnInstanceCreated() {}

 private:
  void OnCreated() final {
    if (this->_instance && this->_instance.Get() != this) return this->object.Destroy();
    Singleton<T>::OnCreated();
    this->object.KeepAcrossLoads();
    OnInstanceCreated();
  }
};

/// Destroys its object at once if another live object has the same id. The id defaults to the object's name.
class SingletonObject : public Component {
 public:
  static void Describe(Type<SingletonObject>& type) { type.Field("id", &SingletonObject::id); }

  std::string id;

 private:
  void OnCreated() override;
  const std::string& EffectiveId() const { return id.empty() ? object.Name() : id; }
};

}  // namespace sorvane
