/*
 * Lists, receives and shows news articles in the same way as the e-mails, with texts from CellData
 * and the player's own articles in the current GameCell. Opening one also reports its id to the
 * pending scene event, which WaitForOpeningNews sets.
 */
#include "communicator/NewsPanel.h"

#include "communicator/ButtonLogic.h"
#include "localization/LocalizedUiText.h"
#include "persistence/CellData.h"
#include "persistence/GameCell.h"

namespace sorvane {

void NewsPanel::Describe(Type<NewsPanel>& type) {
  type.Base<ReaderPage>();
  type.Field("newsAuthor", &NewsPanel::newsAuthor);
  type.Field("newsPaper", &NewsPanel::newsPaper);
  type.Field("newsDate", &NewsPanel::newsDate);
  type.Method("displayStartNews", &NewsPanel::displayStartNews);
}

void NewsPanel::spawnNewsButtons() { ListReceived(CellData::AllNewsIds()); }

void NewsPanel::addNewNews(const std::string& newsID) { Receive(CellData::GetNews(newsID).id, "news"); }

void NewsPanel::openNews(const std::string& newsID) {
  // Throws on an unknown id before the article is marked read or the waiting event hears of it.
  displayStartNews(newsID);
  BeginReading(newsID);
  MarkRead(newsID);
  // Does not depend on MarkRead's result, so opening an article that was read before is reported
  // too.
  pending_.OnOpened(newsID);
}

void NewsPanel::displayStartNews(const std::string& newsID) {
  const XmlNewsNews& news = CellData::GetNews(newsID);
  bodyText->UpdateText(news.text.lsref);
  titleText->UpdateText(news.title.lsref);
  newsAuthor->UpdateText(news.author.lsref);
  newsPaper->UpdateText(news.newspaper.lsref);
  newsDate->UpdateText(news.date.lsref);
}

GcArticles& NewsPanel::Store() const { return GameCell::Current()->News; }

void NewsPanel::FillButton(ButtonLogic& button, const std::string& id) const {
  const XmlNewsNews& news = CellData::GetNews(id);
  // The list shows the planet, which the reader leaves out; the reader shows author and newspaper
  // instead.
  button.SetLines(news.date.lsref, news.title.lsref, news.planet.lsref);
}

}  // namespace sorvane
