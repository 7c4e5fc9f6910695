/*
 * Plays the clip declarations out into ticks and writes them as the states of an animator graph. A
 * clip holds its distinct poses once and an order of indices into them, one per tick. While it is
 * read, a single working pose passes from key to key: a key changes it and appends ticks, and a
 * swap appends the ticks so far with the limbs exchanged. Calls are stored by tick, that is by
 * position in the order, so ticks may only be appended.
 */
#include "pictures/Pose.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

namespace content::pictures {
namespace {

// Keys of the joints in the source. Set and Between both go through this table and the next, so a
// field entered here can be written in a pose and is blended between keys as well.
const std::map<std::string, Joint Pose::*> kJoints = {
    {"hip", &Pose::hip},   {"a", &Pose::nearFoot}, {"b", &Pose::farFoot}, {"n", &Pose::nearHand},
    {"m", &Pose::farHand}, {"head", &Pose::head},  {"at", &Pose::offset}};
const std::map<std::string, double Pose::*> kAmounts = {
    {"lean", &Pose::lean}, {"dim", &Pose::dark}, {"opacity", &Pose::opacity}};

// Reads "3,-2" as x 3 and y -2, and throws if a number or the separator between them is missing.
Joint ReadJoint(const std::string& text) {
  std::istringstream stream(text);
  Joint joint;
  char comma = 0;
  if (!(stream >> joint.x >> comma >> joint.y)) throw PictureError("a joint is written X,Y");
  return joint;
}

void Set(Pose& pose, const std::string& key, const Value& value) {
  if (kJoints.contains(key)) {
    pose.*kJoints.at(key) = ReadJoint(value.Text());
  } else if (kAmounts.contains(key)) {
    pose.*kAmounts.at(key) = value.Number();
  } else if (key == "seated" || key == "shut") {
    (key == "shut" ? pose.eyesShut : pose.seated) = value.IsTrue();
  } else if (key == "view" || key == "prop") {
    (key == "view" ? pose.view : pose.prop) = value.Text();
  } else {
    throw PictureError(fmt::format("a pose has no '{}'", key));
  }
}

// Joints and amounts are blended, but a view, a prop or a flag has no halfway state and is taken
// whole from the nearer end. At t = 0.25 a lean from 0 to 10 is 2.5 and the view is still that of
// `from`; at 0.5 it changes.
Pose Between(const Pose& from, const Pose& to, double t) {
  Pose pose = t < 0.5 ? from : to;
  for (const auto& [key, joint] : kJoints) pose.*joint = from.*joint + (to.*joint - from.*joint) * t;
  for (const auto& [key, amount] : kAmounts) pose.*amount = std::lerp(from.*amount, to.*amount, t);
  return pose;
}

// Starts from the defaults of Pose, so fields that the description leaves out do not carry over
// from an earlier pose.
Pose NamedPose(const Library& library, const std::string& name) {
  Pose pose;
  for (const auto& [key, value] : library.Describe("pose", name)) Set(pose, key, value);
  return pose;
}

// Appends one tick. An equal pose is reused, so showing A, B, A stores two poses and the order 0,
// 1, 0.
void Show(Clip& clip, const Pose& pose) {
  auto known = std::ranges::find(clip.poses, pose);
  if (known == clip.poses.end()) known = clip.poses.insert(known, pose);
  clip.order.push_back(static_cast<int>(known - clip.poses.begin()));
}

/// Repeats the clip so far with the other arm and leg.
void OtherSide(Clip& clip) {
  // Taken before the loop, since Show lengthens the order as it goes.
  const int ticks = static_cast<int>(clip.order.size());
  for (int tick = 0; tick < ticks; ++tick) {
    // A copy, because the original stays in use and Show may move the vector's elements.
    Pose pose = clip.poses[clip.order[tick]];
    std::swap(pose.nearFoot, pose.farFoot);
    // A prop stays in the near hand, so the arms are not exchanged while one is held.
    if (pose.prop.empty()) std::swap(pose.nearHand, pose.farHand);
    Show(clip, pose);
    // Calls recur in the second half: with 6 ticks, a call at tick 2 is made again at 8.
    for (auto* calls : {&clip.calls, &clip.playerCalls})
      if (calls->contains(tick)) calls->emplace(tick + ticks, calls->at(tick));
  }
}

// Changes `pose` in place, so the next key starts from it unless it names a pose of its own. With
// in=3 and wait=1 it appends four ticks: blends at 1/3 and 2/3, then the full pose twice.
void AddKey(const Library& library, const Statement& key, Clip& clip, Pose& pose) {
  const Pose before = pose;
  if (!key.rows.empty()) pose = NamedPose(library, key.rows.front());
  // The names listed here are timing; what else the key sets goes to the pose.
  Variables timing{{"in", 1}, {"wait", 0}, {"call", std::string()}, {"player", std::string()}};
  for (const auto& [name, value] : library.Evaluate(key)) {
    if (timing.contains(name)) {
      timing.at(name) = value;
    } else {
      Set(pose, name, value);
    }
  }
  for (int tick = 1, ticks = timing.at("in").Whole(); tick < ticks; ++tick)
    Show(clip, Between(before, pose, double(tick) / ticks));
  // The first tick that shows the full pose, after the blends, which is when the calls are made.
  const int now = static_cast<int>(clip.order.size());
  if (timing.at("call").IsTrue()) clip.calls[now] = timing.at("call").Text();
  if (timing.at("player").IsTrue()) clip.playerCalls[now] = timing.at("player").Text();
  for (int tick = 0; tick <= timing.at("wait").Whole(); ++tick) Show(clip, pose);
}

Clip ReadClip(const Library& library, const Picture& declaration) {
  Clip clip;
  // Follows the statement being read, so that the catch below can say where an error arose.
  int line = declaration.source.line;
  try {
    clip = {.name = declaration.Name(), .settings = library.Evaluate(declaration.source)};
    Pose pose = NamedPose(library, declaration.base.empty() ? "stand" : declaration.base);
    for (const Statement& statement : declaration.source.body) {
      line = statement.line;
      if (statement.command == "key") {
        AddKey(library, statement, clip, pose);
      } else if (statement.command == "swap") {
        OtherSide(clip);
      } else {
        throw PictureError("a clip is made of 'key' and 'swap' lines");
      }
    }
    // A clip without keys becomes one tick of its starting pose, so the order is never empty.
    if (clip.order.empty()) Show(clip, pose);
  } catch (const PictureError& error) {
    throw error.At(declaration.file, line);
  }
  return clip;
}

nlohmann::json StateJson(const Clip& clip, bool forPlayer) {
  constexpr int kDefaultFps = 8;
  // Numbers are written as strings. The clip's own settings are applied afterwards and replace
  // these defaults.
  nlohmann::json state{{"frames", clip.name}, {"fps", std::to_string(kDefaultFps)}};
  for (int index : clip.order) state["order"].push_back(std::to_string(index));
  for (const auto& [key, value] : clip.settings) {
    if (key == "from") {
      std::istringstream names(value.Text());
      for (std::string name; names >> name;) state[key].push_back(name);
    } else {
      state[key] = key == "loop" ? "true" : value.Text();
    }
  }
  // A copy, as the same clip also serves the other graph. Where both kinds of call fall on one
  // tick they are joined with "; ", the general one first.
  std::map<int, std::string> calls = clip.calls;
  if (forPlayer)
    for (const auto& [tick, call] : clip.playerCalls) calls[tick] += (calls[tick].empty() ? "" : "; ") + call;
  for (const auto& [tick, call] : calls) state["events"][std::to_string(tick)] = call;
  return state;
}

}  // namespace

std::vector<Clip> ReadClips(const Library& library) {
  std::vector<Clip> clips;
  for (const Picture* declaration : library.Declared("clip")) clips.push_back(ReadClip(library, *declaration));
  return clips;
}

std::string AnimatorGraphJson(const std::vector<Clip>& clips, bool forPlayer) {
  nlohmann::json graph{
      {"sheet", "people/dize"}, {"loopBehaviour", "LoopingAnimation"}, {"onceBehaviour", "OneShotAnimation"}};
  for (const Clip& clip : clips) graph["states"][clip.name] = StateJson(clip, forPlayer);
  return graph.dump();
}

}  // namespace content::pictures
