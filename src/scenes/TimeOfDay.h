// The times of day and weathers in which an engine scene can be played.
#pragma once

#include "Game.h"

namespace sorvane {

enum class TimeOfDay { Day, Evening, Night, Underground, Dawn };
enum class Weather { Clear, Rain };

/// When vehicles have their lights on.
constexpr bool IsNighttime(TimeOfDay timeOfDay) {
  return timeOfDay == TimeOfDay::Night || timeOfDay == TimeOfDay::Underground;
}

struct TimeOfDayChangedArgs {
  TimeOfDay previous, next;
  float transitionTime;
};

struct WeatherChangedArgs {
  Weather previous, next;
  float transitionTime;
};

/// A data asset of values that depend on the time of day: `{defaultValues: ..., overrides: {Night: ...}}`.
template <class TValueSet>
struct TimeOfDaySettings {
  using ValueSet = TValueSet;

  static void Describe(Type<TimeOfDaySettings>& type) {
    type.Field("defaultValues", &TimeOfDaySettings::defaultValues);
    type.Field("overrides", &TimeOfDaySettings::overrides);
  }

  const ValueSet& GetValues(TimeOfDay timeOfDay) const {
    const auto found = overrides.find(timeOfDay);
    return found == overrides.end() ? defaultValues : found->second;
  }

  ValueSet defaultValues;
  std::map<TimeOfDay, ValueSet> overrides;
};

}  // namespace sorvane
