// The project document through the main window's real handlers: the commands on
// their buttons and menu items, the caption, the question about unsaved changes, and
// files that cannot be opened or written (real failures: a file-size limit, a folder
// below a regular file, a file this user may not write).
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>

#include <functional>

#include "file_size_limit.h"
#include "platform/memory.h"
#include "platform/messagebox.h"
#include "startup_fixture.h"
#include "translation/message_table.h"
#include "vcl/graphics.h"
#include "vcl/menus.h"
#include "workbench/windows/main_form.h"

namespace workbenchtest {
namespace {

using testsupport::DoubleBytes;

const QString kBase = "Velmora Kestrune 1.0";

class DocumentTest : public StartupTest {
 protected:
  QString Folder() const {
    QDir().mkpath(box.root() + "/projects");
    return box.root() + "/projects/";
  }

  static QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  static void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // A record in file order, from the test encoder.
  static QByteArray Record(qint32 quantity) {
    return QByteArray("\x01\x00", 2) + Int32Bytes(quantity) + DoubleBytes(100) + DoubleBytes(95) + DoubleBytes(4.5) +
           DoubleBytes(30) + DoubleBytes(45000.25) + DoubleBytes(45045.75) + QByteArray(1, '\0');
  }

  // What adding a position does to the document.
  static void AddPosition(qint32 quantity) {
    OptionPosition* p = MainForm->roduzura->Add();
    *p = OptionPosition{0, 1, 1, quantity, 100, 95, 4.5, 30, 45000.25, 45045.75};
    MainForm->SetChanged();
  }

