// The communicator's news articles.
#pragma once

#include "Game.h"
#include "communicator/ListPage.h"

namespace sorvane {

/// An id that the content lacks throws, and changes nothing.
class NewsPanel : public ArticlePage {
 public:
  static void Describe(Type<NewsPanel>& type);

  void spawnNewsButtons();
  /// Does nothing for an article that the player has already.
  void addNewNews(const std::string& newsID);
  /// Replaces any earlier wait.
  void WaitForOpeningNews(const std::string& idOfNewsToOpen, const std::string& idOfSceneEvent) {
    pending_.Set(idOfNewsToOpen, idOfSceneEvent);
  }
  void openNews(const std::string& newsID);
  /// Only fills the reader.
  void displayStartNews(const std::string& newsID);

 private:
  void Open(const std::string& id) override { openNews(id); }
  GcArticles& Store() const override;
  void FillButton(ButtonLogic& button, const std::string& id) const override;

  Ref<LocalizedUiText> newsAuthor, newsPaper, newsDate;
  PendingSceneEvent pending_;
};

}  // namespace sorvane
