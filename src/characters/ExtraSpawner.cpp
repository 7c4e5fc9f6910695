/*
 * Replaces the crowd whenever the time of day changes. The settings for the new time give the
 * floors, the type of extra and the size of the crowd; the widths of the floors then become a
 * number of places for each. OnTimeOfDayChanged0 fills these places one by one, always on the
 * floor that lacks the most, and SpawnExtra creates the extra and gives it something to do.
 */
#include "characters/ExtraSpawner.h"

#include "characters/ExtraBehaviour.h"
#include "characters/ExtraController.h"
#include "utility/EngineUtils.h"
#include "utility/Utils.h"

namespace sorvane {
namespace {

constexpr std::string_view kShabby[] = {
    "Extras/Shabby/extra_shabby_male_1 (Extra)",
    "Extras/Shabby/extra_shabby_male_2 (Extra)",
    "Extras/Shabby/extra_shabby_female_1 (Extra)",
    "Extras/Shabby/extra_shabby_female_2 (Extra)",
};

constexpr std::string_view kPosh[] = {
    "Extras/Posh/npc_posh_male_1 (Extra)",         "Extras/Posh/npc_posh_male_2 (Extra)",
    "Extras/Posh/npc_posh_female_1 (Extra)",       "Extras/Posh/npc_posh_female_2 (Extra)",
    "Extras/Posh/npc_posh_teen_1 (Extra)",         "Extras/Posh/npc_posh_teen_2 (Extra)",
    "Extras/Posh/npc_posh_female-child_1 (Extra)", "Extras/Posh/npc_posh_male-child-1 (Extra)",
};

constexpr std::string_view kDrovia[] = {
    "Extras/Drovia/npc_drovia_male_1 (Extra)",   "Extras/Drovia/npc_drovia_male_2 (Extra)",
    "Extras/Drovia/npc_drovia_female_1 (Extra)", "Extras/Drovia/npc_drovia_female_2 (Extra)",
    "Extras/Drovia/npc_drovia_teen_1 (Extra)",   "Extras/Drovia/npc_drovia_teen_2 (Extra)",
};

constexpr std::string_view kCDI[] = {
    "Extras/CDI/npc_agent_female_1 (Extra)", "Extras/CDI/npc_agent_female_2 (Extra)",
    "Extras/CDI/npc_agent_male_1 (Extra)",   "Extras/CDI/npc_agent_male_2 (Extra)",
    "Extras/CDI/npc_agent_male_3 (Extra)",   "Extras/CDI/npc_agent_male_4 (Extra)",
};

/// The share of the settings' start crowd that is spawned.
constexpr float kCrowdMultiplier = 0.5f;

using PerFloor = std::array<int, ExtraSpawnerValues::MaxNumberOfLevels>;

int Rounded(float number) { return static_cast<int>(RoundHalfEven(number)); }

/// Shares the greatest crowd out among the floors by their width.
PerFloor ExpectedNumberOfExtrasPerLevel(const ExtraSpawnerValues& values) {
  const auto widthOf = [](const LevelSpecs& level) { return Distance(level.leftBorder, level.rightBorder); };
  float total = 0;
  for (const LevelSpecs& level : values.levels) total += widthOf(level);
  PerFloor expected{};
  // Without any width there is nothing to divide by. All floors then expect nobody, and the
  // spawning loop puts everyone on floor 1.
  if (total <= 0) return expected;
  std::ranges::transform(values.levels, expected.begin(), [&](const LevelSpecs& level) {
    // Each share is rounded by itself, so the sum can miss maxExtras: three equally wide floors
    // and a maximum of 10 give 3 each, 9 in all.
    return Rounded(widthOf(level) / total * static_cast<float>(values.maxExtras));
  });
  return expected;
}

}  // namespace

std::span<const std::string_view> ExtraTemplates(ExtraType extraType) {
  switch (extraType) {
    case ExtraType::Shabby: return kShabby;
    case ExtraType::Posh: return kPosh;
    case ExtraType::Drovia: return kDrovia;
    case ExtraType::CDI: return kCDI;
  }
  // Reached only by a value that is none of the four enumerators.
  throw std::out_of_range("No extra type given!");
}

void ExtraSpawner::Describe(Type<ExtraSpawner>& type) {
  type.Base<SceneHandlerEventObserver>();
  type.Field("spawnerSettings", &ExtraSpawner::spawnerSettings);
}

const LevelSpecs& ExtraSpawner::GetLevelSpecs(TimeOfDay timeOfDay, int levelNumber) const {
  return spawnerSettings->GetValues(timeOfDay).GetLevelSpecs(levelNumber);
}

void ExtraSpawner::OnTimeOfDayChanged0(TimeOfDayChangedArgs args) {
  // Without settings the method ends before the crowd is cleared, so extras already there stay.
  if (!spawnerSettings) return;
  // The list is emptied before the extras are destroyed. An entry may be null by now if its object
  // has gone in the meantime.
  for (const auto& extra : std::exchange(spawnedExtras, {})) {
    if (extra) extra->Destroy();
  }

  const ExtraSpawnerValues& values = spawnerSettings->GetValues(args.next);
  PerFloor shortfall = ExpectedNumberOfExtrasPerLevel(values);
  // The maximum applies after the multiplier: a start size of 30 gives 15, which a maximum of 12
  // cuts to 12.
  const int count = std::min(Rounded(kCrowdMultiplier * static_cast<float>(values.startCrowdSize)), values.maxExtras);
  for (int i = 0; i < count; ++i) {
    // Ties go to the lowest floor number. With a shortfall of 6 and 3, the first four extras go to
    // floor 1, taking it to 2, and the fifth goes to floor 2.
    auto neediest = std::ranges::max_element(shortfall);
    // Once every floor has its share, the remaining extras all go to floor 1, whose count then
    // runs below zero.
    if (*neediest <= 0) neediest = shortfall.begin();
    --*neediest;
    const int floor = 1 + static_cast<int>(neediest - shortfall.begin());
    const LevelSpecs& level = values.GetLevelSpecs(floor);
    const Vec2 place{Random::Range(level.leftBorder, level.rightBorder), level.levelHeight};
    spawnedExtras.push_back(SpawnExtra(floor, place, values.extraType));
  }
}

// Only OnTimeOfDayChanged0 records what this returns. An extra that is spawned by another caller
// is not removed when the time of day changes.
Ref<Object> ExtraSpawner::SpawnExtra(int levelNumber, Vec2 spawnPosition, ExtraType extraType) {
  const auto spawned = Instantiate(Utils::OneAtRandom(ExtraTemplates(extraType)),
                                   {.parent = &object, .position = EngineUtils::SnapToGrid(spawnPosition)});
  const auto extra = spawned->Get<Extra>();
  extra->currentLevel = levelNumber;
  extra->CreatedBySpawner = true;
  // A template with a behaviour of its own is left alone, because ExtraController adopts that
  // behaviour after its start. All others are sent strolling.
  if (!spawned->Get<ExtraBehaviour>()) spawned->Get<ExtraController>()->EnterStrollBehaviour(false, 0);
  return spawned;
}

}  // namespace sorvane
