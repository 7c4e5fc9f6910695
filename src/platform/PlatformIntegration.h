// The one interface through which achievements and the endings seen reach the platform.
#pragma once

#include "Game.h"
#include "platform/AchievementNames.h"

namespace sorvane {

class IPlatformIntegration {
 public:
  virtual ~IPlatformIntegration() = default;

  virtual std::string_view PlatformName() const = 0;
  virtual std::string_view ClassName() const = 0;
  virtual bool IsConnected() const = 0;
  virtual void Initialize() = 0;
  /// Every frame.
  virtual void ProcessData() = 0;
  virtual void Shutdown() = 0;
  virtual bool UnlockAchievement(AchievementNames name) = 0;
  virtual bool ResetAchievement(AchievementNames name) = 0;

  /// The indexes of the endings seen, in all savegames.
  virtual const std::vector<int>& GetStat() const = 0;
  virtual void SetStat(int value) = 0;
  virtual void SaveStat() = 0;
};

/// Keeps the endings in the savegame container and hands achievements to MobileAchievement.
class DummyIntegration final : public IPlatformIntegration {
 public:
  std::string_view PlatformName() const override { return "None"; }
  std::string_view ClassName() const override { return TypeName<DummyIntegration>(); }
  bool IsConnected() const override { return true; }
  void Initialize() override;
  void ProcessData() override {}
  void Shutdown() override { Log::Info("DummyIntegration.Shutdown"); }
  bool UnlockAchievement(AchievementNames name) override;
  bool ResetAchievement(AchievementNames name) override;
  const std::vector<int>& GetStat() const override { return ending_stats; }
  void SetStat(int value) override;
  void SaveStat() override;

 private:
  std::vector<int> ending_stats;
};

class PlatformIntegrationProvider : public Component {
 public:
  bool IsConnectedToService() const { return Integration && Integration->IsConnected(); }
  bool UsesDummyIntegration() const { return dynamic_cast<const DummyIntegration*>(Integration.get()); }

  bool DisablePlatformIntegration = false;
  /// Made at the start.
  std::unique_ptr<IPlatformIntegration> Integration;

 private:
  void OnStarted() override;
  void OnUpdate() override { Integration->ProcessData(); }
  void OnDestroyed() override;
};

}  // namespace sorvane
