/*
 * Checks triggers, shapes, queries and the movement of bodies in small scenes built anew by each
 * test. Every object made by the fixture's helpers carries a witness beside its collider, which
 * notes the triggers entered and left in order, so either side of a contact can be asked. Asking
 * empties the notes, and a later check covers just what happened since. Contacts and movement are
 * worked out as the world steps, so a test changes the scene, steps and then looks.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Queries.h"
#include "engine/physics/Shapes.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes "+name" and "-name" for what enters and leaves.
class Witness : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    // Noted before the callback runs, since that may destroy this very object.
    seen.push_back("+" + other.object.Name());
    if (onEnter) onEnter();
  }
  void OnTriggerExit(Collider& other) override { seen.push_back("-" + other.object.Name()); }
  std::vector<std::string> Take() { return std::exchange(seen, {}); }

  std::vector<std::string> seen;
  std::function<void()> onEnter;
};

class Physics : public WorldTest {
 protected:
  // Makes an object with a witness and one collider, whose shape the caller sets while it is being
  // added.
  template <class Shape>
  static Object& Make(std::string name, Vec2 place, bool isTrigger, std::function<void(Shape&)> shape) {
    Object& object = Object::Create(std::move(name));
    object.SetPosition(place);
    object.Add<Witness>();
    object.Add<Shape>([&](Shape& collider) {
      collider.isTrigger = isTrigger;
      shape(collider);
    });
    return object;
  }
  static Object& Box(std::string name, Vec2 place, Vec2 size, bool isTrigger = false) {
    return Make<BoxCollider>(std::move(name), place, isTrigger, [&](auto& box) { box.SetSize(size); });
  }
  // Its box is two high about its position, so on a floor whose top is at 0 it stands at y = 1.
  static Object& Walker(Vec2 place) {
    Object& walker = Box("walker", place, {0.5f, 2});
    walker.Add<Body>();
    return walker;
  }
  static auto Seen(Object& object) { return object.Get<Witness>()->Take(); }
};

TEST_F(Physics, BothSidesHearOnceOfATeleportAndExitsComeFirst) {
  Object& first = Box("first", {0, 0}, {2, 2}, true);
  Box("second", {50, 0}, {2, 2}, true);
  Object& walker = Walker({0, 0});
  walker.Get<Body>()->isKinematic = true;
  Step(3);
  EXPECT_THAT(Seen(first), ElementsAre("+walker"));
  EXPECT_THAT(Seen(walker), ElementsAre("+first"));

  // A change of parent alone must neither end the contact nor begin it anew.
  walker.SetParent(&Object::Create("carrier"));
  Step();
  EXPECT_THAT(Seen(walker), IsEmpty());

  // Moves the walker through its parent, without a write to its own position.
  walker.Parent()->SetPosition({50, 0});
  Step(3);
  EXPECT_THAT(Seen(first), ElementsAre("-walker"));
  EXPECT_THAT(Seen(walker), ElementsAre("-first", "+second"));
}

TEST_F(Physics, EveryWayOfSwitchingOffEndsAContact) {
  Object& zone = Box("zone", {0, 0}, {2, 2}, true);
  Object& crate = Box("crate", {0, 0}, {1, 1});
  // Overlaps the crate all along but never appears in its notes, as neither of the two is a
  // trigger.
  Box("another solid", {0, 0}, {1, 1}).SetPosition({0, 0.1f});
  Step();
  // Off and on again between two steps still counts as leaving and entering.
  zone.Get<Collider>()->SetEnabled(false);
  zone.Get<Collider>()->SetEnabled(true);
  Step();
  zone.SetActive(false);
  Step();
  zone.SetActive(true);
  Step();
  zone.Destroy();
  Step();
  EXPECT_THAT(Seen(crate), ElementsAre("+zone", "-zone", "+zone", "-zone", "+zone", "-zone"));
}

TEST_F(Physics, ATriggerThatDestroysItselfIsEnteredBeforeItIsLeft) {
  Object& zone = Box("zone", {0, 0}, {2, 2}, true);
  // Destroys the zone in the midst of its own enter event; the crate must still hear both halves,
  // in order.
  zone.Get<Witness>()->onEnter = [&] { zone.DestroyNow(); };
  Object& crate = Box("crate", {0, 0}, {1, 1});
  Step(2);
  EXPECT_THAT(Seen(crate), ElementsAre("+zone", "-zone"));
}

TEST_F(Physics, ShapesAreTestedByTheirOutlineNotTheirBounds) {
  Make<CircleCollider>("circle", {0, 0}, true, [](auto& circle) { circle.SetRadius(1); });
  Make<CapsuleCollider>("capsule", {10, 0}, true, [](auto& capsule) { capsule.SetSize({2, 6}); });
  Make<EdgeCollider>("edge", {20, 0}, true, [](auto& edge) { edge.SetPoints({{0, 0}, {2, 2}, {4, 2}}); });
  Make<PolygonCollider>("cup", {30, 0}, true, [](auto& cup) {
    cup.SetPoints({{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}});
  });
  Box("plank", {40, 0}, {4, 0.2f}, true).SetRotation(45);

  // The empty names lie within a shape's bounds but off its outline. (0.9, 0.9) is 1.27 from the
  // middle of a circle of radius 1, (10.9, 2.9) is as far from the centre of the capsule's upper
  // cap at (10, 2), and (31.5, 2) is in the hollow of the cup.
  const std::pair<Vec2, std::string> cases[] = {
      {{0.6f, 0.6f}, "circle"},
      {{0.9f, 0.9f}, ""},
      {{10.9f, 1.9f}, "capsule"},
      {{10, 2.9f}, "capsule"},
      {{10.9f, 2.9f}, ""},
      {{21, 1}, "edge"},
      {{23, 1}, ""},
      {{32.5f, 2.5f}, "cup"},
      {{31.5f, 2}, ""},
      {{41, 1}, "plank"},
      {{41, -1}, ""},
  };
  for (const auto& [point, name] : cases) {
    Object& probe = Box("probe", point, {0.1f, 0.1f});
    Step();
    EXPECT_EQ(Seen(probe), name.empty() ? std::vector<std::string>{} : std::vector{"+" + name})
        << fmt::format("{}", point);
    // Gone at once, or the query below would count the probe itself.
    probe.DestroyNow();
    // A line has no inside.
    EXPECT_EQ(CollidersAt(point).size(), name.empty() || name == "edge" ? 0u : 1u) << fmt::format("{}", point);
  }
}

TEST_F(Physics, ARayFindsTheNearestColliderOfItsLayer) {
  // The ray starts inside this box, which must not count as a hit.
  Box("around the start", {0, 0}, {1, 1}).SetLayer(8);
  // Made before the nearer one, so that order of creation cannot give the right answer by chance.
  Box("far", {9, 0}, {1, 1}).SetLayer(8);
  Box("near", {5, 0}, {1, 1}).SetLayer(8);
  Box("other layer", {2, 0}, {1, 1});

  const auto hit = Raycast({0, 0}, {1, 0}, 20, InLayer(8));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object.Name(), "near");
  // The near face of a box one wide about 5.
  EXPECT_FLOAT_EQ(hit->point.x, 4.5f);
  EXPECT_FALSE(Linecast({0, 0}, {4.4f, 0}, InLayer(8)));
}

TEST_F(Physics, ABodyFallsOntoAThinFloorAndRestsExactly) {
  // The floor's top is at 0. Free fall from 80 would end at some 0.65 units a step, five times the
  // floor's thickness, so looking for overlaps after each move could miss it.
  Box("floor", {300, -0.0625f}, {40, 0.125f});
  Object& walker = Walker({300.3f, 80});
  StepSeconds(1);
  EXPECT_NEAR(walker.Position().y, 80 - Body::kGravity / 2, 0.1);
  StepSeconds(4);
  EXPECT_EQ(walker.Position(), Vec2(300.3f, 1));

  const auto version = walker.TransformVersion();
  Step(30);
  // A body at rest does not write its transform.
  EXPECT_EQ(walker.TransformVersion(), version);
}

TEST_F(Physics, ABodyLeavesSolidsTheShortWayButAWriteWins) {
  Box("floor", {0, -0.5f}, {40, 1});
  Box("wall", {5, 2}, {1, 4});
  Object& walker = Walker({4.5f, 0.9f});
  Step();
  // It overlaps the wall's face at 4.5 by 0.25 and the floor by 0.1, and is moved out of each by
  // just that much.
  EXPECT_EQ(walker.Position(), Vec2(4.25f, 1));

  // The wall lies between the old place and the new one, but a written position is not stopped by
  // it.
  walker.SetPosition({10, 1});
  Step();
  EXPECT_EQ(walker.Position(), Vec2(10, 1));
}

TEST_F(Physics, ABodyRidesItsFloorOnceEvenIfTheyShareACarrier) {
  Object& floor = Box("floor", {0, -0.5f}, {4, 1});
  Object& walker = Walker({0, 1});
  const auto ride = [&](Object& moved) {
    // Lets the walker come to rest on its floor before that moves.
    Step();
    for (int i = 0; i < 8; ++i) {
      moved.Translate({0.5f, -0.25f});
      Step();
    }
  };
  ride(floor);
  EXPECT_EQ(walker.Position(), Vec2(4, -1));

  Object& carrier = Object::Create("carrier");
  floor.SetParent(&carrier);
  walker.SetParent(&carrier);
  ride(carrier);
  // Eight moves add (4, -2) to (4, -1). Carried by both its parent and its floor, the walker would
  // end at (12, -5).
  EXPECT_EQ(walker.Position(), Vec2(8, -3));
}

TEST_F(Physics, APushedBodySlidesToRestOrToAWall) {
  Box("floor", {0, -0.5f}, {40, 1});
  Box("wall", {-2, 2}, {1, 4});
  Object& walker = Walker({0, 1});
  walker.Get<Body>()->AddForce({240, 0});
  StepSeconds(3);
  // Four units a second, braked by 0.4 g.
  EXPECT_NEAR(walker.Position().x, 2.04, 0.1);

  // By the same measure this is 100 units a second, or 1.67 a step, more than the wall is thick.
  // It must still stop at the wall's face: -1.5 + 0.25 = -1.25.
  walker.Get<Body>()->AddForce({-6000, 0});
  StepSeconds(1);
  EXPECT_EQ(walker.Position(), Vec2(-1.25f, 1));
}

}  // namespace
}  // namespace engine
