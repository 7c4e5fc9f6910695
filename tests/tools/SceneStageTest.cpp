/*
 * Checks how YAML scenes and templates are expanded into JSON, and how mistakes in them are
 * reported. CompileScene sets one scene beside fixed templates, scene parts and a palette, takes
 * the problems back as text, empty if there are none, and leaves the results in files. Outline
 * folds a built scene into one line to compare, while failing scenes are matched on file, line and
 * message. The last test leaves scenes aside and covers data files in layers.
 */
#include <nlohmann/json.hpp>

#include "tools/ContentTest.h"

namespace content {
namespace {

using testing::HasSubstr;

constexpr const char* kTemplates = R"(
Lamp:
  params: {sprite: ~, size: [2, 4], lit: true, height: $(size.y - 1)}
  Look: {sprite: lamps/$sprite.0, tint: {r: 1, g: 1}}
  Hum: {unless: $lit}
  children:
    - {name: $name glow, if: $lit, at: [0, $(height / 2)]}
Tall Lamp: {template: Lamp, sprite: tall, size: [1, 9]}
Ring: {template: Ring}
)";

/// One line for the tree, without the places.
std::string Outline(const nlohmann::json& object) {
  std::string text = object.value("name", "");
  if (object.contains("at")) text += object["at"].dump();
  // A missing list becomes null, over which the loop makes no turn.
  for (const auto& each : object.value("components", nlohmann::json())) {
    // Dumped keys come out sorted, not as written, so an expected tint has g before r.
    text += " " + each.value("type", "") + (each.contains("fields") ? each["fields"].dump() : "");
  }
  for (const auto& child : object.value("children", nlohmann::json())) text += " (" + Outline(child) + ")";
  std::erase(text, '"');
  return text;
}

class SceneStage : public ContentTest {
 protected:
  std::string CompileScene(const std::string& scene) {
    std::string templates = kTemplates;
    // Ring contains itself, so it stays only for a scene that mentions it. The erasing runs to the
    // end of the text, so Ring must remain the last template.
    if (scene.find("Ring") == std::string::npos) templates.erase(templates.find("Ring"));
    return Compile({{"scenes/S.scene.yaml", scene},
                    {"templates/t.yaml", templates},
                    {"scenes/parts/a.yaml", "- name: A"},
                    {"scenes/parts/b.yaml", "{params: {x: 1}, objects: [{name: B$x}]}"},
                    {"pictures/palette.pic", "ramp ink 000000 111111 222222 333333 444444 555555"}});
  }
};

TEST_F(SceneStage, ExpandsWhatIsWritten) {
  // Counting starts at 0: the third P stands at 1 + 2 * 0.1, and $ink.1 is the second colour of
  // the ramp. 50% becomes the alpha 80, 128 of 255 in hex. No target 1 is written, so "(unused)"
  // fills its place.
  const std::pair<const char*, const char*> kCases[] = {
      {"{template: Lamp, name: L, sprite: old}", "L Look{sprite:lamps/old.0,tint:{g:1,r:1}} (L glow[0,1.5])"},
      {"{template: Lamp, sprite: a, lit: false, Look: {tint: {g: 0}}}",
       "Lamp Look{sprite:lamps/a.0,tint:{g:0,r:1}} Hum"},
      {"{template: Tall Lamp, name: T, remove: Look, set: {T glow: {Box: {}}}, children: {name: C}}",
       "T (T glow[0,4] Box) (C)"},
      {"{name: A, children: {name: B, Box: {}, Hum: {}}, remove: B/Box}", "A (B Hum)"},
      {"{name: P$i, at: [1, 2], repeat: 3, step: [0.1, 0]}", "P0[1,2]; P1[1.1,2]; P2[1.2,2]"},
      {"{name: P, each: [3, 5], at: [$item, $(-i * (2 + 1))]}", "P[3,0]; P[5,-3]"},
      {"{name: P, each: [{name: Q}, {at: [1, 1]}]}", "Q; P[1,1]"},
      {"{name: T, targets: {2 door: [5, 1], 0: [1, 1]}}", "T (0[1,1]) (unused) (2 door[5,1])"},
      {"[{include: parts/*}, {include: parts/b, x: 2}]", "A; B1; B2"},
      {"{name: $$5, Box: {a: $ink.1, b: $ink.2 50%}, Box 2: {}}", "$5 Box{a:#111111,b:#22222280} Box"},
  };
  for (const auto& [scene, expected] : kCases) {
    ASSERT_EQ(CompileScene(scene), "") << scene;
    const auto compiled = nlohmann::json::parse(files.at("scenes/S.json"));
    std::string outline;
    for (const auto& object : compiled["objects"]) outline += (outline.empty() ? "" : "; ") + Outline(object);
    EXPECT_EQ(outline, expected);
  }
  // Tall Lamp gives the sprite that Lamp leaves without a value.
  EXPECT_TRUE(files.contains("templates/Tall Lamp.json"));
  EXPECT_FALSE(files.contains("templates/Lamp.json"));
}

TEST_F(SceneStage, ReportsAMistakeAtItsLineAndKeepsTheOtherObjects) {
  const std::pair<const char*, const char*> kCases[] = {
      {"{template: Lamb}", "there is no template 'Lamb'; did you mean 'Lamp'?"},
      {"{template: Lamp}", "'Lamp' needs a value for 'sprite'"},
      {"{template: Lamp, sprite: a, hight: 2}", "'Lamp' has no parameter 'hight'; did you mean 'height'?"},
      {"{template: Tall Lamp, set: {Bulb: {active: false}}}", "there is no child 'Bulb'"},
      {"{template: Tall Lamp, remove: Bulb}", "there is no component or direct child 'Bulb'"},
      {"{nmae: A}", "'nmae' means nothing here"},
      {"{name: $ink.9}", "'$ink' is no parameter and no palette colour"},
      {"{name: $(1 / 0)}", "cannot work out this sum"},
      {"{include: parts/c}", "there is no file scenes/parts/c.yaml"},
      {"{targets: {1 a: [0, 0], 1 b: [0, 0]}}", "there is a target 1 already"},
  };
  for (const auto& [object, message] : kCases) {
    EXPECT_THAT(CompileScene(fmt::format("- name: Kept\n- {}", object)),
                HasSubstr(fmt::format("S.scene.yaml:2: {}", message)));
    EXPECT_THAT(files.at("scenes/S.json"), HasSubstr("Kept"));
  }
  EXPECT_THAT(CompileScene("template: Ring"), HasSubstr("t.yaml:9: this contains itself"));
  EXPECT_THAT(CompileScene("name: A\nname: B"), HasSubstr("S.scene.yaml:2: 'name' is written twice"));
  EXPECT_THAT(CompileScene("- name: A\n- {at: [1, 2}"), HasSubstr("S.scene.yaml:2: "));
}

TEST_F(SceneStage, ANameIsDefinedOnceALayer) {
  EXPECT_THAT(Compile({{"data/a.yaml", "X: {a: 1}"}, {"data/b.yaml", "X: {a: 2}"}}),
              HasSubstr("data/b.yaml:1: 'X' is defined at data/a.yaml:1 too"));
  // The later layer replaces X whole, so Y inherits b but no a, and its own c wins over the 3 of
  // X.
  ASSERT_EQ(Compile({{"data/a.yaml", "X: {a: 1}\nY: {like: X, c: 4}"}, {"+data/b.yaml", "X: {b: 2, c: 3}"}}), "");
  EXPECT_EQ(nlohmann::json::parse(files.at("data/Y.json"))["fields"].dump(), R"({"b":"2","c":"4"})");
}

}  // namespace
}  // namespace content
