// The plain rules behind start-up: the command line, the caption, the about year.
#include <gtest/gtest.h>

#include "workbench/about_year.h"
#include "workbench/command_line.h"
#include "workbench/document_caption.h"
#include "workbench/storage_key.h"

namespace {

using workbench::LanguageForRun;
using workbench::ProjectArgument;

struct LanguageCase {
  QStringList arguments;
  // The stored value is 7 in every case, so 7 means the command line was ignored.
  std::int32_t expected;  // with 7 from the options file
};

TEST(CommandLine, LanguageSwitchNeedsFirstPlaceAndAWholeNumberInRange) {
  // Only an exact "language" in first place counts. The number must be a whole number from 0 to
  // 29, as written: a leading blank, a plus sign, "$" hex ("$1A" gives 26) and "0x" are accepted,
  // but a trailing blank, a fraction or an empty value falls back to 7. "4294967297" is refused
  // before it could be cut down to 32 bits. Arguments after the number are ignored.
  const LanguageCase cases[] = {
      {{}, 7},
      {{"language", "1"}, 1},
      {{"language", "0"}, 0},
      {{"language", "29"}, 29},
      {{"language", "30"}, 7},
      {{"language", "45"}, 7},
      {{"language", "-1"}, 7},
      {{"language", "x"}, 7},
      {{"language", "1.5"}, 7},
      {{"language", ""}, 7},
      {{"language", "4294967297"}, 7},  // would wrap to 1 as a 32-bit number
      {{"language", " 2"}, 2},
      {{"language", "+2"}, 2},
      {{"language", "$1A"}, 26},
      {{"language", "0x1"}, 1},
      {{"language", "1 "}, 7},
      {{"language"}, 7},
      {{"Language", "1"}, 7},
      {{"project.opr", "language", "1"}, 7},
      {{"-noconfig", "language", "1"}, 7},
      {{"language", "2", "extra"}, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LanguageForRun(c.arguments, 7), c.expected) << c.arguments.join(' ').toStdString();
  }
}

// The project argument is the first argument when it is not a switch word; anything after it is
// ignored.
TEST(CommandLine, OnlyAFirstArgumentThatIsNoSwitchWordIsOpened) {
  EXPECT_EQ(ProjectArgument({}), std::nullopt);
  EXPECT_EQ(ProjectArgument({"language", "1"}), std::nullopt);
  EXPECT_EQ(ProjectArgument({"language"}), std::nullopt);
  EXPECT_EQ(ProjectArgument({"-noconfig"}), std::nullopt);
  EXPECT_EQ(ProjectArgument({"-noconfig", "b.opr"}), std::nullopt);
  EXPECT_EQ(ProjectArgument({"a.opr", "language", "1"}), QString("a.opr"));
  // Switch words match exactly: another spelling is a file name.
  EXPECT_EQ(ProjectArgument({"-NOCONFIG"}), QString("-NOCONFIG"));
  EXPECT_EQ(ProjectArgument({"Language", "1"}), QString("Language"));
}

// Only the file name, not its folder, goes in the brackets; an empty path shows the untitled name.
// A "*" marks unsaved changes.
TEST(DocumentCaption, NamesTheFileWithoutFolderOrTheUntitledName) {
  using workbench::DocumentCaption;
  const QString base = "Velmora Kestrune 1.0";
  EXPECT_EQ(DocumentCaption(base, "", false, "unbenannt.opr"), "Velmora Kestrune 1.0 - [unbenannt.opr]");
  EXPECT_EQ(DocumentCaption(base, "", true, "unbenannt.opr"), "Velmora Kestrune 1.0 - [unbenannt.opr*]");
  EXPECT_EQ(DocumentCaption(base, "/home/a/b/spread.opr", false, "x"), "Velmora Kestrune 1.0 - [spread.opr]");
  EXPECT_EQ(DocumentCaption(base, "/home/a/b/spread.opr", true, "x"), "Velmora Kestrune 1.0 - [spread.opr*]");
}

// Only the first "XXXX" becomes the year, padded to four digits: 987 gives "0987", and "XXXXX"
// keeps its fifth X.
TEST(AboutYear, ReplacesTheFirstPlaceholderOnly) {
  using workbench::PutYear;
  EXPECT_EQ(PutYear("(c) XXXX by A. Author", 2026), "(c) 2026 by A. Author");
  EXPECT_EQ(PutYear("XXXX XXXX", 2031), "2031 XXXX");
  EXPECT_EQ(PutYear("XXXXX", 2031), "2031X");
  EXPECT_EQ(PutYear("no placeholder", 2031), "no placeholder");
  EXPECT_EQ(PutYear("XXXX", 987), "0987");
}

}  // namespace

namespace {

// Only the last extension is cut off: "my.roduzura.bin" gives "my.roduzura", and a name with no
// extension is kept whole.
TEST(FormStorageKey, IsTheProgramFileNameWithoutFolderAndExtension) {
  EXPECT_EQ(workbench::FormStorageKey("/opt/Velmora/Kestrune/Roduzura"), "Software\\Roduzura");
  EXPECT_EQ(workbench::FormStorageKey("/opt/x/Roduzura.exe"), "Software\\Roduzura");
  EXPECT_EQ(workbench::FormStorageKey("/opt/x/my.roduzura.bin"), "Software\\my.roduzura");
}

}  // namespace
