// Start-up of Roduzura: options and command line, the texts that reach the
// dictionary, the first caption, the about box.
#include <sys/stat.h>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "file_size_limit.h"
#include "platform/datetime.h"
#include "platform/registry.h"
#include "startup_fixture.h"
#include "translation/dictionary.h"
#include "translation/message_table.h"
#include "translation/translate_text.h"
#include "translation/windows/translate_form.h"
#include "workbench/command_line.h"
#include "workbench/storage_key.h"
#include "workbench/windows/about_box.h"
#include "workbench/windows/edit_option_form.h"
#include "workbench/windows/main_form.h"

namespace workbenchtest {
namespace {

// The messages in table order, each once, as RegisterMessages adds them.
QStringList MessageKeys() {
  // Index 0 is skipped. Empty and repeated texts are dropped, so the list matches the dictionary,
  // which holds each text once.
  QStringList keys;
  for (int n = 1; n <= translation::kMessageCount; ++n) {
    const QString text = translation::MessageTable[static_cast<size_t>(n)].toString();
    if (!text.isEmpty() && !keys.contains(text)) keys.push_back(text);
  }
  return keys;
}

struct CommandLineCase {
  QStringList arguments;
  // Absent means there is no options file at all.
  std::optional<qint32> stored;  // "options.dat", or none
  qint32 language;
  bool deutschChecked;  // the menu's mark, as the options file set it
};

TEST_F(StartupTest, CommandLineAndOptionsFileChooseTheLanguageOfTheRun) {
  // With no options file the run uses 1. The menu mark shows the stored value, not the run's
  // language: {"language", "1"} with 0 stored runs in 1 but marks Deutsch. "-noconfig" ignores the
  // file, so it runs in 1 and marks English. "-NOCONFIG" is a file name, and a switch that is not
  // in first place does nothing, so the stored 0 is used.
  const CommandLineCase cases[] = {
      {{}, std::nullopt, 1, false},
      {{}, 0, 0, true},
      {{}, 5, 5, false},
      {{"language", "1"}, 0, 1, true},
      {{"language", "0"}, std::nullopt, 0, false},
      {{"language", "29"}, 0, 29, true},
      {{"language", "x"}, 0, 0, true},
      {{"language", "45"}, 0, 0, true},
      {{"language", "x"}, std::nullopt, 1, false},
      {{"language"}, 0, 0, true},
      {{"-noconfig"}, 0, 1, false},
      {{"-noconfig"}, std::nullopt, 1, false},
      {{"-NOCONFIG"}, 0, 0, true},
      {{"spread.opr", "language", "1"}, 0, 0, true},
      {{"spread.opr", "-noconfig"}, 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString() + " with options.dat " +
                 (c.stored ? std::to_string(*c.stored) : std::string("absent")));
    // The previous case's file is removed first, so each case starts with exactly its own stored
    // value.
    QFile::remove(SettingsFolder() + "options.dat");
    if (c.stored) WriteOptions(Int32Bytes(*c.stored));
    // Taken before the start, to prove below that the run wrote nothing.
    const std::optional<QByteArray> before = OptionsFile();

    Start(c.arguments);
    EXPECT_EQ(MainForm->languagesetto, c.language);
    EXPECT_EQ(MainForm->language, c.language);
    EXPECT_EQ(MainForm->Deutsch1->Checked(), c.deutschChecked);
    EXPECT_EQ(MainForm->English1->Checked(), !c.deutschChecked);
    // A first argument that is no switch word is opened: here a missing file, message 20.
    EXPECT_EQ(boxes.shown().size(), workbench::ProjectArgument(c.arguments) ? 1u : 0u);
    boxes.clear();
    // The file could not be opened, so no document name was taken.
    EXPECT_TRUE(MainForm->afilename.isEmpty());
    Stop();

    EXPECT_EQ(OptionsFile(), before) << "the run's language is not stored";
    // Stop does not free the dictionary, so each case's start builds it afresh.
    translation::FreeDictionary();
  }
}

TEST_F(StartupTest, GermanRunAddsTheMessagesAndNoWindowText) {
  // A stored 0 makes a German run: only the messages reach the dictionary, and the window texts
  // are not added.
  WriteOptions(Int32Bytes(0));
  Start({});
  EXPECT_EQ(DictionaryKeys(), MessageKeys());
  EXPECT_EQ(MainForm->Caption(), "Velmora Kestrune 1.0 - [unbenannt.opr]");
  EXPECT_EQ(MainForm->maincap, "Velmora Kestrune 1.0");
  EXPECT_FALSE(MainForm->changed);
  EXPECT_EQ(EditOptionForm->Caption(), "Option bearbeiten");
}

TEST_F(StartupTest, ForeignRunAddsMessagesFirstThenWindowTextsFromTheLastWindow) {
  platform::SetNowForTest(platform::EncodeDateTime(QDate(2031, 3, 4)));
  Start({"language", "2"});
  const QStringList keys = DictionaryKeys();
  const QStringList messages = MessageKeys();
  // Stops here, before the slices below would read past the end.
  ASSERT_GT(keys.size(), messages.size());
  EXPECT_EQ(keys.mid(0, messages.size()), messages);

  // The window captions first, from the last window created to the first; the
  // translation editor's "Übersetzen" is message 2 already.
  EXPECT_EQ(keys.mid(messages.size(), 3), (QStringList{"Info", "Option bearbeiten", "Velmora Kestrune 1.0"}));

  // Then the windows' components, window by window from the last; within a window
  // from the last component created to the first.
  auto at = [&](const char* text) {
    // A missing text fails the check here and gives -1, which makes the order checks fail too.
    const qsizetype index = keys.indexOf(QString::fromUtf8(text));
    EXPECT_GE(index, 0) << text;
    return index;
  };
  // The about box is the last window created, so its texts come before the main window's texts.
  EXPECT_LT(at("Zurück..."), at("Die Werkbank für Optionshändler"));
  EXPECT_LT(at("Die Werkbank für Optionshändler"), at("Stückzahl:"));
  EXPECT_LT(at("Stückzahl:"), at("Projekt öffnen..."));
  EXPECT_LT(at("Verfallsdatum:"), at("Stückzahl:"));
  EXPECT_LT(at("Ordergebühren pro Option und Trade:"), at("Projekt öffnen..."));

  // Invisible controls and every kind of text are met.
  for (const char* text : {"Zeichenketten extrahieren...",
                           "Button2",
                           "Memo1",
                           "Memo2",
                           "Erste Spalte ist fixiert",
                           "Zeile löschen",
                           "Suchen...",
                           "Setze Enddatum:",
                           "Das Enddatum z.B. für einen Kalender Spread",
                           "Auf Kaufdatum setzen",
                           "Volatität (implizit)",
                           "Options-Projekt (*.opr)|*.opr",
                           "JPEG Dateien (*.jpg)|*.jpg",
                           "Einstellungen",
                           "Roduzura",
                           "Chart als Bild speichern unter...",
                           "-",
                           "Über",
                           "Kaufen (Long)",
                           "Aktion",
                           "(Bei Verkauf negativ)",
                           "%",
                           "Copyright © 2031 Mira Kestner"}) {
    // Used only to check that the text is there.
    at(text);
  }
  // A check box's hint comes before its caption.
  EXPECT_LT(at("Das Enddatum z.B. für einen Kalender Spread"), at("Setze Enddatum:"));
  // The year was in place before the windows were translated.
  EXPECT_FALSE(keys.contains("Copyright © XXXX Mira Kestner"));
  // The caption is still the German one after all the texts were added.
  EXPECT_EQ(MainForm->Caption(), "Velmora Kestrune 1.0 - [unbenannt.opr]");
}

TEST_F(StartupTest, TranslatedCaptionBecomesTheBaseCaption) {
  // In a run with language 1, the second column of each row gives the translation.
  WriteDictionary({{"Velmora Kestrune 1.0", "Velmora Kestrune 1.0 (EN)"},
                   {"unbenannt.opr", "untitled.opr"},
                   {"Einstellungen", "Settings"}});
  Start({"language", "1"});
  // maincap keeps the translated base, and the caption is built from it and the translated
  // untitled name.
  EXPECT_EQ(MainForm->maincap, "Velmora Kestrune 1.0 (EN)");
  EXPECT_EQ(MainForm->Caption(), "Velmora Kestrune 1.0 (EN) - [untitled.opr]");
  EXPECT_EQ(MainForm->TabSheet2->Caption(), "Settings");
}

TEST_F(StartupTest, StartingInGermanLeavesTheTranslationsUnused) {
  WriteDictionary({{"Einstellungen", "Settings"}});
  // Language 0 does not use the dictionary's translations, even when the file has them.
  Start({"language", "0"});
  EXPECT_EQ(MainForm->TabSheet2->Caption(), "Einstellungen");
  EXPECT_EQ(MainForm->Caption(), "Velmora Kestrune 1.0 - [unbenannt.opr]");
}

TEST_F(StartupTest, CreationSetsTheFieldsAndTheDatesToNow) {
  const platform::TDateTime now = platform::EncodeDateTime(QDate(2026, 12, 12), QTime(18, 30));
  // With a fixed time, the date fields can be compared exactly.
  platform::SetNowForTest(now);
  Start({});
  EXPECT_EQ(MainForm->DatumAnzeigeEd->DateTime(), now);
  EXPECT_EQ(MainForm->Enddate->DateTime(), now);
  ASSERT_NE(MainForm->roduzura, nullptr);
  EXPECT_EQ(MainForm->roduzura->count, 0u);
  // The position list starts empty, holding items of OptionPosition size.
  EXPECT_EQ(MainForm->roduzura->size, sizeof(OptionPosition));
  EXPECT_NE(MainForm->bit, nullptr);
  EXPECT_TRUE(MainForm->progpath.endsWith('/'));
  // Default inputs of a new project, with the first page shown.
  EXPECT_EQ(MainForm->KursEd->Value(), 90);
  EXPECT_EQ(MainForm->MultiEd->Value(), 100);
  EXPECT_EQ(MainForm->ZinsEd->Value(), 1);
  EXPECT_EQ(MainForm->OrderGebEd->Value(), 2);
  EXPECT_EQ(MainForm->AnzeigeEd->Value(), 0);
  EXPECT_EQ(MainForm->PageControl1->ActivePage(), MainForm->TabSheet1);
}

TEST_F(StartupTest, AboutBoxShowsTheYearAndOpensTheWebAddress) {
  platform::SetNowForTest(platform::EncodeDateTime(QDate(2031, 1, 1), QTime(0, 0, 1)));
  // Makes the opening of the web address fail, so the test can check that no box follows.
  shell.result = false;
  Start({});
  EXPECT_EQ(AboutBox->Copyright->Caption(), "Copyright © 2031 Mira Kestner");

  // Runs when the about box is shown modally: it clicks the link button, then the close button.
  modals.then([](vcl::TForm& form) {
    auto& about = dynamic_cast<TAboutBox&>(form);
    about.BitBtnXP1->Click();
    about.BitBtn1->Click();
  });
  MainForm->ber1->Click();
  ASSERT_EQ(modals.shown(), std::vector<QString>{"AboutBox"});
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0].operation, "open");
  // The web address is message 3.
  EXPECT_EQ(shell.requests[0].file, translation::MessageTable[3].toString());
  EXPECT_TRUE(shell.requests[0].parameters.isEmpty());
  EXPECT_TRUE(shell.requests[0].directory.isEmpty());
  EXPECT_TRUE(boxes.shown().empty()) << "a failed link shows nothing";
}

