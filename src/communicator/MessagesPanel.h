// The communicator's e-mails. The first reading of one may fire a scene event.
#pragma once

#include "Game.h"
#include "communicator/ListPage.h"

namespace sorvane {

/// An id that the content lacks throws, and changes nothing.
class MessagesPanel : public ArticlePage {
 public:
  static void Describe(Type<MessagesPanel>& type);

  void spawnMsgButtons();
  /// Does nothing for an e-mail that the player has already.
  void addNewMsg(const std::string& msgID);
  void openMessage(const std::string& msgID);
  /// Only fills the reader.
  void displayStartMessage(const std::string& msgID);

 private:
  void Open(const std::string& id) override { openMessage(id); }
  GcArticles& Store() const override;
  void FillButton(ButtonLogic& button, const std::string& id) const override;

  Ref<LocalizedUiText> msgSender, msgDate;
};

}  // namespace sorvane
