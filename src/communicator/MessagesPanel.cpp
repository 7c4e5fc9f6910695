/*
 * Lists, receives and shows e-mails, with the article handling shared through its base class.
 * Texts are looked up by id in CellData, while what the player has is kept in the store of the
 * current GameCell. Opening a mail fills the reader, marks it read and may then dispatch its
 * action.
 */
#include "communicator/MessagesPanel.h"

#include "communicator/ButtonLogic.h"
#include "localization/LocalizedUiText.h"
#include "persistence/CellData.h"
#include "persistence/GameCell.h"

namespace sorvane {
namespace {

constexpr std::string_view kNoAction = "0";

}  // namespace

void MessagesPanel::Describe(Type<MessagesPanel>& type) {
  type.Base<ReaderPage>();
  type.Field("msgSender", &MessagesPanel::msgSender);
  type.Field("msgDate", &MessagesPanel::msgDate);
  type.Method("displayStartMessage", &MessagesPanel::displayStartMessage);
}

void MessagesPanel::spawnMsgButtons() { ListReceived(CellData::AllEmailsIds()); }

// The lookup runs before Receive, so an unknown id throws before anything is stored.
void MessagesPanel::addNewMsg(const std::string& msgID) { Receive(CellData::GetEmail(msgID).id, "messages"); }

void MessagesPanel::openMessage(const std::string& msgID) {
  // Filling the reader comes first because its lookup throws on an unknown id, before the mail is
  // marked read.
  displayStartMessage(msgID);
  BeginReading(msgID);
  const std::string& action = CellData::GetEmail(msgID).action;
  // MarkRead stands first in the condition so that it also runs for mails with an empty or "0"
  // action; placed last, it would be skipped for them.
  if (MarkRead(msgID) && !action.empty() && action != kNoAction) DispatchToDirector(action);
}

void MessagesPanel::displayStartMessage(const std::string& msgID) {
  const XmlEmailsEmail& email = CellData::GetEmail(msgID);
  bodyText->UpdateText(email.text.lsref);
  titleText->UpdateText(email.name.lsref);
  msgSender->UpdateText(email.sender.lsref);
  msgDate->UpdateText(email.date.lsref);
}

// Fetched from the current cell at each call, not kept.
GcArticles& MessagesPanel::Store() const { return GameCell::Current()->Emails; }

void MessagesPanel::FillButton(ButtonLogic& button, const std::string& id) const {
  const XmlEmailsEmail& email = CellData::GetEmail(id);
  button.SetLines(email.date.lsref, email.name.lsref, email.sender.lsref);
}

}  // namespace sorvane