TEST_F(StartupTest, AboutBoxClosesWithEnterAsItOpens) {
  Start({});
  // Enter as the user presses it, on whatever has the focus when the box appears.
  modals.then([](vcl::TForm& form) {
    // Making the box active gives it a focus widget that can receive the key.
    QApplication::setActiveWindow(form.Window());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  // Enter closes the box with mrOk and does not press the link button.
  EXPECT_EQ(AboutBox->ShowModal(), vcl::mrOk);
  EXPECT_TRUE(shell.requests.empty()) << "Enter opened the web address";
}

TEST_F(StartupTest, LanguageCommandsStoreTheChoiceAndAskForARestart) {
  Start({});
  // Choosing a language writes it to the options file at once and shows the restart notice.
  MainForm->Deutsch1->Click();
  EXPECT_EQ(MainForm->language, 0);
  EXPECT_TRUE(MainForm->Deutsch1->Checked());
  EXPECT_FALSE(MainForm->English1->Checked());
  EXPECT_EQ(OptionsFile(), Int32Bytes(0));
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].caption, "Übersetzen");
  EXPECT_EQ(boxes.shown()[0].text, "Bitte schließen Sie das Programm und starten Sie es erneut!");

  MainForm->English1->Click();
  EXPECT_EQ(MainForm->language, 1);
  EXPECT_TRUE(MainForm->English1->Checked());
  EXPECT_EQ(OptionsFile(), Int32Bytes(1));
  EXPECT_EQ(boxes.shown().size(), 2u);
  // The window texts stay as they were until the next start.
  EXPECT_EQ(MainForm->TabSheet2->Caption(), "Einstellungen");
}

