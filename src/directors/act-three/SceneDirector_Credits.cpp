// The end credits, page by page, and then the main menu.
#include "audio/AudioManager.h"
#include "cameras/CameraManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "input/InputScopes.h"
#include "localization/LocalizedUiText.h"
#include "scenes/SceneDirectorCommons.h"
#include "ui/RollingCredits.h"

namespace sorvane {
namespace {

using Slot = RollingCredits::Slot;
/// String ids after "ui.rolling-credits.", for the left, the centre and the right; "" leaves a place empty.
using Row = std::array<std::string, 3>;

/// Which headings go with a page.
enum Ending { kKeepHeadings = 0, kEndLower = 1, kEndCategory = 2, kEndBoth = 3 };

// Works on its own copy, so the caller's row stays as it was. {"team.words", "", "team.code"} with
// ".roles" gives {"team.words.roles", "", "team.code.roles"}. The gap must stay empty, because
// ShowRow would take a lone ".roles" for a text to show.
Row WithSuffix(Row keys, std::string_view suffix) {
  for (std::string& key : keys) {
    if (!key.empty()) key += suffix;
  }
  return keys;
}

// The "Credits" event starts the music and the roll side by side behind a black picture.
// RollCredits awaits its three parts in turn, and each part is a list of headings and pages. A
// page clears its own texts when its time is up, whereas headings stay until a page or Clear is
// told to end them. A new page therefore has to say which headings are finished with it.
class SceneDirector_Credits : public SceneDirectorCommons {
 public:
  SceneDirector_Credits() : SceneDirectorCommons({.id = StorySceneId::Credits, .engineScene = "Credits"}) {
    InstantEvent("Credits", [this] {
      DispatchSceneEvent("credits-music");
      camera->StartCutscene("black");
      DispatchSceneEvent("credits-cutscene");
    });
    SceneEvent("credits-music", &SceneDirector_Credits::CreditsMusic);
    SceneEvent("credits-cutscene", &SceneDirector_Credits::RollCredits);
  }

 private:
  void InitializeScene() override {
    // The object may be inactive until the next line switches it on, so an ordinary search could
    // miss it.
    roll = Find<RollingCredits>(Search::IncludeInactive);
    roll->object.SetActive(true);
  }

  Routine CreditsMusic() {
    // The song is awaited, so the looping piece follows three seconds after it instead of cutting
    // it off.
    co_await audio->Play(Channel::Music1, Mx().ac_mx_the_stars);
    co_await Seconds(3);
    audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_afterthestorm_intro, Mx().ac_mx_afterthestorm_loop);
  }

  Routine RollCredits() {
    InputScopes::EnterScope(InputScope::UiOnly);
    co_await NextFrame();
    co_await RollMakers();
    co_await RollPartners();
    co_await RollThanks();
    roll->object.SetActive(false);
    StartSceneTransition(StorySceneId::MainMenu, true);
  }

  Routine RollMakers() {
    co_await Category("team", roll->OrleskLogo);
    // The heading and logo remain over both team pages; the second one ends them with
    // kEndCategory.
    co_await Titled({"team.words", "", "team.code"}, ".roles");
    co_await Titled({"team.pictures", "", "team.sound"}, ".roles", kEndCategory);

    co_await Category("quorvel", roll->QuorvelLogo);
    // Calls Page directly, since a single title in the centre stands over three columns and
    // neither row's ids can be derived from the other's.
    co_await Page({"", "quorvel.team-header", ""}, {"quorvel.team-1", "quorvel.team-2", "quorvel.team-3"},
                  kEndCategory);

    co_await Category("ports", roll->HalvexLogo);
    // Pages within this category follow each other after one second rather than the usual two.
    co_await Titled({"halvex.director", "halvex.game-design", "halvex.cto"}, "-person", kKeepHeadings, 1);
    co_await Titled({"halvex.lead-artist", "halvex.lead-developer", "halvex.qa-lead"}, "-person", kKeepHeadings, 1);
    co_await Titled({"halvex.developers", "", "halvex.qa"}, "-person", kEndBoth);

    co_await Heading(roll->lowerCategory, "supported-by");
    // The two logos are not part of a page, so they are held for five seconds and faded out by
    // hand; Clear then only has to see to the heading.
    ShowLogo(roll->leftLogo, roll->SupporterLogoA);
    ShowLogo(roll->rightLogo, roll->SupporterLogoB);
    co_await Seconds(5);
    roll->FadeOutRollingCreditsImage(roll->leftLogo);
    roll->FadeOutRollingCreditsImage(roll->rightLogo);
    co_await Clear(kEndLower, 2);
  }

  Routine RollPartners() {
    // Stays up through the whole of this routine. The pages end just their lower headings, until
    // the last one takes both away with kEndBoth.
    co_await Heading(roll->category, "external-partners");
    co_await Heading(roll->lowerCategory, "vo");
    co_await Credited({"vo-en", "vo-cn", "vo-de"}, ".person", kEndLower);
    co_await Heading(roll->lowerCategory, "localization");
    co_await Credited({"localization.ru", "localization.cn-jp", "localization.kr"}, ".partner", kEndLower);
    co_await Heading(roll->lowerCategory, "translators");
    // Three pages share the "translators" heading, which is why the first two keep it and the
    // third ends it.
    co_await Credited({"translators.kr", "translators.jp", "translators.cn"}, ".person");
    co_await Credited({"translators.de", "", "translators.ru"}, ".person");
    co_await Credited({"translators.ms", "", "translators.tw"}, ".person", kEndLower);

    co_await Heading(roll->lowerCategory, "freelancers");
    co_await Credited({"shaders-vfx", "", "sound-design"}, ".partner");
    co_await Credited({"writing-consultancy", "logo-design", "artworks"}, ".partner");
    co_await Credited({"additional-art.cutscenes", "", "additional-art.portraits"}, ".person");
    co_await Titled({"additional-art.animations", "", "additional-art.environments"}, ".person");
    co_await Page({"", "proofreading", ""}, {"", "proofreading.partner", ""}, kEndLower, 2, 3);
    co_await Heading(roll->lowerCategory, "additional-music");
    co_await Titled({"additional-music.bar", "", "additional-music.street"}, ".track", kEndBoth);
  }

