/*
 * Loads dialogs and portraits from small made-up content and compares the result, and the exact
 * list of logged problems, with what is expected. Since ElementsAre matches the whole list in
 * order, input that the list leaves out has to pass in silence.
 */
#include "dialogs/Dialogs.h"

#include "dialogs/CharacterPortraits.h"
#include "support/WorldTest.h"

namespace sorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using DialogsTest = WorldTest;

TEST_F(DialogsTest, LoadsWhatTheIndexNamesAndReportsWhatIsWrong) {
  // The second entry for 20 wins over the first, without its folder and its carriage return. The
  // line with no equals sign is passed over unreported, unlike x=y.
  Content::Current().Put("dialogindex.txt", "no sign\n20=old\n20=in/a/folder/new.xml\r\n32=absent=rest\nx=y\n");
  // The blank condition is no problem, while the hyphen in a-b is; the choice that has it still
  // counts among the three.
  Content::Current().Put("Dialogs/new.xml", R"(<Dialog id="new"><DialogOptions><DialogOption name="1"><choices>
      <choice id="fine" condition="a, !b_2"/> <choice id="blank" condition="  "/> <choice id="odd" condition="a-b"/>
      </choices></DialogOption></DialogOptions></Dialog>)");
  const Ref<Dialogs> dialogs = Spawn<Dialogs>();

  ASSERT_TRUE(dialogs->Get(Dialog::I_4_Norton_final, false));
  EXPECT_EQ(dialogs->Get(Dialog::I_4_Norton_final, false)->GetNode("1").NumberOfChoices(), 3);
  EXPECT_FALSE(dialogs->Get(Dialog::I_4_Receptionist_waiting, false));
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("x=y"), HasSubstr("conditions in dialog I_4_Norton_final"),
                                              "Invalid characters in condition of dialog choice with id 'odd': a-b",
                                              "Dialog xml not found for id: I_4_Receptionist_waiting"));
}

TEST_F(DialogsTest, OnlyAnUnknownEmotionOfAKnownSpeakerIsLogged) {
  const Ref<CharacterPortraits> portraits = Spawn<CharacterPortraits>();
  portraits->PortraitNotFound = Asset<Sprite>("unknown");
  // A known speaker falls back to the Normal picture without a word in the log.
  EXPECT_EQ(portraits->GetPortrait("moon", "Determined").Name(), "portraits/moon.Normal");
  EXPECT_EQ(portraits->GetPortrait("guard", "Skeptical").Name(), "portraits/temple-guard.Skeptical");
  EXPECT_EQ(portraits->GetPortrait("nobody", "Normal").Name(), "unknown");
  EXPECT_EQ(portraits->GetPortrait("dize", "smile").Name(), "unknown");
  EXPECT_THAT(log.TakeProblems(), ElementsAre("Expression smile for dize not found!"));
}

}  // namespace
}  // namespace sorvane
