/*
 * Drives the German and English menu commands against a dictionary that holds English texts for
 * message table entries 1 and 2. The checkDeutsch1 and checkEnglish1 callbacks record one mark per
 * call. The fixture's scripted boxes capture the notice, and Options reads options.dat to show
 * what was stored. The tests cover the notice's language, the order in which its texts are looked
 * up, repeated commands, the dontchlang hold, and LoadOptions with -noconfig.
 */
#include <QFile>

#include "dictionary_fixture.h"
#include "settings/options_file.h"
#include "settings/program_dir.h"
#include "translation/dictionary.h"
#include "translation/language_command.h"
#include "translation/message_table.h"

using namespace translation;
using namespace translationtest;

namespace {

class LanguageCommandTest : public DictionaryTest {
 protected:
  std::vector<char> marks;

  void SetUp() override {
    DictionaryTest::SetUp();
    owner.checkDeutsch1 = [this] { marks.push_back('D'); };
    owner.checkEnglish1 = [this] { marks.push_back('E'); };
    // Row 1 holds the restart notice's English text and row 2 the caption's, so English1Click can
    // show both translated.
    Load(Rows{{MessageTable[1].toString(), "Please restart the program!"}, {MessageTable[2].toString(), "Translate"}});
  }

  QByteArray Options() const {
    QFile file(settings::GetProgramDir(owner.progpath, false) + "options.dat");
    // A missing file reads as "<missing>", so a test can tell that nothing was written from an
    // empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
};

TEST_F(LanguageCommandTest, NoticeComesInTheNewLanguageAndTheChoiceIsStored) {
  owner.language = 1;
  Deutsch1Click(owner);
  EXPECT_EQ(owner.language, 0);
  EXPECT_EQ(marks, std::vector<char>{'D'});
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, MessageTable[1].toString());
  EXPECT_EQ(boxes.shown()[0].caption, MessageTable[2].toString());
  EXPECT_EQ(boxes.shown()[0].flags, platform::MB_OK | platform::MB_ICONINFORMATION);
  // The stored language is four little-endian bytes: 0 for this German choice, and 1 gives 01 00
  // 00 00 below.
  EXPECT_EQ(Options(), QByteArray("\x00\x00\x00\x00", 4));

  English1Click(owner);
  EXPECT_EQ(owner.language, 1);
  ASSERT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.shown()[1].text, "Please restart the program!");
  EXPECT_EQ(boxes.shown()[1].caption, "Translate");
  EXPECT_EQ(Options(), QByteArray("\x01\x00\x00\x00", 4));
}

// The caption is fetched before the text: into an empty dictionary they go in that order.
TEST_F(LanguageCommandTest, CaptionIsFetchedBeforeTheText) {
  FreeDictionary();
  // With no rows, each lookup appends its German text as a new row, so the file order shows which
  // text was fetched first.
  Load(Rows{});
  English1Click(owner);
  const DecodedFile file = File();
  ASSERT_EQ(file.rows.size(), 2u);
  EXPECT_EQ(file.rows[0][0], MessageTable[2].toString());
  EXPECT_EQ(file.rows[1][0], MessageTable[1].toString());
}

TEST_F(LanguageCommandTest, ActsAgainWhenTheLanguageIsAlreadyActive) {
  owner.language = 1;
  English1Click(owner);
  English1Click(owner);
  EXPECT_EQ(marks, (std::vector<char>{'E', 'E'}));
  EXPECT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(Options(), QByteArray("\x01\x00\x00\x00", 4));
}

TEST_F(LanguageCommandTest, HeldOffWhileOptionsSetAMark) {
  owner.language = 1;
  owner.dontchlang = true;
  Deutsch1Click(owner);
  English1Click(owner);
  EXPECT_EQ(owner.language, 1);
  EXPECT_TRUE(marks.empty());
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(Options(), QByteArray("<missing>"));
}

// A mark set by LoadOptions that a real menu reports as a click does nothing.
TEST_F(LanguageCommandTest, LoadOptionsMarksDoNotActAsClicks) {
  // These callbacks call the click handlers, so any mark LoadOptions sets reaches them just as a
  // click would.
  owner.checkEnglish1 = [this] { English1Click(owner); };
  owner.checkDeutsch1 = [this] { Deutsch1Click(owner); };
  settings::LoadOptions(owner, {"-noconfig"});
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(Options(), QByteArray("<missing>"));
}

// After a command-line "-noconfig" start, a language command still stores the choice.
TEST_F(LanguageCommandTest, NoconfigRunStillWritesOnCommand) {
  settings::LoadOptions(owner, {"-noconfig"});
  Deutsch1Click(owner);
  EXPECT_EQ(Options(), QByteArray("\x00\x00\x00\x00", 4));
}

}  // namespace
