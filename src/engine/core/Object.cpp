/*
 * Maintains the tree of objects: the world takes ownership of each one in Create, while parents
 * and children point at each other with plain pointers. Whether an object is active is worked out
 * ahead and pushed down the tree, whereas world transforms are only marked as stale and recomputed
 * when read. Names, tags and layers are mirrored in the world's index, so their setters change
 * both. A component is attached in three steps that must keep their order: BeginAttach,
 * BeingAttachedTo, FinishAttach.
 */
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Carries the object from BeginAttach to BeingAttachedTo. There is one slot for all threads, so
// components cannot be made on two at once.
Object* attachingTo = nullptr;

// A zero divisor leaves the dividend as it is, which keeps infinities and NaN from a zero scale
// out of transforms.
float SafeQuotient(float dividend, float divisor) { return divisor == 0 ? dividend : dividend / divisor; }

Vec2 SafeQuotient(Vec2 dividend, Vec2 divisor) {
  return {SafeQuotient(dividend.x, divisor.x), SafeQuotient(dividend.y, divisor.y)};
}

/// The tables of casts of this thread. At its end they go, and the thread's later casts, from what is destroyed after
/// them, ask without a table.
class CastTables {
 public:
  CastTables() = default;
  CastTables(const CastTables&) = delete;
  CastTables& operator=(const CastTables&) = delete;
  // The arrays are freed right after this body, so each pointer that Add filled is cleared first.
  // Those pointers must therefore live until the thread's tables go.
  ~CastTables() {
    gone = true;
    for (detail::KnownCast** table : tables_) *table = nullptr;
  }

  detail::KnownCast* Add(detail::KnownCast*& table) {
    // Each array has its own allocation, so it stays where it is when `owned_` grows.
    table = owned_.emplace_back(std::make_unique<detail::KnownCast[]>(1 << detail::kCastSlotBits)).get();
    tables_.push_back(&table);
    return table;
  }

  // Needs neither construction nor destruction at run time, so it can still be read once the
  // tables are destroyed.
  static thread_local constinit bool gone;

 private:
  std::vector<std::unique_ptr<detail::KnownCast[]>> owned_;
  std::vector<detail::KnownCast**> tables_;
};

thread_local constinit bool CastTables::gone = false;

}  // namespace

detail::KnownCast* detail::NewCastTable(KnownCast*& table) {
  // Comes before `tables` is touched, which may already be destroyed at this point.
  if (CastTables::gone) return nullptr;
  thread_local CastTables tables;
  return tables.Add(table);
}

Object& Object::Create(std::string name, Object* parent) {
  if (parent && parent->destroyed_) ThrowEmptyRef("parent");
  std::unique_ptr<Object> object(new Object);
  object->name_ = std::move(name);
  object->parent_ = parent;
  if (parent) {
    // Set directly, without PropagateActive: a new object has no components to tell.
    object->active_ = parent->active_;
    parent->children_.push_back(object.get());
  }
  return World::Current().Adopt(std::move(object));
}

Object::~Object() = default;

void Object::SetName(std::string name) {
  // Move must find the object under its old name, so the index changes before `name_` does. A
  // destroyed object is left out because Remove expects to find it listed.
  if (!destroyed_) World::Current().index.byName.Move(*this, name_, name);
  name_ = std::move(name);
}

void Object::SetTag(std::string tag) {
  if (!destroyed_) World::Current().index.byTag.Move(*this, tag_, tag);
  tag_ = std::move(tag);
}

void Object::SetLayer(int layer) {
  if (!destroyed_) World::Current().index.byLayer.Move(*this, layer_, layer);
  layer_ = layer;
}

std::string Object::Path() const { return parent_ ? parent_->Path() + '/' + name_ : name_; }

// Below an inactive parent this only records the object's own wish, which takes effect once the
// parent is active.
void Object::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

void Object::RefreshActive() {
  // All flags change before any callback runs, so that callbacks find the whole subtree in its new state.
  std::vector<Component*> affected;
  PropagateActive(affected);
  for (Component* component : affected) component->Sync();
}

void Object::PropagateActive(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !destroyed_ && (!parent_ || parent_->active_);
  // Children depend on their own switch and on this flag, so if it stays the same nothing below
  // can change either.
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (Object* child : children_) child->PropagateActive(affected);
}

void Object::Wake() {
  // Walks a list collected beforehand, so callbacks may add components or children without
  // upsetting the loop; those are not synced here.
  for (Component* component : ComponentsOfSubtree(Search::ActiveOnly)) component->Sync();
}

void Object::Wake(Component& component) { component.Sync(); }

// Only queues the object in the world, unlike DestroyNow.
void Object::Destroy() { World::Current().doomedObjects_.emplace_back(this); }

void Object::DestroyNow() { World::Current().DestroyObjects({this}); }

// The mark goes on the root, so the whole tree is kept, whichever of its objects asks.
void Object::KeepAcrossLoads() { Root().scene_ = World::kNoScene; }

Object& Object::Root() { return parent_ ? parent_->Root() : *this; }

