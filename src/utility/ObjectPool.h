// Pools recycle objects that come and go often, switching them off and on instead of making them anew.
#pragma once

#include "Game.h"

namespace sorvane {

template <class T>
class IObjectPool : public Tracked {
 public:
  virtual Ref<T> GetInstance() = 0;
  virtual void ReleaseInstance(Ref<T> instance) = 0;
};

/// What a pooled component offers its pool.
template <class T>
class IPooledObject {
 public:
  virtual ~IPooledObject() = default;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;

  /// The pool that handed this out, through which it gives itself back.
  Ref<IObjectPool<T>> OwnerPool;
};

/// Grows by one whenever it is empty, and never shrinks.
template <class T>
class ObjectPool : public IObjectPool<T> {
 public:
  using Factory = std::function<Ref<T>()>;
  /// Chooses the index of the pooled object to hand out.
  using Picker = std::function<int(const std::vector<Ref<T>>&)>;

  ObjectPool(Factory instanceFactory, Picker instancePicker, int initialPoolSize)
      : instanceFactory(std::move(instanceFactory)), instancePicker(std::move(instancePicker)) {
    for (int i = 0; i < initialPoolSize; ++i) ObjectPool::ReleaseInstance(this->instanceFactory());
  }

  Ref<T> GetInstance() override {
    const Ref<T> instance = instances.empty() ? instanceFactory() : Take(instancePicker(instances));
    instance->OwnerPool = this;
    instance->Activate();
    return instance;
  }

  void ReleaseInstance(Ref<T> instance) override {
    instance->Deactivate();
    instances.push_back(std::move(instance));
  }

 private:
  Ref<T> Take(int index) {
    const Ref<T> taken = instances.at(index);
    instances.erase(instances.begin() + index);
    return taken;
  }

  Factory instanceFactory;
  Picker instancePicker;
  std::vector<Ref<T>> instances;
};

/// A pool whose new objects are copies of a template chosen at random.
template <class T>
class TemplateBasedObjectPool : public ObjectPool<T> {
 public:
  using Templates = std::vector<Asset<Template>>;

  TemplateBasedObjectPool(Templates templates, ObjectPool<T>::Picker instancePicker, int initialPoolSize)
      : ObjectPool<T>(CreateTemplateBasedInstanceFactory(std::move(templates)), instancePicker, initialPoolSize) {}

  /// One that also hands out its pooled objects at random.
  static std::unique_ptr<TemplateBasedObjectPool> RandomizedObjectPool(Templates templates, int initialPoolSize) {
    const auto anyOne = [](const auto& pooled) { return Random::Range(0, static_cast<int>(pooled.size())); };
    return std::make_unique<TemplateBasedObjectPool>(std::move(templates), anyOne, initialPoolSize);
  }

  static ObjectPool<T>::Factory CreateTemplateBasedInstanceFactory(Templates templates) {
    return [templates = std::move(templates)] {
      const int count = static_cast<int>(templates.size());
      return Instantiate(templates.at(count > 1 ? Random::Range(0, count) : 0))->template Get<T>();
    };
  }
};

}  // namespace sorvane
