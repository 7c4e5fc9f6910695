// A node of the scene tree: a name, a transform, children in a kept order, and components that give it behaviour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace engine {

class Component;
class World;

/// Whether a search also sees what is on inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

namespace detail {
constexpr std::ptrdiff_t kIsNone = std::numeric_limits<std::ptrdiff_t>::min();
constexpr int kCastSlotBits = 8;

/// What a cast for one kind of component answered: how far from the component its T lies, or kIsNone.
struct KnownCast {
  const std::type_info* kind;
  std::ptrdiff_t distance;
};

/// An empty table of casts for the calling thread, kept until the thread ends; then `table` is emptied again. Nothing
/// once the thread's tables have gone: its last casts at exit are asked without one.
KnownCast* NewCastTable(KnownCast*& table);

/// How far from a component of the kind its T lies, or kIsNone: a cast the first time, then remembered.
template <class T, class C>
std::ptrdiff_t DistanceTo(C* component, const std::type_info* kind) {
  thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> distances;
  auto [known, isNew] = distances.try_emplace(kind, kIsNone);
  if (isNew) {
    if (T* found = dynamic_cast<T*>(component))
      known->second = reinterpret_cast<std::byte*>(found) - reinterpret_cast<std::byte*>(component);
  }
  return known->second;
}
}  // namespace detail

/// What `dynamic_cast<T*>` answers, remembered for each kind of component. A cast that fails compares the names of the
/// types on its way, and the interface asks each object for its components of one type or another many times a frame.
/// An object of one kind always has its T at the same distance, so the first cast for a kind serves all that follow.
/// The answers for the kinds asked about lately lie in a table with a slot for each kind by its address, which takes
/// no lock and no guard of a first use; two kinds that share a slot take turns in it. The table is made on a
/// thread's first cast to a T: every thread has its own copy of what is thread-local, and the threads that never
/// cast, the renderer's and the decoders' among them, would otherwise each carry a table for every T.
template <class T, class C>
T* ComponentAs(C* component) {
  if (!component) return nullptr;
  thread_local constinit detail::KnownCast* known = nullptr;
  if (!known) [[unlikely]] {
    if (!detail::NewCastTable(known)) return dynamic_cast<T*>(component);
  }
  const std::type_info* kind = &typeid(*component);
  const std::uint64_t spread = reinterpret_cast<std::uintptr_t>(kind) * 0x9E3779B97F4A7C15ull;
  detail::KnownCast& slot = known[spread >> (64 - detail::kCastSlotBits)];
  if (slot.kind != kind) [[unlikely]]
    slot = {kind, detail::DistanceTo<T>(component, kind)};
  if (slot.distance == detail::kIsNone) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(component) + slot.distance);
}