void Object::SetParent(Object* parent, bool keepWorldTransform) {
  if (parent == parent_ || destroyed_) return;
  if (parent && parent->destroyed_) ThrowEmptyRef("parent");
  if (parent && parent->IsWithin(*this)) throw std::invalid_argument(Path() + " cannot become its own descendant");

  // A copy, because the world transform is recomputed under the new parent below.
  const Transform before = InWorld();
  // Read while the old parent is still linked. Only the root's value is kept up to date, and this
  // object may be about to become a root.
  scene_ = Root().scene_;
  Unlink();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  MarkMoved();
  if (keepWorldTransform) {
    SetPosition(before.position);
    SetRotation(before.rotation);
    // A world scale of 6 under a parent of scale 2 becomes a local 3.
    SetLocalScale(parent ? SafeQuotient(before.scale, parent->Scale()) : before.scale);
  }
  // Comes last, so that callbacks find the object in its new place.
  RefreshActive();
}

// Leaves `parent_` set, which SetSiblingIndex relies on to put the object back.
void Object::Unlink() {
  if (parent_) std::erase(parent_->children_, this);
}

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  return *children_[index];
}

Ref<Object> Object::FindChild(std::string_view path) const {
  const auto slash = path.find('/');
  for (Object* child : children_) {
    // Children that share a name are tried in order until one leads to the rest of the path.
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    if (auto found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return {};
}

int Object::SiblingIndex() const {
  return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Object::SetSiblingIndex(int index) {
  if (!parent_ || destroyed_) return;
  Unlink();
  // The index counts the siblings without this object: moving A to 2 in A, B, C gives B, C, A, and
  // so does any larger index.
  parent_->children_.insert(parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount()), this);
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::SetLocalPosition(Vec2 position) {
  // Setting the same value again marks nothing, so the subtree is not recomputed for it.
  if (std::exchange(local_.position, position) != position) MarkMoved();
}

void Object::SetLocalScale(Vec2 scale) {
  if (std::exchange(local_.scale, scale) != scale) MarkMoved();
}

void Object::SetLocalRotation(float degrees) {
  if (std::exchange(local_.rotation, degrees) != degrees) MarkMoved();
}

void Object::SetPosition(Vec2 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Object::SetRotation(float degrees) { SetLocalRotation(parent_ ? degrees - parent_->Rotation() : degrees); }

Vec2 Object::ToWorld(Vec2 localPoint) const {
  const Transform& world = InWorld();
  // Scales, rotates, then shifts: under position (10, 0), scale 2 and 90 degrees, the point (1, 0)
  // goes through (2, 0) and (0, 2) to (10, 2). ToLocal undoes the steps in reverse order.
  return world.position + Rotated(localPoint * world.scale, world.rotation);
}

Vec2 Object::ToLocal(Vec2 worldPoint) const {
  const Transform& world = InWorld();
  return SafeQuotient(Rotated(worldPoint - world.position, -world.rotation), world.scale);
}

void Object::MarkMoved() {
  // Reading a transform refreshes its ancestors too, so below a moved object everything is marked already.
  if (std::exchange(moved_, true)) return;
  for (Object* child : children_) child->MarkMoved();
}

void Object::RecomputeTransform() const {
  world_ = parent_ ? Transform{parent_->ToWorld(local_.position), parent_->Scale() * local_.scale,
                               parent_->Rotation() + local_.rotation}
                   : local_;
  moved_ = false;
  // Rises when a stale transform is read, not when it is set, so several moves between two reads
  // count once.
  ++transformVersion_;
}

std::vector<Component*> Object::Components() const {
  std::vector<Component*> all;
  all.reserve(components_.size());
  for (const auto& component : components_) all.push_back(component.get());
  return all;
}

std::vector<Component*> Object::ComponentsOfSubtree(Search search) const {
  std::vector<Component*> found;
  CollectComponents(search, found);
  return found;
}

void Object::CollectComponents(Search search, std::vector<Component*>& found) const {
  // The object's own components are taken even if it is inactive; `search` filters the children
  // only.
  for (const auto& component : components_) found.push_back(component.get());
  for (const Object* child : children_) {
    if (child->IsSeenBy(search)) child->CollectComponents(search, found);
  }
}

bool Object::Invoke(std::string_view method, std::string_view argument) {
  bool found = false;
  // Each component is asked, even after one has answered. The check for destruction is made in
  // turn, as an earlier call may have destroyed a later component.
  for (Component* component : Components()) found |= !component->IsDestroyed() && component->Invoke(method, argument);
  return found;
}

void Object::BeginAttach() {
  if (destroyed_) ThrowEmptyRef("Object");
  attachingTo = this;
}

Object& Object::BeingAttachedTo() {
  if (!attachingTo) throw std::logic_error("Components are made by Object::Add");
  // Emptying the slot makes each BeginAttach good for one component.
  return *std::exchange(attachingTo, nullptr);
}

void Object::FinishAttach(std::unique_ptr<Component> component, const TypeInfo& type) {
  // Must be set before the world adopts the component, as the index sorts components by type.
  component->type_ = &type;
  World::Current().Adopt(*component);
  components_.push_back(std::move(component));
}

}  // namespace engine