TEST_F(StartupTest, TheTranslationEditorOpensOnTheDictionaryAsItIsAndEndsWithTheRestartNotice) {
  Start({"language", "1"});  // the messages are the dictionary's first rows
  ASSERT_EQ(DictionaryKeys().value(0), translation::MessageTable[1].toString());
  boxes.clear();
  int shownRows = 0;
  modals.then([&](vcl::TForm& form) {
    auto& editor = dynamic_cast<TTranslateForm&>(form);
    // The row count includes one header row, hence the "+ 1" below.
    shownRows = editor.StringGrid1->RowCount();
    EXPECT_EQ(editor.StringGrid1->Cells(0, 1), translation::MessageTable[1].toString());
    // Sets the translation of the first message, as an edit in the grid does.
    editor.StringGrid1->OnSetEditText(editor.StringGrid1, 1, 1, "Please start the program again!");
    editor.BackBtn->Click();  // before the delay: the save comes at once
  });
  MainForm->bersetzen1->Click();
  EXPECT_EQ(shownRows, DictionaryKeys().size() + 1);
  // The timer is off after closing, so no delayed save is still pending.
  EXPECT_FALSE(TranslateForm->Timer1->Enabled());
  QFile file(SettingsFolder() + "translate.dat");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The file holds 16-bit characters with the low byte first, so ASCII letters alternate with zero
  // bytes.
  EXPECT_TRUE(file.readAll().contains(QByteArray("P\0l\0e\0a\0s\0e\0")));
  // The notice, already with the edited text: messages use the dictionary at once.
  ASSERT_EQ(boxes.shown().size(), 1u);
  // The notice is the first message, already shown in its edited translation.
  EXPECT_EQ(boxes.shown()[0].text, "Please start the program again!");
  EXPECT_EQ(boxes.shown()[0].caption, translation::GetMessageText(2));
  EXPECT_EQ(boxes.shown()[0].flags, platform::MB_OK | platform::MB_ICONINFORMATION);

  // A text added since is shown at the next opening; closing without a change still
  // ends with the notice.
  translation::TranslateText("Neu seit dem letzten Mal");
  modals.then([&](vcl::TForm& form) {
    auto& editor = dynamic_cast<TTranslateForm&>(form);
    shownRows = editor.StringGrid1->RowCount();
    // The new row is the last one.
    EXPECT_EQ(editor.StringGrid1->Cells(0, shownRows - 1), "Neu seit dem letzten Mal");
    form.Close();
  });
  MainForm->bersetzen1->Click();
  EXPECT_EQ(shownRows, DictionaryKeys().size() + 1);
  EXPECT_EQ(modals.shown(), (std::vector<QString>{"TranslateForm", "TranslateForm"}));
  EXPECT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.shown()[1].text, "Please start the program again!");
}

