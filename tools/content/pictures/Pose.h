// The poses of the jointed figure, and the clips that are made of them.
#pragma once

#include <glm/vec2.hpp>

#include "pictures/Library.h"

namespace content::pictures {

/// In pixels of a grown figure; x points the way it faces, y up.
using Joint = glm::dvec2;

struct Pose {
  Joint hip{}, nearFoot{}, farFoot{};  ///< From the ground below the figure.
  Joint nearHand{}, farHand{};         ///< From the shoulder.
  Joint head{};                        ///< From its place on the neck.
  Joint offset{};                      ///< Moves the whole picture.
  double lean = 0;                     ///< Of the trunk, in degrees forwards.
  double dark = 0;                     ///< Steps down the ramps.
  double opacity = 100;
  bool seated = false;  ///< The hip's height is a seat's, whatever the figure's size.
  bool eyesShut = false;
  std::string view = "side";
  std::string prop;  ///< In the near hand.

  bool operator==(const Pose&) const = default;
};

struct Clip {
  std::string name;
  /// The fields of its animator state that the source gives: fps, then, from, when, loop.
  Variables settings;
  std::vector<Pose> poses;
  /// Indices into `poses`, one for each tick.
  std::vector<int> order;
  /// Calls by tick, for every character and for the player alone.
  std::map<int, std::string> calls, playerCalls;
};

/// The `clip` declarations, played out key by key.
std::vector<Clip> ReadClips(const Library& library);

/// The fields of the animator graph that plays these clips, as JSON.
std::string AnimatorGraphJson(const std::vector<Clip>& clips, bool forPlayer);

}  // namespace content::pictures
