/*
 * Runs the list and the reader that the communicator's pages share. A click on a button reaches
 * the page's own Open, which calls back into ShowEntry to mark the button and swap the placeholder
 * for the reader; ResetPage undoes this. The entry's id ties it all together, as it is also the
 * name of the button's object. ReaderPage adds scrolling and clears old texts, and ArticlePage
 * adds the unread state, which it reads from and writes to Store().
 */
#include "communicator/ListPage.h"

#include "communicator/ButtonListNavigation.h"
#include "communicator/ButtonLogic.h"
#include "communicator/CellIcon.h"
#include "communicator/ScrollbarNavigation.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "localization/LocalizedUiText.h"
#include "persistence/CellStores.h"
#include "scenes/ISceneDirector.h"
#include "scenes/SceneEventDispatcher.h"

namespace sorvane {

void PendingSceneEvent::OnOpened(const std::string& entryId) {
  // The event is taken out before it is dispatched, so it fires once, and whatever it sets off may
  // already set the next one. Opening a different entry leaves it waiting.
  if (pending_ && pending_->entryId == entryId) DispatchToDirector(std::exchange(pending_, {})->sceneEventId);
}

void DispatchToDirector(const std::string& sceneEventId) {
  if (Find<ISceneDirector>()) {
    DispatchSceneEvent(sceneEventId);
  } else {
    Log::Error("E-mails could not find SceneDirectorCommons to call events from!");
  }
}

// --- ListPage

void ListPage::Describe(Type<ListPage>& type) {
  type.Field("buttonTemplate", &ListPage::buttonTemplate);
  type.Field("placeholder", &ListPage::placeholder);
  type.Field("reader", &ListPage::reader);
  type.Field("cellIcon", &ListPage::cellIcon);
  type.Field("tabIndicator", &ListPage::tabIndicator);
  type.Field("audioSource", &ListPage::audioSource);
}

void ListPage::ResetPage() {
  placeholder->SetActive(true);
  reader->SetActive(false);
  // The reader is hidden now, so "right" must no longer lead into it.
  Get<ButtonListNavigation>()->ResetSelectOnRight();
  Get<ButtonListSelectionView>()->DeselectSelectedItem();
  Get<ButtonListSelectionView>()->DehighlightItem();
}

Ref<Selectable> ListPage::EntryPoint() const {
  const auto opened = Get<ButtonListSelectionView>()->currentlySelectedItem;
  return opened ? opened->Get<Selectable>() : Get<ButtonListNavigation>()->TopButton();
}

ButtonLogic& ListPage::AddButton(const std::string& id) {
  // A director may hand out an entry before the lists are built from the savegame.
  if (const auto listed = ButtonOf(id)) return *listed;
  Object& added = *Instantiate(buttonTemplate, {.parent = &object});
  added.SetName(id);
  // Reads the name at the time of the click instead of capturing the id, because a button can be
  // renamed: LogsPanel does so when a dialogue's log is replaced.
  added.Get<Button>()->OnClick.Subscribe(this, [this, &added] { Open(std::string(added.Name())); });
  Get<ButtonListNavigation>()->AddButtonToList(*added.Get<Button>());
  return *added.Get<ButtonLogic>();
}

Ref<ButtonLogic> ListPage::ButtonOf(const std::string& id) const {
  const auto child = object.FindChild(id);
  return child ? child->Get<ButtonLogic>() : nullptr;
}

void ListPage::ShowEntry(const std::string& id, const Ref<Selectable>& firstControl) {
  // The entry must be listed already, since the result of ButtonOf is used without a check.
  Get<ButtonListSelectionView>()->switchCurrentlySelectedItem(*ButtonOf(id));
  Get<ButtonListNavigation>()->SetSelectOnRight(firstControl);
  audioSource->Play();
  placeholder->SetActive(false);
  reader->SetActive(true);
}

// --- ReaderPage

void ReaderPage::Describe(Type<ReaderPage>& type) {
  type.Base<ListPage>();
  type.Field("titleText", &ReaderPage::titleText);
  type.Field("bodyText", &ReaderPage::bodyText);
  type.Field("scrollbarNavigation", &ReaderPage::scrollbarNavigation);
}

void ReaderPage::ResetPage() {
  ListPage::ResetPage();
  // The base class has just hidden the reader, so the search has to include inactive objects to
  // find its texts.
  for (const auto& text : reader->GetAllInChildren<LocalizedUiText>(Search::IncludeInactive)) text->ClearText();
  scrollbarNavigation->mouseOnTextField = false;
}

void ReaderPage::BeginReading(const std::string& id) {
  ShowEntry(id, scrollbarNavigation->Get<Selectable>());
  scrollbarNavigation->StartRoutine(scrollbarNavigation->ResetPointerStatusIfNecessary());
  scrollbarNavigation->ScrollToTop();
}

// --- ArticlePage

void ArticlePage::ListReceived(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    if (Store().GetArticleState(id) != ArticleState::Hidden) CreateButton(id);
  }
}

void ArticlePage::Receive(const std::string& id, const std::string& notification) {
  // A second delivery stops here; otherwise it would turn a read article back to unread and
  // announce it again.
  if (Store().GetArticleState(id) != ArticleState::Hidden) return;
  // Must come before CreateButton, which reads the state to decide whether to show the "new"
  // marks.
  Store().SetArticleState(id, ArticleState::Unread);
  CreateButton(id);
  cellIcon->QueueAnimation(notification);
}

bool ArticlePage::MarkRead(const std::string& id) {
  if (Store().GetArticleState(id) != ArticleState::Unread) return false;
  Store().SetArticleState(id, ArticleState::Read);
  ButtonOf(id)->setNewIndicator(false);
  // The count already leaves out this article, as its state was stored above. With two unread,
  // reading the first leaves 1 and the tab keeps its mark; reading the second gives 0 and clears
  // it.
  if (Store().GetNumberOfUnreadArticles() == 0) tabIndicator->SetActive(false);
  return true;
}

void ArticlePage::CreateButton(const std::string& id) {
  // May return a button that was listed before, which is then simply filled again.
  ButtonLogic& button = AddButton(id);
  FillButton(button, id);
  // An article that has been read leaves the tab's mark alone, as another one may still need it.
  if (Store().GetArticleState(id) != ArticleState::Unread) return;
  button.setNewIndicator(true);
  tabIndicator->SetActive(true);
}

}  // namespace sorvane