TEST_F(StartupTest, RateFeeAndPlacementComeBackAtTheNextStart) {
  Start({});
  // Only the rate and the fee are kept for the next start; the price and the range widening are
  // not.
  MainForm->ZinsEd->SetValue(3.5);
  MainForm->OrderGebEd->SetValue(4.25);
  MainForm->KursEd->SetValue(120);
  MainForm->AnzeigeEd->SetValue(15);
  MainForm->Window()->setGeometry(40, 60, 700, 600);
  const QRect placed = MainForm->Window()->geometry();
  Stop();

  // The settings are stored as strings under the key from FormStorageKey followed by "\TMainForm".
  platform::Registry registry(platform::HKEY_CURRENT_USER, platform::KEY_READ);
  ASSERT_TRUE(
      registry.OpenKeyReadOnly(workbench::FormStorageKey(QCoreApplication::applicationFilePath()) + "\\TMainForm"));
  EXPECT_EQ(registry.ReadString("ZinsEd_Value").toDouble(), 3.5);
  EXPECT_EQ(registry.ReadString("OrderGebEd_Value").toDouble(), 4.25);
  EXPECT_TRUE(registry.ValueExists("NormPos"));

  Start({});
  EXPECT_EQ(MainForm->ZinsEd->Value(), 3.5);
  EXPECT_EQ(MainForm->OrderGebEd->Value(), 4.25);
  EXPECT_EQ(MainForm->Window()->geometry(), placed);
  // The project's inputs and the range widening start afresh.
  EXPECT_EQ(MainForm->KursEd->Value(), 90);
  EXPECT_EQ(MainForm->AnzeigeEd->Value(), 0);
}

