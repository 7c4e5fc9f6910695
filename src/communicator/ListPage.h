// What the communicator's pages share: a list of buttons on the left, and on the right the opened entry or a
// placeholder. A page sits on the list's object, with its selection view and navigation; the buttons are its children,
// named after their entries. Pages are filled while they are hidden, so they may not count on having been created.
#pragma once

#include "Game.h"

namespace engine {
class AudioSource;
class Selectable;
}  // namespace engine

namespace sorvane {

class ButtonLogic;
class CellIcon;
class LocalizedUiText;
class ScrollbarNavigation;

struct GcArticles;

/// A scene event that waits for the player to open one entry.
class PendingSceneEvent {
 public:
  void Set(std::string entryId, std::string sceneEventId) { pending_ = {std::move(entryId), std::move(sceneEventId)}; }
  void OnOpened(const std::string& entryId);

 private:
  struct Pending {
    std::string entryId, sceneEventId;
  };
  std::optional<Pending> pending_;
};

/// Fires the event, or logs that the scene has no director to hear it.
void DispatchToDirector(const std::string& sceneEventId);

class ListPage : public Component {
 public:
  static void Describe(Type<ListPage>& type);

  /// Closes the opened entry and shows the placeholder.
  virtual void ResetPage();
  /// Where "right" from the menu leads: the opened entry's button, else the top one, else nowhere.
  Ref<Selectable> EntryPoint() const;

 protected:
  /// What a click on the entry's button does.
  virtual void Open(const std::string& id) = 0;

  ButtonLogic& AddButton(const std::string& id);
  /// Empty if the entry is not listed.
  Ref<ButtonLogic> ButtonOf(const std::string& id) const;
  /// Marks the entry's button and shows the reader. "Right" from the list then leads to `firstControl`.
  void ShowEntry(const std::string& id, const Ref<Selectable>& firstControl);

  Ref<CellIcon> cellIcon;
  /// Where the opened entry is shown.
  Ref<Object> reader;
  /// The "new" mark on the page's tab.
  Ref<Object> tabIndicator;
  Ref<AudioSource> audioSource;

 private:
  Asset<Template> buttonTemplate;
  Ref<Object> placeholder;
};

/// A page whose entries are texts to scroll through.
class ReaderPage : public ListPage {
 public:
  static void Describe(Type<ReaderPage>& type);
  void ResetPage() override;

 protected:
  /// Opens the entry at the top of its text.
  void BeginReading(const std::string& id);

  Ref<LocalizedUiText> titleText, bodyText;

 private:
  Ref<ScrollbarNavigation> scrollbarNavigation;
};

/// A page of e-mails or news, which arrive unread.
class ArticlePage : public ReaderPage {
 protected:
  virtual GcArticles& Store() const = 0;
  virtual void FillButton(ButtonLogic& button, const std::string& id) const = 0;

  /// Lists those of the ids that the player has received.
  void ListReceived(const std::vector<std::string>& ids);
  /// Lists a hidden article as unread and has the icon announce it.
  void Receive(const std::string& id, const std::string& notification);
  /// Whether it was unread.
  bool MarkRead(const std::string& id);

 private:
  void CreateButton(const std::string& id);
};

}  // namespace sorvane
