// Shows the log, or messages sent to it, on the screen, newest first.
#pragma once

#include "utility/Singletons.h"

namespace engine {
class Text;
}  // namespace engine

namespace sorvane {

class ScreenLogger : public PersistentSingleton<ScreenLogger> {
 public:
  enum class DetectLogType { EngineLog, CustomLog, All, None };

  static constexpr std::size_t MAXCHARS = 10000;

  static void Describe(Type<ScreenLogger>& type);

  void CustomLog(std::string_view logString);

  DetectLogType _logType = DetectLogType::None;
  Ref<Text> label;
  std::string log;

 private:
  void OnEnabled() override;
  void OnDisabled() override { Log::OnMessage.Unsubscribe(this); }
  void OnUpdate() override;
  void Take(DetectLogType origin, std::string_view type, std::string_view text);

  std::vector<std::string> myLogQueue;
};

}  // namespace sorvane