TEST_F(StartupTest, DictionaryWriteErrorEndsFirstShowingButTheWindowAppears) {
  std::vector<std::vector<QString>> rows;
  // 500 rows make a file big enough that a limit of half its size cuts off the next write.
  for (int i = 0; i < 500; ++i) rows.push_back({QString("Text %1").arg(i)});
  WriteDictionary(rows);
  const qint64 size = QFileInfo(SettingsFolder() + "translate.dat").size();

  {
    // The limit holds only during the start and ends with these braces, before the checks.
    const testsupport::FileSizeLimit limit(size / 2);
    Start({"language", "1"});
  }

  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].flags & platform::MB_ICONMASK, platform::MB_ICONERROR);
  // The error does not stop the window from appearing.
  EXPECT_TRUE(MainForm->Visible());
  // The steps after the registration of the messages did not run.
  EXPECT_TRUE(MainForm->maincap.isEmpty());
  // Without maincap, the caption stays the plain base with no document part.
  EXPECT_EQ(MainForm->Caption(), "Velmora Kestrune 1.0");
}

// The three files read at start as FIFOs (the dictionary through a link): each used to
// hold the start up for good. They count as files that cannot be opened, and the
// dictionary's writes skip the one that is not a regular file.
TEST_F(StartupTest, SettingsFilesThatAreFifosDoNotHoldUpTheStart) {
  QDir().mkpath(SettingsFolder());
  const QString hive = platform::HiveFile(platform::HKEY_CURRENT_USER);
  QDir().mkpath(QFileInfo(hive).absolutePath());
  // The options file and the registry hive are FIFOs, and "fifo" is the FIFO that the dictionary
  // link points to.
  for (const QString& fifo : {SettingsFolder() + "fifo", SettingsFolder() + "options.dat", hive}) {
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  }
  // translate.dat is a link to the FIFO.
  ASSERT_TRUE(QFile::link(SettingsFolder() + "fifo", SettingsFolder() + "translate.dat"));
  Start({"language", "1"});
  EXPECT_TRUE(MainForm->Visible());
  // No message box: the FIFOs count as files that cannot be opened.
  EXPECT_TRUE(boxes.shown().empty());
  // The language comes from the command line, since the options file could not be read.
  EXPECT_EQ(MainForm->language, 1);
  // The link was not replaced by a regular file.
  EXPECT_TRUE(QFileInfo(SettingsFolder() + "translate.dat").isSymLink());
  // The three entries are the FIFO, options.dat and the link; no other file was created.
  EXPECT_EQ(QDir(SettingsFolder()).entryList(QDir::Files | QDir::System).size(), 3);
}

TEST_F(StartupTest, ExitClosesTheMainWindow) {
  Start({});
  ASSERT_TRUE(MainForm->Visible());
  // The exit command closes the main window and ends the application.
  MainForm->Beenden1->Click();
  EXPECT_FALSE(MainForm->Visible());
  EXPECT_TRUE(application->Terminated());
}

}  // namespace
}  // namespace workbenchtest