class Object final : public Tracked {
 public:
  /// A new, active, empty object at its parent's origin.
  static Object& Create(std::string name = {}, Object* parent = nullptr);
  ~Object() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag);
  bool HasTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  /// The names from the root down to this object, joined by slashes.
  std::string Path() const;
  std::string DebugName() const override { return Path(); }
  /// Rises with every object made, so it orders a loaded scene as it was written.
  std::uint64_t Serial() const { return serial_; }

  // --- Life

  /// Whether this object and all above it are switched on.
  bool IsActive() const { return active_; }
  bool IsActiveSelf() const { return activeSelf_; }
  /// Runs the creation, enabling and disabling callbacks of the whole subtree before it returns.
  void SetActive(bool active);
  /// Destroys the object with its children at the end of the frame.
  void Destroy();
  /// Destroys it at once. Its memory lasts until the frame ends, so its own callbacks may call this.
  void DestroyNow();
  /// Lets this object's root outlive single-mode scene loads.
  void KeepAcrossLoads();

  // --- Tree

  Object* Parent() const { return parent_; }
  Object& Root();
  /// Keeps the world transform unless told otherwise, and becomes the last child.
  void SetParent(Object* parent, bool keepWorldTransform = true);
  /// Copy this before a loop that reparents children or destroys them at once.
  const std::vector<Object*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws std::out_of_range.
  Object& Child(int index) const;
  /// A direct child by name, or a deeper one by a path such as "Panel/Title"; inactive ones too.
  Ref<Object> FindChild(std::string_view path) const;
  int SiblingIndex() const;
  /// Clamped to the siblings there are.
  void SetSiblingIndex(int index);
  /// True for the ancestor itself too.
  bool IsWithin(const Object& ancestor) const;

  // --- Transform. Rotations are in degrees, counter-clockwise.

  Vec2 LocalPosition() const { return local_.position; }
  Vec2 LocalScale() const { return local_.scale; }
  float LocalRotation() const { return local_.rotation; }
  void SetLocalPosition(Vec2 position);
  void SetLocalScale(Vec2 scale);
  void SetLocalRotation(float degrees);

  Vec2 Position() const { return InWorld().position; }
  Vec2 Scale() const { return InWorld().scale; }
  float Rotation() const { return InWorld().rotation; }
  void SetPosition(Vec2 position);
  void SetRotation(float degrees);
  void Translate(Vec2 offset) { SetPosition(Position() + offset); }
  Vec2 ToWorld(Vec2 localPoint) const;
  Vec2 ToLocal(Vec2 worldPoint) const;
  /// Differs from its last value whenever the world transform may have changed.
  std::uint32_t TransformVersion() const {
    InWorld();
    return transformVersion_;
  }

  // --- Components. T may be a base class or an interface.

  /// Adds a component; on an active object it is created and enabled before this returns.
  template <class T>
  Ref<T> Add() {
    return Add<T>([](T&) {});
  }

  /// The same, with a chance to set fields before any callback runs.
  template <class T, class F>
  Ref<T> Add(F&& configure) {
    T& component = Attach<T>();
    const Ref<T> added = component;
    configure(component);
    Wake(component);
    return added;
  }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (auto* found = ComponentAs<T>(component.get())) return found;
    }
    return {};
  }

  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> all;
    for (const auto& component : components_) {
      if (auto* found = ComponentAs<T>(component.get())) all.emplace_back(found);
    }
    return all;
  }

  /// On this object or below it, depth first.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
    if (auto own = Get<T>()) return own;
    for (const Object* child : children_) {
      if (!child->IsSeenBy(search)) continue;
      if (auto found = child->GetInChildren<T>(search)) return found;
    }
    return {};
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> all;
    for (Component* component : ComponentsOfSubtree(search)) {
      if (auto* found = ComponentAs<T>(component)) all.emplace_back(found);
    }
    return all;
  }

  /// On this object or the nearest one above it.
  template <class T>
  Ref<T> GetInParents() const {
    for (const Object* each = this; each; each = each->parent_) {
      if (auto found = each->Get<T>()) return found;
    }
    return {};
  }

  /// A snapshot, safe to call into until the frame ends.
  std::vector<Component*> Components() const;
  std::vector<Component*> ComponentsOfSubtree(Search search) const;

  /// Calls the described method of that name on every component that has one. False if none has.
  bool Invoke(std::string_view method, std::string_view argument = {});

  // --- For loaders, which build a whole tree first and wake it afterwards.

  template <class T>
  T& Attach() {
    BeginAttach();
    auto component = std::make_unique<T>();
    T& attached = *component;
    FinishAttach(std::move(component), TypeOf<T>());
    return attached;
  }
  void Wake();

 private:
  friend class Component;
  friend class World;

  struct Transform {
    Vec2 position{0, 0};
    Vec2 scale{1, 1};
    float rotation = 0;
  };

  Object() = default;
  /// Tells the constructor of Component which object it belongs to.
  void BeginAttach();
  static Object& BeingAttachedTo();
  void FinishAttach(std::unique_ptr<Component> component, const TypeInfo& type);
  static void Wake(Component& component);

  bool IsSeenBy(Search search) const { return activeSelf_ || search == Search::IncludeInactive; }
  void CollectComponents(Search search, std::vector<Component*>& found) const;
  void RefreshActive();
  void PropagateActive(std::vector<Component*>& affected);
  void Unlink();
  void MarkMoved();
  const Transform& InWorld() const {
    if (moved_) RecomputeTransform();
    return world_;
  }
  void RecomputeTransform() const;

  Transform local_;
  mutable Transform world_;
  mutable std::uint32_t transformVersion_ = 0;
  mutable bool moved_ = true;
  bool activeSelf_ = true;
  bool active_ = true;
  bool destroyed_ = false;
  int layer_ = 0;
  /// Which loaded scene a root belongs to.
  int scene_ = 0;
  std::uint64_t serial_ = 0;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
  std::string tag_ = "Untagged";
};

/// In content, a Ref names an object; see engine/README.md.
template <class T>
struct ValueTraits<Ref<T>> {
  static ValueType Make() {
    return {.kind = ValueType::Kind::Reference, .name = TypeName<T>(), .bind = [](void* value, Object& object) {
              auto& ref = *static_cast<Ref<T>*>(value);
              if constexpr (std::is_same_v<T, Object>) {
                ref = object;
              } else {
                ref = object.Get<T>();
              }
              return bool(ref);
            }};
  }
};

}  // namespace engine
