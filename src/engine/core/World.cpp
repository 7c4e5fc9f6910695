/*
 * Runs a game frame by frame and governs the lifetime of its objects, components and services.
 * Step runs start callbacks, per-frame component callbacks and service callbacks in a fixed order.
 * Destruction has two stages: the dead are marked, told and moved to the buried lists, and
 * FreeBuried releases their memory later. What is doomed is destroyed after the EndOfFrame phase.
 * Callbacks may create or destroy things while a loop runs, hence the loops by index, the queues
 * and the flags set before a call.
 */
#include "engine/core/World.h"

#include "engine/core/Find.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/routines/Scheduler.h"

namespace engine {

World::World(WorldOptions worldOptions)
    : options(std::move(worldOptions)),
      random(options.seed),
      physicsSteps_{&Component::OnPhysicsStep, &Component::wantsPhysicsStep_, {}},
      updates_{&Component::OnUpdate, &Component::wantsUpdate_, {}},
      lateUpdates_{&Component::OnLateUpdate, &Component::wantsLateUpdate_, {}} {
  // The check comes before current_ is set, so a failed second construction leaves the first world
  // current.
  if (current_) throw std::logic_error("There is a world already");
  current_ = this;
  Log::enabled = true;
}

World::~World() {
  // A destruction callback may make new objects.
  while (!objects_.empty()) DestroyObjects(Roots());
  Use<Scheduler>().FreeEnded();
  FreeBuried();
  // Youngest first, so a service outlives those whose constructors used it. The slot is nulled
  // before the service is destroyed at the end of the loop body, and current_ stays set until all
  // are gone.
  while (!servicesByAge_.empty()) {
    const auto youngest = std::move(servicesByAge_.back());
    servicesByAge_.pop_back();
    std::ranges::replace(services_, youngest.get(), nullptr);
  }
  current_ = nullptr;
}

void World::Step() {
  clock.Advance();
  Run(Phase::Input);
  Run(Phase::Interface);
  RunStartCallbacks();
  Run(Phase::Start);
  Run(physicsSteps_);
  Run(Phase::Physics);
  Run(updates_);
  Run(Phase::Update);
  Run(Phase::Routines);
  Run(Phase::Animation);
  Run(lateUpdates_);
  Run(Phase::LateUpdate);
  Run(Phase::EndOfFrame);
  DestroyDoomed();
  Run(Phase::Cleanup);
  FreeBuried();
}

void World::OnPhase(Phase phase, std::function<void()> callback) {
  phaseCallbacks_[static_cast<std::size_t>(phase)].push_back(std::move(callback));
}

void World::Run(Phase phase) {
  const auto& callbacks = phaseCallbacks_[static_cast<std::size_t>(phase)];
  // By index: a callback may bring a new service into being.
  for (std::size_t i = 0; i < callbacks.size(); ++i) Guarded(*this, callbacks[i]);
}

void World::Run(CallList& list) {
  bool anyUnwanted = false;
  for (std::size_t i = 0; i < list.components.size(); ++i) {
    Component& component = *list.components[i];
    if (!component.live_) continue;
    Guarded(component, [&] { (component.*list.callback)(); });
    // The flag is read after the call, so a change made during the callback counts at once.
    // Erasing waits until the loop is over because it would shift the indexes.
    anyUnwanted |= !(component.*list.wanted);
  }
  if (anyUnwanted) std::erase_if(list.components, [&](Component* component) { return !(component->*list.wanted); });
}

void World::RunStartCallbacks() {
  while (!awaitingStart_.empty()) {
    Component* component = awaitingStart_.front().Get();
    awaitingStart_.pop_front();
    // A component may be queued twice or be gone by now. Setting the stage before the callback
    // makes OnStarted run once even so. The component joins all three lists whatever it wants; Run
    // prunes them later.
    if (!component || !component->live_ || component->stage_ == Component::Stage::Started) continue;
    component->stage_ = Component::Stage::Started;
    for (CallList* list : {&physicsSteps_, &updates_, &lateUpdates_}) list->components.push_back(component);
    Guarded(*component, [&] { component->OnStarted(); });
  }
}

// The count runs on across worlds, since Use keeps a type's slot in a static. A new world may thus
// fill slot 5 first, with null in 0 to 4.
std::size_t World::NewServiceSlot() {
  static std::size_t count = 0;
  return count++;
}

void World::AddService(std::size_t slot, std::shared_ptr<void> service) {
  services_.resize(std::max(services_.size(), slot + 1));
  services_[slot] = service.get();
  servicesByAge_.push_back(std::move(service));
}

Object& World::Adopt(std::unique_ptr<Object> object) {
  object->serial_ = ++lastSerial_;
  object->scene_ = activeScene;
  index.Add(*object);
  // Serials only rise, so the end is the right hint and the map's order is the order of making.
  return *objects_.emplace_hint(objects_.end(), lastSerial_, std::move(object))->second;
}

void World::Adopt(Component& component) {
  component.serial_ = ++lastSerial_;
  index.Add(component);
}

std::vector<Object*> World::Roots() const {
  std::vector<Object*> roots;
  for (const auto& [serial, object] : objects_) {
    if (!object->parent_) roots.push_back(object.get());
  }
  return roots;
}

void World::DestroyScene(int scene) {
  auto roots = Roots();
  std::erase_if(roots, [&](const Object* root) { return root->scene_ != scene; });
  DestroyObjects(roots);
}

// Marks whole trees first, then tells the components, and only then takes the objects out of
// objects_. During OnDestroyed the condemned are thus already flagged but still in memory. The
// flag also keeps an object that is listed twice, or destroyed again from a callback, from being
// handled twice.
void World::DestroyObjects(const std::vector<Object*>& tops) {
  std::vector<Object*> objects;
  std::vector<Component*> components;
  const auto condemn = [&](auto& self, Object& object) -> void {
    if (std::exchange(object.destroyed_, true)) return;
    object.active_ = false;
    index.Remove(object);
    objects.push_back(&object);
    for (const auto& component : object.components_) {
      if (!std::exchange(component->destroyed_, true)) components.push_back(component.get());
    }
    for (Object* child : object.children_) self(self, *child);
  };
  for (Object* top : tops) condemn(condemn, *top);

  SendFarewells(components);

  for (Component* component : components) Bury(*component);
  for (Object* object : objects) {
    // Only the top of a dead tree has a surviving parent to leave; links inside the tree stay as
    // they are.
    if (object->parent_ && !object->parent_->destroyed_) object->Unlink();
    object->EndLife();
    buriedObjects_.push_back(std::move(objects_.extract(object->serial_).mapped()));
  }
}

void World::DestroyComponent(Component& component) {
  if (std::exchange(component.destroyed_, true)) return;
  SendFarewells({&component});
  Bury(component);
  auto& siblings = component.object.components_;
  // Looked up after the farewells, whose callback may have changed the list.
  const auto own = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  buriedComponents_.push_back(std::move(*own));
  siblings.erase(own);
}

void World::SendFarewells(const std::vector<Component*>& components) {
  for (Component* component : components) {
    component->StopAllRoutines();
    component->Sync();
  }
  // A second loop, so that the routines of the whole group are stopped before the first
  // OnDestroyed runs.
  for (Component* component : components) {
    if (component->WasCreated()) Guarded(*component, [&] { component->OnDestroyed(); });
  }
}

void World::Bury(Component& component) {
  index.Remove(component);
  component.EndLife();
}

void World::DestroyDoomed() {
  // Callbacks may doom more, so each list is swapped for an empty one before it is walked, and the
  // loop repeats until both stay empty. References that have emptied meanwhile are skipped.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    for (const auto& component : std::exchange(doomedComponents_, {})) {
      if (component) DestroyComponent(*component);
    }
    for (const auto& object : std::exchange(doomedObjects_, {})) {
      if (object) DestroyObjects({object.Get()});
    }
  }
}

void World::FreeBuried() {
  if (buriedObjects_.empty() && buriedComponents_.empty()) return;
  // Routine frames go first: their locals may still look at the component whose code they ran.
  Use<Scheduler>().FreeEnded();
  // The lists hold raw pointers and IsDestroyed reads the component, so they must be purged before
  // the memory goes.
  for (CallList* list : {&physicsSteps_, &updates_, &lateUpdates_}) {
    std::erase_if(list->components, std::mem_fn(&Component::IsDestroyed));
  }
  buriedComponents_.clear();
  buriedObjects_.clear();
}

template <class F>
void World::Broadcast(F callback) {
  for (const auto& component : FindAll<Component>()) {
    // An earlier callback may have destroyed a component that was already found, so each is
    // checked again.
    if (component && component->WasCreated()) Guarded(*component, [&] { callback(*component); });
  }
}

void World::SetFocus(bool hasFocus) {
  if (std::exchange(hasFocus_, hasFocus) == hasFocus) return;
  Broadcast([&](Component& component) { component.OnFocusChanged(hasFocus); });
}

void World::Quit() {
  if (std::exchange(hasQuit_, true)) return;
  Broadcast([](Component& component) { component.OnQuit(); });
}

}  // namespace engine
