// A news machine. It can be used while it holds news, and sends them all to the communicator.
#pragma once

#include "world/Prop.h"

namespace sorvane {

class NewsOMat : public Prop {
 public:
  bool PlayInteractAnimation() const override { return true; }
  void ActivateInteractable() override;
  void AddNews(std::string strNewsTitle);

 private:
  void OnCreated() override { SetUsable(!liNewsPacket.empty()); }
  Routine CloseIfEmpty();

  std::vector<std::string> liNewsPacket;
};

}  // namespace sorvane
