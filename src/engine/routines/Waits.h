// What routines wait for: `co_await Seconds(2);`. Each costs at least one frame.
#pragma once

#include <functional>

#include "engine/routines/Routine.h"

namespace engine {

/// Resumes at time scale 0 too.
class NextFrame final : public Wait {
 public:
  bool IsOver() override { return true; }
};

/// Resumes after this frame's late updates.
class EndOfFrame final : public Wait {
 public:
  EndOfFrame() : Wait(true) {}
  bool IsOver() override { return true; }
};

/// Game time, counted from when the wait is made.
class Seconds final : public Wait {
 public:
  explicit Seconds(double seconds);
  bool IsOver() override;

 private:
  double end_;
};

/// Unscaled time, which a pause does not stop.
class RealSeconds final : public Wait {
 public:
  explicit RealSeconds(double seconds);
  bool IsOver() override;

 private:
  double end_;
};

class Until final : public Wait {
 public:
  explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}
  bool IsOver() override { return condition_(); }

 private:
  std::function<bool()> condition_;
};

class While final : public Wait {
 public:
  explicit While(std::function<bool()> condition) : condition_(std::move(condition)) {}
  bool IsOver() override { return !condition_(); }

 private:
  std::function<bool()> condition_;
};

}  // namespace engine