  static void ExpectBox(const testsupport::ShownBox& shown, int message, const QString& caption, unsigned flags) {
    EXPECT_EQ(shown.text, translation::GetMessageText(message));
    EXPECT_EQ(shown.caption, caption);
    EXPECT_EQ(shown.flags, flags);
  }
  static void ExpectErrorBox(const testsupport::ShownBox& shown, int message) {
    ExpectBox(shown, message, QString(), platform::MB_OK | platform::MB_ICONERROR);
  }
};

TEST_F(DocumentTest, CaptionThroughNewAddSaveAsAndOpen) {
  Start({});
  EXPECT_EQ(MainForm->Caption(), kBase + " - [unbenannt.opr]");
  AddPosition(10);
  EXPECT_EQ(MainForm->Caption(), kBase + " - [unbenannt.opr*]");

  dialogs.answer(Folder() + "a.opr");
  MainForm->SaveAsBtn->Click();
  EXPECT_EQ(MainForm->Caption(), kBase + " - [a.opr]");
  EXPECT_EQ(MainForm->afilename, Folder() + "a.opr");

  MainForm->NewProjektBtn->Click();
  EXPECT_EQ(MainForm->Caption(), kBase + " - [unbenannt.opr]");
  EXPECT_EQ(MainForm->roduzura->count, 0u);
  EXPECT_TRUE(MainForm->afilename.isEmpty());

  dialogs.answer(Folder() + "a.opr");
  MainForm->OpenBtn->Click();
  EXPECT_EQ(MainForm->Caption(), kBase + " - [a.opr]");
  EXPECT_EQ(MainForm->roduzura->count, 1u);
  EXPECT_TRUE(boxes.shown().empty());
}

// Each command from its button and its menu item, with the dialog it runs.
TEST_F(DocumentTest, ButtonsAndMenuItemsRunTheCommandsWithTheirDialogs) {
  Start({});
  const auto request = [this](const std::function<void()>& click) {
    dialogs.files.clear();
    click();
    EXPECT_EQ(dialogs.files.size(), 1u);
    return dialogs.files.empty() ? platform::FileDialogRequest{} : dialogs.files.back();
  };
  for (const auto& click :
       std::vector<std::function<void()>>{[] { MainForm->OpenBtn->Click(); }, [] { MainForm->ffnen1->Click(); }}) {
    const platform::FileDialogRequest r = request(click);
    EXPECT_EQ(r.kind, platform::FileDialogRequest::Open);
    EXPECT_EQ(r.filter, "Options-Projekt (*.opr)|*.opr");
    EXPECT_EQ(r.defaultExt, "opr");
  }
  for (const auto& click : std::vector<std::function<void()>>{
           [] { MainForm->SaveProjectBtn->Click(); }, [] { MainForm->Speichern1->Click(); },
           [] { MainForm->SaveAsBtn->Click(); }, [] { MainForm->Speichernunter1->Click(); }}) {
    const platform::FileDialogRequest r = request(click);
    EXPECT_EQ(r.kind, platform::FileDialogRequest::Save);
    EXPECT_EQ(r.filter, "Options-Projekt (*.opr)|*.opr");
    EXPECT_EQ(r.defaultExt, "opr");
    EXPECT_TRUE(r.overwritePrompt);
  }
  // Saving a project that has a file asks for none.
  dialogs.answer(Folder() + "b.opr");
  MainForm->Speichernunter1->Click();
  dialogs.files.clear();
  AddPosition(3);
  MainForm->Speichern1->Click();
  EXPECT_TRUE(dialogs.files.empty());
  EXPECT_EQ(Bytes(Folder() + "b.opr").size(), 4 + 55 + 24);
  EXPECT_FALSE(MainForm->changed);

  for (vcl::TComponent* item : std::vector<vcl::TComponent*>{MainForm->NewProjektBtn, MainForm->Neu1}) {
    AddPosition(1);
    boxes.answer(platform::IDNO);
    if (auto* button = dynamic_cast<vcl::TBitBtn*>(item)) button->Click();
    if (auto* menu = dynamic_cast<vcl::TMenuItem*>(item)) menu->Click();
    EXPECT_EQ(boxes.shown().size(), 1u) << "the question about the changes";
    boxes.clear();
    EXPECT_EQ(MainForm->roduzura->count, 0u);
  }
  EXPECT_TRUE(dialogs.files.empty());
}

// The three inputs are set through their fields (decimals, bounds, change events), and
// only those the file holds; the freshly opened project is unchanged.
TEST_F(DocumentTest, OpenSetsTheInputsTheFileHoldsThroughTheirFields) {
  const struct {
    const char* shape;
    QByteArray trailer;
    QString multi, kurs, voladd;
  } cases[] = {
      {"no trailer", {}, "100", "90.0000", "0.0000"},
      {"multiplier", DoubleBytes(12.6), "13", "90.0000", "0.0000"},
      {"multiplier, price", DoubleBytes(250) + DoubleBytes(101.23456), "250", "101.2346", "0.0000"},
      {"all three", DoubleBytes(-5) + DoubleBytes(0) + DoubleBytes(-1.5), "-5", "0.0001", "-1.5000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    WriteBytes(Folder() + "in.opr", Int32Bytes(2) + Record(7) + Record(8) + c.trailer);
    Start({});
    AddPosition(1);
    dialogs.answer(Folder() + "in.opr");
    boxes.answer(platform::IDNO);
    MainForm->ffnen1->Click();
    EXPECT_EQ(MainForm->roduzura->count, 2u);
    EXPECT_EQ(MainForm->roduzura->items(1)->quantity, 8);
    EXPECT_EQ(MainForm->MultiEd->Text(), c.multi);
    EXPECT_EQ(MainForm->KursEd->Text(), c.kurs);
    EXPECT_EQ(MainForm->VolAddEd->Text(), c.voladd);
    EXPECT_FALSE(MainForm->changed);
    EXPECT_EQ(MainForm->Caption(), kBase + " - [in.opr]");
    // The inputs still mark the project changed afterwards.
    MainForm->VolAddEd->SetValue(2);
    EXPECT_EQ(MainForm->Caption(), kBase + " - [in.opr*]");
    Stop();
  }
}

// Missing, a folder, a FIFO, a file this user may not write, a name below a regular
// file: message 20, and the document is as it was.
TEST_F(DocumentTest, FileThatDoesNotOpenForReadingAndWritingShowsMessage20) {
  const QString fifo = Folder() + "fifo.opr";
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString readOnly = Folder() + "readonly.opr";
  WriteBytes(readOnly, Int32Bytes(1) + Record(5));
  QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  WriteBytes(Folder() + "file", "x");
  // Another user may pass the sandbox's folders, and may only read the read-only file.
  ASSERT_EQ(::chmod(QFile::encodeName(box.root()).constData(), 0711), 0);
  Start({});
  AddPosition(3);
  dialogs.answer(Folder() + "kept.opr");
  MainForm->SaveAsBtn->Click();
  AddPosition(4);

  for (const QString& path : {Folder() + "missing.opr", Folder(), fifo, readOnly, Folder() + "file/a.opr"}) {
    SCOPED_TRACE(path.toStdString());
    boxes.clear();
    boxes.answer(platform::IDNO);
    dialogs.answer(path);
    // Root may write any file: the read-only one is opened as another user.
    if (path == readOnly) setfsuid(65534);
    MainForm->OpenBtn->Click();
    setfsuid(0);
    ASSERT_EQ(boxes.shown().size(), 2u);
    ExpectErrorBox(boxes.shown()[1], 20);
    EXPECT_EQ(MainForm->roduzura->count, 2u);
    EXPECT_EQ(MainForm->afilename, Folder() + "kept.opr");
    EXPECT_TRUE(MainForm->changed);
    EXPECT_EQ(MainForm->Caption(), kBase + " - [kept.opr*]");
  }
  EXPECT_FALSE(QFile::exists(Folder() + "missing.opr")) << "opening creates nothing";
}

// Positions that find no memory (the container's block, first or grown) end the open
// after the container's box: the document is as it was, list and caption with it.
TEST_F(DocumentTest, OpenWhosePositionsFindNoMemoryKeepsTheDocument) {
  const struct {
    qint32 records;
    int spared;  // blocks had before the one that fails
    QString box;
  } cases[] = {
      {1, 0, "Error 1 while trying to allocate 5600 bytes of RAM. Not enough memory."},
      {150, 1, "Error 2 while trying to allocate 11200 bytes of RAM. Not enough memory.12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.records);
    QByteArray bytes = Int32Bytes(c.records);
    for (int i = 0; i < c.records; ++i) bytes += Record(i);
    WriteBytes(Folder() + "large.opr", bytes + DoubleBytes(7) + DoubleBytes(91) + DoubleBytes(1));
    Start({});
    AddPosition(3);
    dialogs.answer(Folder() + "kept.opr");
    MainForm->SaveAsBtn->Click();
    AddPosition(4);
    MainForm->ListRoduzura();
    MainForm->ListView1->SetItemIndex(1);
    const QString caption = MainForm->Caption();
    boxes.clear();

    platform::FailNextAllocations(1, c.spared);
    EXPECT_FALSE(MainForm->openproject(Folder() + "large.opr"));
    platform::FailNextAllocations(0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, c.box);
    EXPECT_EQ(boxes.shown()[0].flags, platform::MB_OK | platform::MB_ICONERROR);
    EXPECT_EQ(MainForm->roduzura->count, 2u);
    EXPECT_EQ(MainForm->roduzura->items(1)->quantity, 4);
    EXPECT_EQ(MainForm->afilename, Folder() + "kept.opr");
    EXPECT_EQ(MainForm->Caption(), caption);
    EXPECT_EQ(MainForm->MultiEd->Text(), "100");
    EXPECT_EQ(MainForm->ListView1->ItemCount(), 2);
    EXPECT_EQ(MainForm->ListView1->ItemIndex(), 1);
    Stop();
  }
}

// The three inputs of an opened project each ask for a repaint: the chart is drawn once
// for all, as the last of them would have left it.
TEST_F(DocumentTest, OpenDrawsTheChartAsTheInputsLeaveIt) {
  WriteBytes(Folder() + "in.opr",
             Int32Bytes(2) + Record(7) + Record(8) + DoubleBytes(50) + DoubleBytes(101) + DoubleBytes(2.5));
  Start({});
  ASSERT_TRUE(MainForm->openproject(Folder() + "in.opr"));
  const QImage picture = MainForm->bit->Image();
  const QString profit = MainForm->gewinnEd->Text();
  const QString delta = MainForm->DeltaEd->Text();
  const QString info = MainForm->InfoLabel->Caption();
  MainForm->PaintBox1Paint(nullptr);
  EXPECT_EQ(MainForm->bit->Image(), picture);
  EXPECT_EQ(MainForm->gewinnEd->Text(), profit);
  EXPECT_EQ(MainForm->DeltaEd->Text(), delta);
  EXPECT_EQ(MainForm->InfoLabel->Caption(), info);
  EXPECT_FALSE(MainForm->changed);
}

// When the last repaint has no curves (a volatility so large that the offset makes it
// overflow), the profit stays at what the repaint before it showed: the price's, with
// the offset not yet set.
TEST_F(DocumentTest, OpenWhoseLastInputLeavesNoCurvesShowsTheProfitBeforeIt) {
  QByteArray huge = Record(1);
  huge.replace(30, 8, DoubleBytes(1.7e308));  // the volatility
  WriteBytes(Folder() + "in.opr",
             Int32Bytes(2) + Record(7) + huge + DoubleBytes(100) + DoubleBytes(97) + DoubleBytes(1e307));
  Start({});
  const QString before = MainForm->gewinnEd->Text();
  ASSERT_TRUE(MainForm->openproject(Folder() + "in.opr"));
  const QString opened = MainForm->gewinnEd->Text();
  EXPECT_NE(opened, before);
  MainForm->PaintBox1Paint(nullptr);
  EXPECT_EQ(MainForm->gewinnEd->Text(), opened);  // no curves now either
  MainForm->VolAddEd->SetValue(0);                // the repaint before the offset
  EXPECT_EQ(MainForm->gewinnEd->Text(), opened);
}

struct QuestionCase {
  const char* road;
  int answer;
  std::optional<QString> saveAs;  // the save dialog's answer after yes; none: cancelled
  bool goesOn;
};

// The question before new, open and closing, with each answer's road.
TEST_F(DocumentTest, UnsavedChangesQuestionBeforeNewOpenAndClosing) {
  WriteBytes(Folder() + "other.opr", Int32Bytes(2) + Record(1) + Record(2));
  WriteBytes(Folder() + "file", "x");
  const QuestionCase answers[] = {
      {"cancel", platform::IDCANCEL, std::nullopt, false},
      {"no", platform::IDNO, std::nullopt, true},
      {"yes, save dialog cancelled", platform::IDYES, std::nullopt, false},
      {"yes, write fails", platform::IDYES, Folder() + "file/saved.opr", false},
      {"yes, saved", platform::IDYES, Folder() + "saved.opr", true},
  };
  const struct {
    const char* name;
    std::function<void()> run;
    std::function<bool()> wentOn;
  } commands[] = {
      {"new", [] { MainForm->NewProjektBtn->Click(); }, [] { return MainForm->roduzura->count == 0; }},
      {"open",
       [this] {
         dialogs.answer(Folder() + "other.opr");  // after the save dialog's answer
         MainForm->OpenBtn->Click();
       },
       [] { return MainForm->roduzura->count == 2; }},
      {"close", [] { MainForm->Beenden1->Click(); }, [] { return !MainForm->Visible(); }},
  };
  for (const auto& command : commands) {
    for (const QuestionCase& c : answers) {
      SCOPED_TRACE(std::string(command.name) + ": " + c.road);
      QFile::remove(Folder() + "saved.opr");
      boxes.clear();
      dialogs.forgetAnswers();
      Start({});
      AddPosition(9);
      boxes.answer(c.answer);
      if (c.answer == platform::IDYES) {
        if (c.saveAs) {
          dialogs.answer(*c.saveAs);
        } else {
          dialogs.cancel();
        }
      }
      command.run();

      ASSERT_GE(boxes.shown().size(), 1u);
      ExpectBox(boxes.shown()[0], 18, translation::GetMessageText(19),
                platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
      EXPECT_EQ(command.wentOn(), c.goesOn);
      if (!c.goesOn) {
        EXPECT_EQ(MainForm->roduzura->count, 1u);
        EXPECT_TRUE(MainForm->changed);
        EXPECT_TRUE(MainForm->Visible());
      }
      const bool failed = c.saveAs && c.saveAs->contains("file/");
      EXPECT_EQ(boxes.shown().size(), failed ? 2u : 1u);
      if (failed) ExpectErrorBox(boxes.shown()[1], 22);
      EXPECT_EQ(QFile::exists(Folder() + "saved.opr"), c.goesOn && c.answer == platform::IDYES);
      Stop();
    }
  }
}

// A write that fails after the file was begun: message 22, the old file as it was,
// no temporary file left, and the document still changed; the next save succeeds.
TEST_F(DocumentTest, FailedWriteKeepsThePreviousFileAndTheChangedMark) {
  Start({});
  AddPosition(1);
  dialogs.answer(Folder() + "a.opr");
  MainForm->SaveAsBtn->Click();
  const QByteArray before = Bytes(Folder() + "a.opr");
  ASSERT_EQ(before.size(), 4 + 55 + 24);
  for (int i = 0; i < 300; ++i) AddPosition(i);
  {
    const testsupport::FileSizeLimit limit(before.size() + 1000);
    MainForm->SaveProjectBtn->Click();
  }
  ASSERT_EQ(boxes.shown().size(), 1u);
  ExpectErrorBox(boxes.shown()[0], 22);
  EXPECT_EQ(Bytes(Folder() + "a.opr"), before);
  EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.opr"});
  EXPECT_TRUE(MainForm->changed);
  EXPECT_EQ(MainForm->Caption(), kBase + " - [a.opr*]");
  boxes.clear();
  MainForm->Speichern1->Click();
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(Bytes(Folder() + "a.opr").size(), 4 + 301 * 55 + 24);
  EXPECT_FALSE(MainForm->changed);
}

// Save as to a name where no file can be made: message 22; the chosen name is kept,
// the changed mark and the caption stay until the next caption update.
TEST_F(DocumentTest, SaveAsWhereNoFileCanBeMadeKeepsTheChosenName) {
  WriteBytes(Folder() + "file", "x");
  Start({});
  AddPosition(1);
  dialogs.answer(Folder() + "file/a.opr");
  MainForm->SaveAsBtn->Click();
  ASSERT_EQ(boxes.shown().size(), 1u);
  ExpectErrorBox(boxes.shown()[0], 22);
  EXPECT_EQ(MainForm->afilename, Folder() + "file/a.opr");
  EXPECT_TRUE(MainForm->changed);
  EXPECT_EQ(MainForm->Caption(), kBase + " - [unbenannt.opr*]");
}

// What the window writes, it reads back: the positions and the three inputs, and
// saving again gives the same bytes.
TEST_F(DocumentTest, SavedProjectOpensAsItWasSaved) {
  Start({});
  for (int i = 0; i < 4; ++i) {
    OptionPosition* p = MainForm->roduzura->Add();
    *p = OptionPosition{std::uint8_t(i & 1),
                        std::uint8_t(i >> 1),
                        1,
                        3 * i - 4,
                        80.5 + i,
                        95,
                        -1.0 / 3 - i,
                        22.75,
                        45000.3 + i,
                        45100.7};
  }
  MainForm->MultiEd->SetValue(50);
  MainForm->KursEd->SetValue(87.125);
  MainForm->VolAddEd->SetValue(-2.5);
  dialogs.answer(Folder() + "round.opr");
  MainForm->SaveAsBtn->Click();
  const QByteArray saved = Bytes(Folder() + "round.opr");
  ASSERT_EQ(saved.size(), 4 + 4 * 55 + 24);
  EXPECT_EQ(saved.right(24), DoubleBytes(50) + DoubleBytes(87.125) + DoubleBytes(-2.5));

  MainForm->NewProjektBtn->Click();
  MainForm->MultiEd->SetValue(1);
  MainForm->KursEd->SetValue(1);
  MainForm->VolAddEd->SetValue(1);
  boxes.answer(platform::IDNO);
  dialogs.answer(Folder() + "round.opr");
  MainForm->OpenBtn->Click();
  EXPECT_EQ(MainForm->roduzura->count, 4u);
  EXPECT_EQ(MainForm->MultiEd->Value(), 50);
  EXPECT_EQ(MainForm->KursEd->Value(), 87.125);
  EXPECT_EQ(MainForm->VolAddEd->Value(), -2.5);
  QFile::remove(Folder() + "round.opr");
  MainForm->SaveProjectBtn->Click();
  EXPECT_EQ(Bytes(Folder() + "round.opr"), saved);
}

// A first argument that is no switch word is opened at start; one that does not open
// leaves the empty project after message 20.
TEST_F(DocumentTest, ProjectNamedOnTheCommandLineOpensAtStart) {
  WriteBytes(Folder() + "start.opr",
             Int32Bytes(2) + Record(7) + Record(8) + DoubleBytes(10) + DoubleBytes(120.5) + DoubleBytes(3));
  const struct {
    QStringList arguments;
    qint32 stored;  // the language in "options.dat", which a later "language" does not change
    QString caption;
  } cases[] = {
      {{Folder() + "start.opr"}, 1, kBase + " - [start.opr]"},
      {{Folder() + "start.opr", "language", "1"}, 0, kBase + " - [start.opr]"},
      {{Folder() + "missing.opr"}, 0, kBase + " - [unbenannt.opr]"},
      {{Folder() + "missing.opr", "language", "0"}, 1, kBase + " - [unbenannt.opr]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    boxes.clear();
    WriteOptions(Int32Bytes(c.stored));
    Start(c.arguments);
    const bool opened = c.arguments.first().endsWith("start.opr");
    EXPECT_EQ(MainForm->Caption(), c.caption);
    EXPECT_EQ(MainForm->language, c.stored);
    EXPECT_FALSE(MainForm->changed);
    EXPECT_EQ(MainForm->roduzura->count, opened ? 2u : 0u);
    EXPECT_EQ(MainForm->afilename, opened ? c.arguments.first() : QString());
    EXPECT_EQ(MainForm->KursEd->Value(), opened ? 120.5 : 90);
    EXPECT_EQ(MainForm->MultiEd->Value(), opened ? 10 : 100);
    EXPECT_EQ(MainForm->VolAddEd->Value(), opened ? 3 : 0);
    ASSERT_EQ(boxes.shown().size(), opened ? 0u : 1u);
    if (!opened) ExpectErrorBox(boxes.shown()[0], 20);
    Stop();
  }
}

}  // namespace
}  // namespace workbenchtest
