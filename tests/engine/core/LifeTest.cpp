/*
 * Drives a small world step by step and compares what its components and listeners record with the
 * exact order expected. Each Diarist appends its callbacks to the one diary that the fixture owns;
 * Make links the two, Step runs a frame, and Read hands over the entries and empties the diary.
 * Entries of an earlier step therefore show up in a later expectation unless Read comes in
 * between. The event tests write to the same diary directly.
 */
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Diary = std::vector<std::string>;

/// Notes every callback that it gets.
class Diarist : public Component {
 public:
  Diary* diary = nullptr;
  std::function<void()> onUpdate = [] {};

 private:
  void Note(std::string_view what) { diary->push_back(fmt::format("{} {}", object.Name(), what)); }
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStarted() override { Note("started"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnUpdate() override {
    // Runs before the note, so a throw in it leaves no "update" entry.
    onUpdate();
    Note("update");
  }
  void OnLateUpdate() override { Note("late"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
};

struct HasDiary {
  Diary diary;
};

// The diary comes first, so that it outlives the world.
class Life : protected HasDiary, public WorldTest {
 protected:
  Ref<Diarist> Make(std::string name, Object* parent = nullptr) {
    // The diary is set in the initialiser because OnCreated already writes through the pointer;
    // set after Add, it would still be null for an active object.
    return Object::Create(std::move(name), parent).Add<Diarist>([this](Diarist& made) { made.diary = &diary; });
  }
  Diary Read() { return std::exchange(diary, {}); }
};

TEST_F(Life, CallbacksComePhaseByPhaseInTheOrderOfMaking) {
  const auto a = Make("a"), b = Make("b");
  EXPECT_THAT(Read(), ElementsAre("a created", "a enabled", "b created", "b enabled"));
  Step();
  EXPECT_THAT(Read(), ElementsAre("a started", "b started", "a physics", "b physics", "a update", "b update", "a late",
                                  "b late"));

  a->SetEnabled(false);
  // Destroy waits for the end of the step: b still gets physics, update and late before it is
  // disabled and destroyed.
  b->object.Destroy();
  EXPECT_TRUE(b);
  Step();
  EXPECT_THAT(Read(), ElementsAre("a disabled", "b physics", "b update", "b late", "b disabled", "b destroyed"));
  a->SetEnabled(true);
  Step();
  EXPECT_THAT(Read(), ElementsAre("a enabled", "a physics", "a update", "a late"));
}

TEST_F(Life, WhatWasNeverActiveHearsNothing) {
  Object& group = Object::Create("group");
  group.SetActive(false);
  const auto unseen = Make("unseen", &group), woken = Make("woken", &group);
  Step();
  unseen->object.DestroyNow();
  EXPECT_THAT(Read(), testing::IsEmpty());
  EXPECT_FALSE(Find<Diarist>());
  EXPECT_EQ(Find<Diarist>(Search::IncludeInactive), woken);

  // Only now do created and enabled arrive, at once and without a step.
  group.SetActive(true);
  EXPECT_THAT(Read(), ElementsAre("woken created", "woken enabled"));
}

TEST_F(Life, ADeadHandleEndsOnlyTheCallbackThatUsesIt) {
  const auto clumsy = Make("clumsy"), careful = Make("careful"), gone = Make("gone");
  clumsy->onUpdate = [gone] { gone->SetEnabled(false); };
  gone->object.DestroyNow();
  EXPECT_FALSE(gone);
  EXPECT_THROW(*gone, EmptyRefError);

  Step();
  EXPECT_THAT(log.TakeProblems(), ElementsAre(testing::AllOf(HasSubstr("clumsy"), HasSubstr("Diarist"))));
  EXPECT_THAT(diary, testing::Not(testing::Contains("clumsy update")));
  EXPECT_THAT(diary, testing::IsSupersetOf({"careful update", "clumsy late"}));
}

TEST_F(Life, AnUpdateMayDestroyItsOwnObjectAndThoseYetToBeUpdated) {
  const auto parent = Make("parent");
  const auto child = Make("child", &parent->object);
  Step();
  Read();
  // DestroyNow acts in the midst of the update, yet OnUpdate goes on to read object.Name(), so the
  // object must stay readable until the callback returns.
  parent->onUpdate = [&] { parent->object.DestroyNow(); };
  Step();
  EXPECT_FALSE(child);
  EXPECT_THAT(diary, testing::Not(testing::Contains(testing::AnyOf("child update", HasSubstr("late")))));
  EXPECT_THAT(diary, testing::Contains("child destroyed").Times(1));
}

TEST_F(Life, AChildFollowsItsParentAndKeepsItsPlaceWhenItLeaves) {
  Object& parent = Object::Create("parent");
  Object& child = Object::Create("child", &parent);
  child.SetLocalPosition({1, 0});
  parent.SetPosition({5, 5});
  parent.SetLocalScale({-2, 1});
  // The local (1, 0) scaled by (-2, 1) is (-2, 0), and added to (5, 5) gives (3, 5).
  EXPECT_EQ(child.Position(), Vec2(3, 5));
  child.SetParent(nullptr);
  EXPECT_EQ(child.LocalPosition(), Vec2(3, 5));
}

TEST_F(Life, ListenersMayChangeAndRaiseTheEventThatCallsThem) {
  Event<int> event;
  Tracked first, second, late;
  event.Subscribe(&first, [&](int depth) {
    diary.push_back(fmt::format("first {}", depth));
    if (depth > 0) return;
    // A raise goes by the listeners it began with: the outer one still calls second and leaves out
    // late, while the inner one, begun after both changes, calls first and late.
    event.Unsubscribe(&second);
    event.Subscribe(&late, [&](int inner) { diary.push_back(fmt::format("late {}", inner)); });
    event(1);
  });
  event.Subscribe(&second, [&](int depth) { diary.push_back(fmt::format("second {}", depth)); });
  event(0);
  EXPECT_THAT(diary, ElementsAre("first 0", "first 1", "late 1", "second 0"));
}

TEST_F(Life, AListenerThatThrowsOrDiesDoesNotStopTheRest) {
  Event<> event;
  Tracked thrower, last;
  const Ref<Object> victim = Object::Create("victim");
  event.Subscribe(&thrower, [&] {
    victim->DestroyNow();
    throw std::runtime_error("oops");
  });
  event.Subscribe(victim.Get(), [&] { diary.push_back("victim"); });
  event.Subscribe(&last, [&] { diary.push_back("last"); });
  event();
  EXPECT_THAT(diary, ElementsAre("last"));
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("oops")));
  // The thrower stays subscribed; only the destroyed victim's entry is gone.
  EXPECT_EQ(event.ListenerCount(), 2);
}

}  // namespace
}  // namespace engine