  Routine RollThanks() {
    co_await Heading(roll->lowerCategory, "interns");
    co_await Titled({"interns.writing", "interns.code", "interns.art"}, ".people", kEndLower);
    co_await Heading(roll->lowerCategory, "testers-header");
    co_await Page({}, {"testers-1", "testers-2", "testers-3"}, kEndLower);

    co_await Heading(roll->category, "special-thanks");
    // The thanks appear one column at a time, left, centre, right, with 2.5 seconds for each. The
    // empty title row saves the second that titles would take.
    co_await Page({}, {"special-thanks.family-friends", "", ""}, kKeepHeadings, 1, 2.5f);
    co_await Page({}, {"", "special-thanks.helpers", ""}, kKeepHeadings, 1, 2.5f);
    co_await Page({}, {"", "", "special-thanks.industry"}, kEndLower, 2, 2.5f);
    co_await Heading(roll->lowerCategory, "special-thanks.rest");
    // Three columns of names stay for eight seconds instead of five.
    co_await Page({}, {"special-thanks.people-1", "special-thanks.people-2", "special-thanks.people-3"}, kEndBoth, 2,
                  8);

    co_await NextFrame();
    co_await Heading(roll->category, "licenses");
    co_await Heading(roll->lowerCategory, "licenses-fonts");
    co_await Credited({"font-pixellari", "", "font-russian"}, ".title", kEndBoth, 3);
  }

  /// A page whose columns' ids are its titles' with a suffix.
  Routine Titled(Row titles, std::string suffix, Ending ending = kKeepHeadings, float gap = 2) {
    return Page(titles, WithSuffix(titles, suffix), ending, gap);
  }

  /// A page whose titles' ids are its columns' with a suffix.
  Routine Credited(Row columns, std::string suffix, Ending ending = kKeepHeadings, float gap = 2) {
    return Page(WithSuffix(columns, suffix), columns, ending, gap);
  }

  // Both rows are taken by value, because Titled and Credited return this routine unfinished and
  // their own parameters are gone by the time it goes on. With the defaults a page takes eight
  // seconds: one for the titles, five to read and two after the fade. Without titles it takes
  // seven.
  Routine Page(Row titles, Row columns, Ending ending, float gap = 2, float hold = 5) {
    if (titles != Row{}) {
      // Titles come in a second before their columns.
      ShowRow(TitleSlots(), titles);
      co_await Seconds(1);
    }
    ShowRow(ColumnSlots(), columns);
    co_await Seconds(hold);
    co_await Clear(ending, gap);
  }

  Routine Category(std::string key, Asset<Sprite> logo) {
    co_await Heading(roll->category, key);
    ShowLogo(roll->categoryLogo, logo);
    co_await Seconds(1);
  }

  Routine Heading(Slot slot, std::string key) {
    Show(slot, key);
    co_await Seconds(1);
  }

  Routine Clear(Ending ending, float gap) {
    for (const auto& slots : {TitleSlots(), ColumnSlots()}) {
      // Fades all six labels, whether or not the page used them, so no one has to keep track of
      // which places were filled.
      for (const Slot& slot : slots) roll->FadeOutRollingCreditsText(slot.Label());
    }
    // The endings are bits: kEndBoth is 3, that is 1 and 2 together, and passes both tests, while
    // kEndLower passes only this one.
    if (ending & kEndLower) roll->FadeOutRollingCreditsText(roll->lowerCategory.Label());
    if (ending & kEndCategory) {
      roll->FadeOutRollingCreditsText(roll->category.Label());
      // The logo leaves along with the category, so a page that ends the category need not mention
      // it.
      roll->FadeOutRollingCreditsImage(roll->categoryLogo);
    }
    co_await Seconds(gap);
  }

  // Left, centre, right, the same order as in a Row; ShowRow pairs the two by index.
  std::array<Slot, 3> TitleSlots() const { return {roll->leftTitle, roll->centralTitle, roll->rightTitle}; }
  std::array<Slot, 3> ColumnSlots() const { return {roll->leftColumn, roll->centralColumn, roll->rightColumn}; }

  void ShowRow(const std::array<Slot, 3>& slots, const Row& keys) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (!keys[i].empty()) Show(slots[i], keys[i]);
    }
  }

  void Show(const Slot& slot, const std::string& key) {
    // The text is changed before the label fades in, since the same few labels serve every page.
    slot.Localized()->UpdateText("ui.rolling-credits." + key);
    roll->FadeInRollingCreditsText(slot.Label());
  }

  void ShowLogo(const Ref<Image>& image, const Asset<Sprite>& logo) {
    image->sprite = logo;
    roll->FadeInRollingCreditsImage(image);
  }

  Ref<RollingCredits> roll;
};

}  // namespace

void AddSceneDirector_Credits(TypeRegistry& types) { types.Add<SceneDirector_Credits>(); }

}  // namespace sorvane
