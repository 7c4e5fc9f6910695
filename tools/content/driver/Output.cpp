#include "driver/Output.h"

namespace content {

bool Output::Try(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const Mistake& mistake) {
    Error(mistake.where, mistake.what());
  } catch (const std::exception& error) {
    Error({"sorvane-content"}, error.what());
  }
  return false;
}

}  // namespace content
