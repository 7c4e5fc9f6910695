#include <cstdint>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/WorldTest.h"

namespace engine {
namespace {

/// Something that a component may also be, at a distance from where the component begins.
struct Numbered {
  virtual ~Numbered() = default;
  int number = -1;
};

/// Of a size by its kind, so that kinds have what they are at different distances.
template <int N>
struct Padding {
  char bytes[8 * (N % 3 + 1)] = {};
};

template <int N>
class Kind : public Component, public Padding<N>, public Numbered {};

class Other : public Component {};

class Components : public WorldTest {};

/// The kilobytes of the calling thread's stack that are in memory; a thread's own storage lies at the top of it.
long ResidentStackKilobytes() {
  const int here = 0;
  const auto at = reinterpret_cast<std::uintptr_t>(&here);
  std::ifstream maps("/proc/self/smaps");
  bool within = false;
  for (std::string line; std::getline(maps, line);) {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    char dash = 0;
    if (std::istringstream range(line); range >> std::hex >> begin >> dash >> end && dash == '-') {
      within = begin <= at && at < end;
    } else if (within && line.starts_with("Rss:")) {
      return std::stol(line.substr(4));
    }
  }
  return -1;
}

// The answers of the casts are remembered by kind, in more kinds than there are places to keep them, so that kinds
// share a place: each still finds what it is and only that, however they come in turn.
TEST_F(Components, EachOfManyKindsFindsWhatItIsWhateverCameBefore) {
  std::vector<Object*> objects;
  [&]<int... N>(std::integer_sequence<int, N...>) {
    const auto add = [&]<int K>(std::integral_constant<int, K>) {
      objects.push_back(&Object::Create());
      objects.back()->Add<Kind<K>>()->number = K;
    };
    (void)std::initializer_list<int>{(add(std::integral_constant<int, N>()), 0)...};
  }(std::make_integer_sequence<int, 300>());
  Object& plain = Object::Create();
  plain.Add<Other>();
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < std::ssize(objects); ++i) {
      // From the end too, so that each kind comes after others than the first time.
      const int at = round == 1 ? std::ssize(objects) - 1 - i : i;
      const Object& object = *objects[at];
      const auto numbered = object.Get<Numbered>();
      ASSERT_TRUE(numbered) << "round " << round << ", object " << at;
      EXPECT_EQ(numbered.Get(), dynamic_cast<Numbered*>(object.Get<Component>().Get())) << "round " << round;
      EXPECT_EQ(numbered->number, at) << "round " << round;
      EXPECT_FALSE(object.Get<Other>()) << "round " << round << ", object " << at;
      EXPECT_FALSE(plain.Get<Numbered>()) << "round " << round << ", after object " << at;
    }
  }
}

// The game asks for components of some hundred and fifty types. Every thread, the renderer's and the decoders' among
// them, would carry its own copy of what only the thread that asks has use for.
TEST_F(Components, AThreadThatAsksForNoCastsHoldsNoTablesOfThem) {
  Object& object = Object::Create();
  object.Add<Other>();
  const int found = [&]<int... N>(std::integer_sequence<int, N...>) {
    return (int(bool(object.Get<Kind<N>>())) + ...);
  }(std::make_integer_sequence<int, 200>());
  EXPECT_EQ(found, 0);
  long resident = 0;
  std::jthread([&] { resident = ResidentStackKilobytes(); }).join();
  ASSERT_GT(resident, 0) << "no stack found in /proc/self/smaps";
  EXPECT_LT(resident, 256) << "kilobytes of a new thread's stack in memory";
}

TEST_F(Components, AnotherThreadFindsWhatEachKindIsWithTablesOfItsOwn) {
  Object& first = Object::Create();
  first.Add<Kind<1>>()->number = 1;
  Object& plain = Object::Create();
  plain.Add<Other>();
  ASSERT_TRUE(first.Get<Numbered>());
  for (int round = 0; round < 2; ++round) {
    int number = 0;
    bool plainIsNumbered = true;
    std::jthread([&] {
      number = first.Get<Numbered>()->number;
      plainIsNumbered = bool(plain.Get<Numbered>());
    }).join();
    EXPECT_EQ(number, 1) << "round " << round;
    EXPECT_FALSE(plainIsNumbered) << "round " << round;
  }
}

}  // namespace
}  // namespace engine
