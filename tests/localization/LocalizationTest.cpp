/*
 * Checks how texts are looked up by language, formatted and shown. The fixture puts a small
 * English table into the content and starts a LocalizationManager; LocalizedUiText labels then
 * take their strings from it and are filled anew when the language or the input device changes.
 * Faults show up twice, in the returned string and as problems in the log, so many tests take the
 * problems out after each step to count those of that step alone. The last two tests need no world
 * and call the lookup table and the id helper directly.
 */
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "localization/CustomLocalization.h"
#include "localization/IdUtil.h"
#include "localization/InputPromptUiText.h"
#include "localization/LocalizationManager.h"
#include "support/WorldTest.h"

namespace sorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class LocalizationTest : public WorldTest {
 protected:
  LocalizationTest() {
    // The Hebrew table used below is not put here, so it has to come from the mounted folder. In
    // the English one "test.greeting" stands twice, and the tests expect the later "Hello" to win.
    Content::Current().Mount(SORVANE_TESTS_DIR "/content/files");
    Content::Current().Put("localization/en_US.xml", R"(<localization locale="en_US" direction="ltr">
        <string id="test.greeting">Outdated</string> <string id="test.greeting">Hello</string>
        <string id="test.english">Only {0}\[p:1]</string> <string id="test.empty"/> <string id="test.broken">\[x]</string>
        <string id="use">Use</string> <string id="use@km">Press E</string> <string id="use@xb">Press A</string>
      </localization>)");
    manager = Object::Create().Add<LocalizationManager>(
        [](LocalizationManager& it) { it.fonts = {{"hebrew", Asset<Font>("Unifont"), 2}}; });
  }

  Ref<LocalizationManager> manager;
};

TEST_F(LocalizationTest, ShownTextsFollowTheLanguageAndFallBackToEnglish) {
  const Ref<Text> text = Spawn<Text>();
  const Ref<LocalizedUiText> label = text->object.Add<LocalizedUiText>();
  label->adjustHorizontalAlignmentToWritingDirection = true;
  label->extraTexts = {{"test.english", {"this"}}};
  label->UpdateText("test.greeting");
  EXPECT_EQ(text->text, "Hello\nOnly this");

  // The Hebrew table has the greeting but not "test.english", so the second line stays English and
  // leaves one problem in the log. The label still turns right to left.
  manager->SwitchToLanguage(*manager->FindLocaleByDisplayName("עברית"));
  EXPECT_EQ(text->text, "<b>שלום</b> עולם\nOnly this");
  EXPECT_TRUE(text->rightToLeft);
  EXPECT_EQ(text->align, TextAlign::Right);
  EXPECT_EQ(text->font.Name(), "Unifont");
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("using fallback")));

  // With the extra line gone, the whole text is a fallback to English, and the alignment follows
  // the language of the text shown rather than the one chosen.
  label->extraTexts.clear();
  label->UpdateText("use");
  EXPECT_EQ(text->align, TextAlign::Left);
  EXPECT_THAT(log.TakeProblems(), SizeIs(1));

  // Clearing empties the label but does not make it forget its id: the switch of language fills in
  // "Use" again.
  label->ClearText();
  manager->SwitchToLanguage("en_US");
  EXPECT_EQ(text->text, "Use");
  EXPECT_EQ(manager->CurrentFont().Name(), "Default");
}

TEST_F(LocalizationTest, FaultyStringsShowAPlaceholderOrTheCallersFallback) {
  // The string without text costs two problems, the other two one each.
  for (const std::string id : {"test.nowhere", "test.empty", "test.broken"}) {
    EXPECT_EQ(manager->GetString(id).formattedText, "<color=#ff00ff>[ERR:" + id + "]</color>");
    EXPECT_THAT(log.TakeProblems(), SizeIs(id == "test.empty" ? 2 : 1)) << id;
  }
  // The fallback goes through the same parser as a stored string: "i" becomes a tag, while the
  // pause "p:1" is dropped and leaves no instruction. The result still counts as an error, so a
  // caller can tell it from a hit.
  const LocalizedString fallback = manager->GetString("test.nowhere", R"(\[i, p:1]Spare)");
  EXPECT_EQ(fallback.lookupResult, LookupResult::Error);
  EXPECT_EQ(fallback.formattedText, "<i>Spare");
  EXPECT_TRUE(fallback.instructions.empty());
  log.TakeProblems();
}

TEST_F(LocalizationTest, AnUnreadableFileIsNotOffered) {
  // The list of locales has to be built with the German file in place, hence the new manager. The
  // three problems are counted over its start and the refused switch together.
  manager->object.DestroyNow();
  Content::Current().Put("localization/de_DE.xml", R"(<localization locale="de_DE"/>)");
  manager = Spawn<LocalizationManager>();
  EXPECT_THAT(manager->AvailableLocales(), ElementsAre("en_US", "he_IL"));
  manager->SwitchToLanguage("de_DE");
  EXPECT_EQ(manager->CurrentLocale(), "en_US");
  EXPECT_THAT(log.TakeProblems(), SizeIs(3));
}

TEST_F(LocalizationTest, PromptsFollowTheLastDevice) {
  const Ref<LocalizedUiText> label = Spawn<Text>()->object.Add<LocalizedUiText>();
  label->object.Add<InputPromptUiText>();
  // The id names the gamepad variant, but the label picks the variant by device, and before any
  // gamepad input that is the keyboard's.
  label->UpdateText("use@xb");
  EXPECT_EQ(label->Text(), "Press E");

  // A PlayStation pad gets the "@xb" variant too; the suffix tells gamepad from keyboard, not one
  // family from another.
  Input::Current().Post(GamepadConnectedEvent{.family = GamepadFamily::PlayStation});
  Input::Current().Post(GamepadButtonEvent{0, GamepadButton::South, true});
  Step(2);
  EXPECT_EQ(label->Text(), "Press A");
  EXPECT_EQ(InputPromptUiText::CheckForInputRelatedTextVariationsAndAppendSuffixIfNeeded("use", *manager), "use@xb");

  // Touch has no variant of its own here, so the plain "use" without a suffix is shown.
  Input::Current().Post(TouchEvent{TouchEvent::Kind::Down, 1, {5, 5}});
  Step();
  EXPECT_EQ(label->Text(), "Use");
}

TEST(CustomLocalization, ChoosesTheFirstLanguageThatBeginsWithTheCode) {
  CustomLocalization table;
  // Each text names its own column. "zh" ends at "cn", "zh_TW" at the later "tw", and "fr", which
  // has no column, at English.
  table.allData = {{"key", {"en", "de", "cn", "ko", "ja", "ru", "ms", "tw"}}};
  for (const auto& [code, text] : {std::pair{"zh", "cn"}, {"zh_TW", "tw"}, {"fr", "en"}}) {
    table.SetCurrentLanguage(code);
    EXPECT_EQ(table.GetLocalizeText("key"), text);
  }
  EXPECT_EQ(table.GetLocalizeText("other"), "");
}

TEST(IdUtil, MakesNamesSafeForIds) {
  // Letters become lower case, and the full stop, the comma and both kinds of apostrophe vanish. A
  // space and a colon become a hyphen each, which is why "AI: Port" ends up with two.
  EXPECT_EQ(IdUtil::DialogOptionSpeaker("Mrs. O’Neil's, AI: Port"), "characters.mrs-oneils-ai--port");
}

}  // namespace
}  // namespace sorvane
