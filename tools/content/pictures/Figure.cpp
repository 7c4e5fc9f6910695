/*
 * Draws a person in a pose as pixel art, from limbs computed here and parts taken from the
 * library. The constructor settles the person's description, and later calls only read it, so
 * drawn parts and frames can be cached. Drawing a pose places hip, shoulders and hands, paints
 * from the farthest layer to the nearest, then trims, outlines and shades the result and sets its
 * pivot. Joints are measured with y upwards from the ground, and PixelAt turns them into canvas
 * pixels.
 */
#include "pictures/Figure.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <sstream>

namespace content::pictures {
namespace {

constexpr int kCanvasSide = 72;
constexpr Point kGround{36, 56};

constexpr double kLegLength = 13.2, kArmLength = 9, kTrunkLength = 10;

// Joint (0.5, 0.5) gives pixel (36, 55) and (-0.5, 2.5) gives (35, 53), so row 55 holds the soles.
// A plain cast instead of the floor would fold column -1 onto column 0.
Point PixelAt(Joint joint) {
  return {kGround.x + static_cast<int>(std::floor(joint.x)), kGround.y - 1 - static_cast<int>(std::floor(joint.y))};
}

/// The knee or elbow of a limb of two equal bones; `bend` is 1 for anticlockwise of the line from root to tip.
Joint Middle(Joint root, Joint tip, double length, double bend) {
  const Joint span = tip - root;
  const double reach = std::max(glm::length(span), 0.01);
  // `length` is both bones together. With length 10 and reach 6 the joint lies sqrt(100 - 36) / 2
  // = 4 off the middle of the line. A tip out of reach gives 0, so the limb is straight and its
  // bones stretch.
  const double out = std::sqrt(std::max(0.0, length * length - reach * reach)) / 2;
  return root + span / 2.0 + Joint(-span.y, span.x) / reach * out * bend;
}

void DrawBone(Canvas& canvas, Joint from, Joint to, double fromRadius, double toRadius, Pixel colour) {
  const Joint span = to - from;
  const double margin = std::max(fromRadius, toRadius);
  for (double y = std::floor(std::min(from.y, to.y) - margin) + 0.5; y < std::max(from.y, to.y) + margin; ++y) {
    for (double x = std::floor(std::min(from.x, to.x) - margin) + 0.5; x < std::max(from.x, to.x) + margin; ++x) {
      const Joint here(x, y);
      // The nearest point of the bone, from 0 at `from` to 1 at `to`. A bone without length gives
      // t = 0 and so a disc of `fromRadius`, which the hand and the foot seen from the front rely
      // on.
      const double t = std::clamp(glm::dot(here - from, span) / std::max(glm::dot(span, span), 0.01), 0.0, 1.0);
      const Joint away = here - (from + span * t);
      const double radius = std::lerp(fromRadius, toRadius, t);
      if (glm::length(away) > radius) continue;
      const Point pixel = PixelAt(here);
      canvas.Paint(pixel.x, pixel.y, colour);
    }
  }
}

/// Stamps a part by its centre. Quarter turns and a shear stand in for a rotation, which would scramble its pixels.
void StampLeaning(Canvas& canvas, const Canvas& part, Joint at, double lean, bool shear) {
  // Dividing by 100 rather than 90 moves the switch to a quarter turn up to a lean of 50: 49 stays
  // upright with a steep shear, while 60 turns once and shears back by 30.
  const int quarters = static_cast<int>(std::lround(lean / 100));
  const double slope = shear ? std::tan(glm::radians(lean - quarters * 90)) : 0;
  const Point origin = PixelAt(at);
  for (int y = 0; y < part.height; ++y) {
    const int up = part.height / 2 - y;
    // Each row moves as a whole, shortened to keep its length along the lean. At 30 degrees the
    // row 10 above the centre rises 9 and shifts 5 to the right.
    const int rise = static_cast<int>(std::lround(up / std::hypot(1, slope)));
    for (int x = 0; x < part.width; ++x) {
      Point offset{x - part.width / 2 + static_cast<int>(std::lround(rise * slope)), -rise};
      for (int turn = 0; turn < (quarters + 4) % 4; ++turn) offset = {-offset.y, offset.x};
      canvas.Paint(origin.x + offset.x, origin.y + offset.y, part.At(x, y));
    }
  }
}

}  // namespace

Figure::Figure(const Library& library, const std::string& person)
    : library(library), name(person), look(library.Describe("person", person)) {
  for (const char* key : {"size", "girth", "hem", "coat", "sleeves", "cuffs", "legs", "shoes", "flesh", "faces"})
    if (!look.contains(key)) throw PictureError(fmt::format("'{}' has no {}; base it on a look", person, key));
  size = look.at("size").Number();
  girth = look.at("girth").Number();
  // Parts see this through `look`, so it must be set before the first is drawn. A trunk written in
  // the description wins, as emplace keeps an existing key.
  look.emplace("trunk", std::round(kTrunkLength * size));
}

const Canvas& Figure::Part(const std::string& part) {
  // The right side of the assignment runs first, so a part that fails to draw leaves no empty
  // canvas in the cache.
  if (!parts.contains(part))
    parts[part] = pictures::Draw(library, library.Find(part, "people/parts"), {}, &look).canvas;
  return parts.at(part);
}

void Figure::DrawLeg(Canvas& canvas, const Pose& pose, Joint hip, Joint foot, int tone) const {
  const bool side = pose.view == "side";
  const Joint ankle = foot + Joint(0, 1);
  // The ankle sits one above the sole, hence the shorter leg. From the side the knee bends towards
  // positive x; from the front `side` is 0 and the leg stays straight.
  const Joint knee = Middle(hip, ankle, kLegLength * size - 1, side);
  const double thigh = girth > 6 ? 1.9 : 1.55;
  DrawBone(canvas, hip, knee, thigh, 1.3, Colour("legs") + tone);
  DrawBone(canvas, knee, ankle, 1.3, 1.0, Colour("legs") + tone);
  // A foot on the ground lies flat; one in the air follows the shin.
  const Joint shin = glm::normalize(ankle - knee + Joint(0, -0.01));
  const bool flat = foot.y < 0.6 && shin.y < -0.45;
  const Joint toe = !side ? Joint(0, 0) : flat ? Joint(1.8, 0) : Joint(-shin.y, shin.x) * 1.6;
  const Joint heel = flat ? foot + Joint(0, 0.5) : ankle + shin * 0.5;
  DrawBone(canvas, heel, heel + toe, flat && side ? 0.9 : 1.05, 0.8, Colour("shoes") + tone);
}

void Figure::DrawSkirt(Canvas& canvas, const Pose& pose, Joint hip) const {
  const double hem = look.at("hem").Number() * size;
  if (hem <= 0) return;
  // The cloth is a fan of strips from the waist to a hem that the thighs carry.
  const bool side = pose.view == "side";
  const auto edge = [&](Joint foot) {
    const Joint ankle = foot * size + Joint(0, 1);
    const Joint knee = Middle(hip, ankle, kLegLength * size - 1, side);
    // 1 is the knee and 2 the ankle. At size 1 half a leg is 6.6, so a hem of 9.9 gives 1.5 and
    // ends halfway down the shin.
    const double along = hem / (kLegLength * size / 2);
    return along < 1 ? hip + (knee - hip) * along : knee + (ankle - knee) * (along - 1);
  };
  Joint back = edge(pose.nearFoot), front = edge(pose.farFoot);
  if (!side) back = front = {hip.x, std::max(back.y, front.y)};
  // The strips below run from the smaller x to the larger, whichever foot is ahead.
  if (back.x > front.x) std::swap(back, front);
  const double half = girth / 2 - (side ? 1 : 0.4);
  const bool open = look.contains("open") && look.at("open").IsTrue();
  const Joint from = back - Joint(half + 0.8, 0), to = front + Joint(side && open ? -0.6 : half + !side * 0.8, 0);
  constexpr int kStrips = 10;
  for (int strip = kStrips; strip >= 0; --strip) {
    const double t = double(strip) / kStrips;
    // Leaves out strips 3 to 7 of 0 to 10, which opens the coat down the middle.
    if (open && pose.view == "front" && std::abs(t - 0.5) < 0.25) continue;
    DrawBone(canvas, hip + Joint(half * (2 * t - 1), 0), from + (to - from) * t + Joint(0, 0.5), 0.9, 0.75,
             Colour("coat") - (strip < 2));
  }
}

void Figure::DrawArm(Canvas& canvas, Joint shoulder, Joint hand, double bend, int tone) const {
  const Joint elbow = Middle(shoulder, hand, kArmLength * size, bend);
  const Joint wrist = hand + glm::normalize(elbow - hand + Joint(0, 0.01)) * 1.5;
  // Its shadow parts the sleeve from a coat of the same cloth.
  Canvas shadow(kCanvasSide, kCanvasSide);
  // The shadow is gathered on a canvas of its own, so a pixel under both bones darkens only once.
  // The index is shared, so both canvases must have the same size.
  if (tone == 0) {
    const Pixel shade{Pixel::Kind::Colour};
    DrawBone(shadow, shoulder + (elbow - shoulder) * 0.4 - Joint(0.8, 0.3), elbow - Joint(0.8, 0.3), 1.2, 1.2, shade);
    DrawBone(shadow, elbow - Joint(0.8, 0.3), wrist - Joint(0.8, 0.3), 1.2, 1.1, shade);
    for (size_t i = 0; i < shadow.pixels.size(); ++i)
      if (shadow.pixels[i].IsColour() && canvas.pixels[i].IsColour()) canvas.pixels[i] = canvas.pixels[i] - 1;
  }
  DrawBone(canvas, hand, hand, 1.05, 1.05, Colour("flesh") + tone);
  DrawBone(canvas, shoulder, elbow, 1.3, 1.1, Colour("sleeves") + tone);
  DrawBone(canvas, elbow, wrist, 1.1, 1.0, Colour("cuffs") + tone);
}

Frame Figure::Draw(const Pose& pose) {
  // Hands out a copy, so a caller may name its frame without touching the cached one.
  if (const auto known = std::ranges::find(drawn, pose, &std::pair<Pose, Frame>::first); known != drawn.end())
    return known->second;

  const bool side = pose.view == "side";
  // A seated hip keeps the pose's height at every size, so that it stays on the seat.
  const Joint hip(std::round(pose.hip.x * size), std::round(pose.hip.y * (pose.seated ? 1 : size)));
  const Joint up(std::sin(glm::radians(pose.lean)), std::cos(glm::radians(pose.lean)));
  const double trunk = look.at("trunk").Number();
  const Joint neck = glm::round(hip + up * trunk);
  const Joint shoulder = glm::round(hip + up * (trunk - 2));
  const Joint across(side ? 1 : std::ceil(girth / 2) + 1, 0), stance(side ? 0 : 2, 0);
  // Mirrors the near limbs in views other than the side, so that a positive x in the pose points
  // away from the body for both arms and both legs.
  const Joint outwards(side ? 1 : -1, 1);
  const Joint nearHand = glm::round(shoulder - across + pose.nearHand * outwards * size);
  const Joint farHand = glm::round(shoulder + across + pose.farHand * size);

  Canvas canvas(kCanvasSide, kCanvasSide);
  if (side) DrawArm(canvas, shoulder + across, farHand, -1, -1);
  DrawLeg(canvas, pose, hip + stance, pose.farFoot * size + stance, -side);
  DrawLeg(canvas, pose, hip - stance, pose.nearFoot * outwards * size - stance, 0);
  DrawSkirt(canvas, pose, hip);
  StampLeaning(canvas, Part("trunk-" + pose.view), hip, pose.lean, true);
  // Seen from the front, elbows mostly bend out of the picture's plane.
  constexpr double kFrontalBend = 0.3;
  if (!side) DrawArm(canvas, shoulder + across, farHand, kFrontalBend, 0);
  StampLeaning(canvas, Part(fmt::format("head-{}{}", pose.view, pose.eyesShut ? "-shut" : "")),
               neck + glm::round(pose.head), pose.lean, false);
  DrawArm(canvas, shoulder - across, nearHand, side ? -1 : -kFrontalBend, 0);
  if (!pose.prop.empty()) StampLeaning(canvas, Part(pose.prop), nearHand, 0, false);

  Frame frame{"", std::move(canvas), kGround};
  frame.Trim();
  Canvas outlined(frame.canvas.width + 2, frame.canvas.height + 2);
  outlined.Stamp(frame.canvas, 1, 1);
  outlined.Outline(Pixel::Tone(-3));
  for (int y = 0; y < outlined.height; ++y) {
    for (int x = 0; x < outlined.width; ++x) {
      Pixel& pixel = outlined.pixels[y * outlined.width + x];
      if (!pixel.IsColour()) continue;
      pixel = pixel - static_cast<int>(std::lround(pose.dark));
      pixel.opacity = static_cast<uint8_t>(pixel.opacity * pose.opacity / 100);
      // The margin moved the soles down by one, onto the row that the pivot, not yet adjusted,
      // still names.
      if (y > frame.pivot.y || pixel.opacity == 0) pixel = {};  // No outline under the soles.
    }
  }
  frame.canvas = std::move(outlined);
  // Moves the pivot against the offset, so the figure shifts right and up without redrawing. With
  // the ground at row 40 and no offset the pivot is 40 + 1 - 16 = 25.
  frame.pivot = {frame.pivot.x + 1 - static_cast<int>(std::lround(pose.offset.x)),
                 frame.pivot.y + 1 - kPivotHeight + static_cast<int>(std::lround(pose.offset.y))};
  return drawn.emplace_back(pose, std::move(frame)).second;
}

std::vector<Frame> Figure::Draw(const Clip& clip) {
  std::vector<Frame> frames;
  for (const Pose& pose : clip.poses) {
    frames.push_back(Draw(pose));
    frames.back().name = fmt::format("{}.{}", clip.name, frames.size() - 1);
  }
  return frames;
}

std::vector<Frame> Figure::Portraits() const {
  std::vector<Frame> frames;
  std::istringstream emotions(look.at("faces").Text());
  for (std::string emotion; emotions >> emotion;) {
    Variables shared = library.Describe("mood", emotion);
    // Insert keeps existing keys, so the mood's values win over the person's.
    shared.insert(look.begin(), look.end());
    Canvas canvas = pictures::Draw(library, library.Find("portrait", "people/faces"), {}, &shared).canvas;
    const Point centre{canvas.width / 2, canvas.height / 2};
    frames.push_back({name + "." + emotion, std::move(canvas), centre});
  }
  return frames;
}

}  // namespace content::pictures
