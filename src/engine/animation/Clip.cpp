/*
 * Resolves one written state against one object, then plays it by time. Construction goes in a
 * fixed order: frames settle the rate, tracks may extend the length, and events need both to turn
 * their moments into seconds. Afterwards Show sets the sprite and the tracks for a given time,
 * while the owner walks through the sorted calls and passes each to Send.
 */
#include "engine/animation/Clip.h"

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace engine {

Clip::Clip(Object& object, const StateMachine::State& state, const Asset<SpriteSheet>& sheet, float defaultFps)
    : loop(state.written.loop), object_(object), fps_(state.written.fps.value_or(defaultFps)) {
  const AnimatorState& written = state.written;
  FindFrames(state, sheet);
  // A length without a rate spreads the frames over it: 6 frames in 0.5 seconds run at 12 per
  // second.
  if (written.length > 0 && !written.fps && !frames_.empty()) fps_ = frames_.size() / *written.length;
  length = frames_.size() / fps_;

  for (const auto& [property, keys] : written.animate) {
    try {
      tracks_.push_back(BindTrack(object, property, keys));
      // Reading the last key relies on BindTrack having thrown for an empty set of keys.
      length = std::max(length, keys.rbegin()->first);
    } catch (const std::invalid_argument& error) {
      Log::Error("{}: the state '{}' cannot animate '{}': {}", object.Path(), state.name, property, error.what());
    }
  }
  ReadEvents(written);

  // The first component with a sprite field takes the frames.
  for (Component* component : object.Components()) {
    spriteField_ = component->FindField<Asset<Sprite>>("sprite");
    if (!spriteField_) continue;
    spriteOwner_ = component;
    break;
  }
}

void Clip::FindFrames(const StateMachine::State& state, const Asset<SpriteSheet>& sheet) {
  const AnimatorState& written = state.written;
  const std::string name = written.frames.value_or(state.name);
  // "sheet/name" takes the sequence from another sheet; the last slash divides the two.
  if (const auto slash = name.rfind('/'); slash != std::string::npos) {
    const Asset<SpriteSheet> other(name.substr(0, slash));
    if (other.Get()) frames_ = other->Sequence(name.substr(slash + 1));
  } else if (sheet.Get()) {
    frames_ = sheet->Sequence(name);
  }
  if (frames_.empty()) {
    // Only frames asked for by name are missed aloud. A state that merely has tracks may have
    // none.
    if (written.frames && !name.empty()) Log::Error("{}: there are no frames '{}'", object_.Path(), name);
    return;
  }

  // The order picks from the drawn frames by number and may repeat them, as in 0, 1, 2, 1.
  // Reversing comes after it.
  if (!written.order.empty()) {
    const auto drawn = std::exchange(frames_, {});
    for (const int number : written.order) {
      if (number >= 0 && number < std::ssize(drawn)) {
        frames_.push_back(drawn[number]);
      } else {
        Log::Error("{}: there is no frame '{}.{}'", object_.Path(), name, number);
      }
    }
  }
  if (written.reverse) std::ranges::reverse(frames_);
}

void Clip::ReadEvents(const AnimatorState& written) {
  constexpr float kEnd = std::numeric_limits<float>::infinity();
  for (const auto& [moment, texts] : written.events) {
    const bool inSeconds = moment.ends_with('s');
    // The flag counts as 1 and so cuts off the "s". "0.25s" is a time in seconds, while "3" is a
    // frame, which at 12 frames per second also falls at 0.25.
    const auto number = ParseNumber<float>(std::string_view(moment).substr(0, moment.size() - inSeconds));
    if (!number && moment != "end") {
      Log::Error("{}: '{}' is no moment of a clip", object_.Path(), moment);
      continue;
    }
    const float time = !number ? kEnd : inSeconds ? *number : *number / fps_;
    if (number) length = std::max(length, time);
    for (const std::string_view text : Split(texts, ';')) calls.push_back({time, std::string(Trim(text))});
  }
  // A written length wins even over later keys and events.
  length = written.length.value_or(length);
  // Sorting comes before the times are capped, so "end" calls stay behind all others, even those
  // that the cap moves to the same time. The stable sort keeps the order within one moment.
  std::ranges::stable_sort(calls, {}, &Call::time);
  for (Call& call : calls) call.time = std::min(call.time, length);
}

void Clip::Show(float time) {
  if (!frames_.empty() && spriteOwner_) {
    // Past the last frame the sprite holds: 4 frames at 8 per second give index 5 at 0.7 seconds,
    // which is limited to 3.
    const std::size_t frame = std::min(static_cast<std::size_t>(time * fps_), frames_.size() - 1);
    if (std::exchange(shown_, frame) != frame) *spriteField_ = frames_[frame];
  }
  for (const Track& track : tracks_) track(time);
}

void Clip::Send(const Call& call) const {
  const std::string_view text = call.text;
  const auto open = text.find('(');
  const std::string_view method = text.substr(0, open);
  // Only a dot before the bracket makes it a callback, so "Wait(0.5)" still goes to this object.
  // The last character is taken to be the closing bracket.
  if (method.find('.') == std::string_view::npos) {
    const auto argument = open == std::string_view::npos ? "" : text.substr(open + 1, text.size() - open - 2);
    if (object_.Invoke(method, argument)) return;
  } else if (auto callback = Callback::Parse(text)) {
    callback->Anchor(object_);
    (*callback)();
    return;
  }
  Log::Error("{}: nothing answers the clip's call {}", object_.Path(), text);
}

}  // namespace engine
