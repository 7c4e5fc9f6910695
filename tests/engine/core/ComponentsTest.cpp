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

}  // namespace
}  // namespace engine
