// The translation editor through its real handlers, on a shown window with
// "translate.dat" in the test's settings folder: edits and the save delay, the
// delete command with its keys, the search, the fixed column, the hidden export
// and import.
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <deque>
#include <memory>

#include "dictionary_fixture.h"
#include "translation/dictionary.h"
#include "translation/dictionary_file.h"
#include "translation/translate_text.h"
#include "translation/wide_buffer.h"
#include "translation/windows/translate_form.h"

using namespace translationtest;

namespace {

// The messages the editor shows, with their English texts.
const Rows kMessages = {
    {QString::fromUtf8("Wollen Sie diese Zeile löschen?"), "Delete this row?"},
    {"Suchen", "Search"},
    {"Weiter suchen?", "Search on?"},
};

// A box as the user saw it, with the grid's current cell and scroll position then.
struct SeenBox {
  QString text;
  QString caption;
  unsigned flags;
  int col, row, top, left;
};

// Records each box with the grid's state at that moment and answers from a queue
// (Yes when it is empty). Installed over the fixture's boxes for its lifetime.
class GridWatchingBoxes final : public platform::MessageBoxService {
 public:
  explicit GridWatchingBoxes(const vcl::TStringGrid& grid) : grid_(grid) { platform::SetMessageBoxService(this); }
  ~GridWatchingBoxes() override { platform::SetMessageBoxService(nullptr); }
  GridWatchingBoxes(const GridWatchingBoxes&) = delete;
  GridWatchingBoxes& operator=(const GridWatchingBoxes&) = delete;

  int Show(const QString& text, const QString& caption, unsigned flags) override {
    seen.push_back({text, caption, flags, grid_.Col(), grid_.Row(), grid_.TopRow(), grid_.LeftCol()});
    if (answers.empty()) return platform::IDYES;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::vector<std::pair<int, int>> Cells() const {
    std::vector<std::pair<int, int>> cells;
    for (const SeenBox& box : seen) cells.emplace_back(box.col, box.row);
    return cells;
  }

  std::vector<SeenBox> seen;
  std::deque<int> answers;

 private:
  const vcl::TStringGrid& grid_;
};

class EditorTest : public DictionaryTest {
 protected:
  std::unique_ptr<TTranslateForm> form;
  vcl::TStringGrid* grid = nullptr;

  int messageRows = 0;

  // The entries after the messages' rows (unless left out); grid row r shows row r - 1.
  void Open(const Rows& entries, bool withMessages = true) {
    Rows rows = withMessages ? kMessages : Rows{};
    messageRows = static_cast<int>(rows.size());
    rows.insert(rows.end(), entries.begin(), entries.end());
    Load(rows);
    form = std::make_unique<TTranslateForm>(nullptr);
    grid = form->StringGrid1;
    form->FillStringGrid();
    form->Show();
    form->Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window()));
    boxes.clear();
  }
  void TearDown() override {
    form.reset();
    DictionaryTest::TearDown();
  }
  int EntryRow(int entry) const { return messageRows + entry + 1; }

  QTableView* View() const { return static_cast<QTableView*>(grid->Widget()); }
  QLineEdit* Editor() const { return View()->viewport()->findChild<QLineEdit*>(); }
  // Starts editing cell (col, row) by typing its first character.
  void TypeInto(int col, int row, const QString& text) {
    grid->SetCurrentCell(col, row);
    View()->setFocus();
    QTest::keyClicks(View(), text.left(1));
    ASSERT_TRUE(grid->Editing());
    QTest::keyClicks(Editor(), text.mid(1));
  }
  // Which file stands under the name: the writer replaces the file by a new one.
  ino_t FileId() const {
    struct stat info {};
    return ::stat(QFile::encodeName(DictionaryPath()).constData(), &info) == 0 ? info.st_ino : 0;
  }
  // The rows of the file after the messages.
  Rows Entries() const {
    Rows rows = File().rows;
    rows.erase(rows.begin(), rows.begin() + messageRows);
    return rows;
  }
};

TEST_F(EditorTest, TheGridShowsTheHeadingsAndEveryRowAndAMissingTextAsAnEmptyCell) {
  std::vector<QString> full(30);
  full[0] = QString::fromUtf8("Grüße\nzwei");
  full[29] = "x";
  Open(Rows{{"Kauf", "Buy", "Achat"}, full});
  ASSERT_EQ(grid->RowCount(), EntryRow(2));
  EXPECT_EQ(grid->ColCount(), 30);
  EXPECT_EQ(grid->Cells(0, 0), "German");
  EXPECT_EQ(grid->Cells(1, 0), "English");
  EXPECT_EQ(grid->Cells(2, 0), "Frensh");
  EXPECT_EQ(grid->Cells(24, 0), "language24");
  EXPECT_EQ(grid->Cells(2, EntryRow(0)), "Achat");
  EXPECT_EQ(grid->Cells(0, EntryRow(1)), QString::fromUtf8("Grüße\nzwei"));
  EXPECT_EQ(grid->Cells(29, EntryRow(1)), "x");
  // A row that code made without its texts.
  translation::Dictionary->Add();
  form->FillStringGrid();
  EXPECT_EQ(grid->RowCount(), EntryRow(3));
  EXPECT_EQ(grid->Cells(0, EntryRow(2)), "");
  EXPECT_EQ(grid->FixedCols(), 0);
}

TEST_F(EditorTest, ThreeTypedCharactersAreThreeEditsAndOneWriteAfterTheDelay) {
  Open(Rows{{"Kauf", "Buy"}});
  const ino_t before = FileId();
  const QByteArray bytes = FileBytes();
  TypeInto(2, EntryRow(0), "a");
  EXPECT_EQ(Column(3, 2), "a");
  QTest::keyClicks(Editor(), "b");
  EXPECT_EQ(Column(3, 2), "ab");
  QTest::keyClicks(Editor(), "c");
  EXPECT_EQ(Column(3, 2), "abc");
  QTest::keyClick(Editor(), Qt::Key_Return);  // the end of the editing is one more report
  EXPECT_TRUE(form->Timer1->Enabled());
  EXPECT_EQ(form->Timer1->Interval(), 1000);
  EXPECT_EQ(FileId(), before);  // nothing written yet
  EXPECT_EQ(FileBytes(), bytes);

  // The real timer: the write comes once the second has passed.
  QTRY_VERIFY_WITH_TIMEOUT(FileId() != before, 10000);
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_EQ(Entries()[0][2], "abc");
  // Once: the timer is off, and what the write left to do puts nothing else on the file.
  const ino_t written = FileId();
  QCoreApplication::processEvents();
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_EQ(FileId(), written);
}

TEST_F(EditorTest, ClosingTheWindowWritesAPendingSaveAtOnceAndOnlyThen) {
  Open(Rows{{"Kauf", "Buy"}});
  const ino_t before = FileId();
  form->BackBtn->Click();  // nothing pending: nothing written
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(FileId(), before);

  form->Show();
  TypeInto(1, EntryRow(0), "Pur");
  EXPECT_TRUE(form->Timer1->Enabled());
  form->BackBtn->Click();
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_NE(FileId(), before);
  EXPECT_EQ(Entries()[0][1], "Pur");
}

TEST_F(EditorTest, EditsOutsideTheEntriesOnlyRestartTheDelayAndAnEmptiedCellIsStoredAsLengthZero) {
  Open(Rows{{"Kauf", "Buy"}});
  grid->OnSetEditText(grid, 3, 0, "Kopf");  // the heading row
  grid->OnSetEditText(grid, 3, EntryRow(1), "weiter");
  grid->OnSetEditText(grid, 30, EntryRow(0), "weiter");
  EXPECT_TRUE(form->Timer1->Enabled());
  form->Timer1->OnTimer(form->Timer1);  // the delay has run out
  EXPECT_FALSE(form->Timer1->Enabled());
  std::vector<QString> unchanged(30);
  unchanged[0] = "Kauf";
  unchanged[1] = "Buy";
  EXPECT_EQ(Entries(), Rows{unchanged});

  TypeInto(1, EntryRow(0), "x");
  QTest::keyClick(Editor(), Qt::Key_Backspace);
  QTest::keyClick(Editor(), Qt::Key_Return);
  EXPECT_EQ(RowAddress(static_cast<std::uint32_t>(EntryRow(0) - 1))->columns[1], translation::EmptyWideBuffer());
  form->Timer1->OnTimer(form->Timer1);
  EXPECT_EQ(Entries()[0][1], "");
  EXPECT_EQ(File().rows.size(), kMessages.size() + 1);
}

TEST_F(EditorTest, OpeningAndLeavingACellEditorKeepsALongTextWhole) {
  const QString text(40000, u'L');
  Open(Rows{{"Kauf", text}});
  grid->SetCurrentCell(1, EntryRow(0));
  View()->setFocus();
  QTest::keyClick(View(), Qt::Key_F2);
  ASSERT_TRUE(grid->Editing());
  QTest::keyClick(Editor(), Qt::Key_Return);
  QCoreApplication::processEvents();  // the end of the editing: one report of the text as it stands
  ASSERT_TRUE(form->Timer1->Enabled());
  form->Timer1->OnTimer(form->Timer1);
  EXPECT_EQ(Entries()[0][1].size(), text.size());
}

TEST_F(EditorTest, TheDeleteQuestionShowsTheGermanTextAndOnlyYesDeletesButEveryAnswerWritesAndRefills) {
  Open(Rows{{"Kauf", "Buy"}, {"Verkauf", "Sell"}, {"Put", "Put"}});
  const int r = EntryRow(1);
  for (const int answer : {platform::IDNO, platform::IDCANCEL}) {
    grid->SetCurrentCell(3, r);
    grid->SetCells(1, r, "stray");  // the grid shows a copy; a refill brings the entry back
    const ino_t before = FileId();
    boxes.answer(answer);
    form->DeleteRowBtn->Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Verkauf");
    EXPECT_EQ(boxes.shown()[0].caption, "Delete this row?");
    EXPECT_EQ(boxes.shown()[0].flags, platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
    EXPECT_NE(FileId(), before);  // written all the same
    EXPECT_EQ(Entries().size(), 3u);
    EXPECT_EQ(grid->Cells(1, r), "Sell");
    EXPECT_EQ(grid->Row(), r);
    EXPECT_EQ(grid->Col(), 3);
    boxes.clear();
  }
  boxes.answer(platform::IDYES);
  form->DeleteRowBtn->Click();
  EXPECT_EQ(Entries(), (Rows{Entries()[0], Entries()[1]}));
  EXPECT_EQ(Entries()[1][0], "Put");
  EXPECT_EQ(grid->RowCount(), EntryRow(2));
  EXPECT_EQ(grid->Cells(0, r), "Put");
  EXPECT_EQ(grid->Row(), r);
  EXPECT_EQ(translation::TranslateText("Put"), "Put");
  EXPECT_EQ(translation::TranslateText("Kauf"), "Buy");
  EXPECT_EQ(Entries().size(), 2u);  // both found, nothing added
}

TEST_F(EditorTest, DeletingTheLastRowsLeavesTheHeadingsAndNothingToDeleteOrEdit) {
  Open(Rows{{"Kauf", "Buy"}, {"Verkauf", "Sell"}});
  grid->SetCurrentCell(0, EntryRow(1));
  form->DeleteRowBtn->Click();
  EXPECT_EQ(grid->RowCount(), EntryRow(1));  // one row shorter
  EXPECT_EQ(grid->Row(), EntryRow(0));       // the last row that is left

  // Every entry, messages included.
  while (translation::Dictionary->count > 0) {
    grid->SetCurrentCell(0, 1);
    form->DeleteRowBtn->Click();
  }
  EXPECT_EQ(grid->RowCount(), 1);
  EXPECT_EQ(grid->Cells(2, 0), "Frensh");
  EXPECT_TRUE(File().rows.empty());
  boxes.clear();
  View()->setFocus();
  for (const auto key : {Qt::Key_Delete, Qt::Key_Escape}) {
    const ino_t before = FileId();
    QTest::keyClick(View(), key);
    EXPECT_NE(FileId(), before);  // no question, but the file is written
  }
  QTest::keyClicks(View(), "a");
  EXPECT_FALSE(grid->Editing());
  for (const auto& shown : boxes.shown()) ADD_FAILURE() << shown.text.toStdString();
  EXPECT_EQ(grid->RowCount(), 1);

  // A heading found by the search fetches the search's two messages, which come back as
  // rows the grid does not show yet. Del asks about none of them, and the refill shows them.
  form->FilterEdit->SetText("Italian");
  boxes.answer(platform::IDNO);
  form->FilterBtn->Click();
  ASSERT_EQ(translation::Dictionary->count, 2u);
  boxes.clear();
  QTest::keyClick(View(), Qt::Key_Delete);
  for (const auto& shown : boxes.shown()) ADD_FAILURE() << shown.text.toStdString();
  EXPECT_EQ(translation::Dictionary->count, 2u);
  EXPECT_EQ(grid->RowCount(), 3);
  EXPECT_EQ(grid->Row(), 1);
}

TEST_F(EditorTest, DelAndEscAskToDeleteOutsideCellEditingAndWorkOnTheTextInside) {
  Open(Rows{{"Kauf", "Buy"}, {"Verkauf", "Sell"}});
  const int r = EntryRow(0);
  grid->SetCurrentCell(1, r);
  View()->setFocus();
  for (const auto modifiers : {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier}) {
    boxes.answer(platform::IDNO);
    QTest::keyClick(View(), Qt::Key_Delete, modifiers);
    EXPECT_FALSE(grid->Editing()) << modifiers;
  }
  boxes.answer(platform::IDNO);
  QTest::keyClick(View(), Qt::Key_Escape);
  // Esc on the search field, a button and the check box, wherever the focus is.
  for (QWidget* w : {form->FilterEdit->Widget(), form->FilterBtn->Widget(), form->FixedColCheck->Widget()}) {
    w->setFocus();
    boxes.answer(platform::IDNO);
    QTest::keyClick(w, Qt::Key_Escape);
  }
  QTest::keyClick(form->FilterEdit->Widget(), Qt::Key_Escape, Qt::ShiftModifier);  // not with Shift
  ASSERT_EQ(boxes.shown().size(), 7u);
  for (const auto& shown : boxes.shown()) EXPECT_EQ(shown.text, "Kauf");
  EXPECT_TRUE(form->Visible());  // Esc never closes the window
  EXPECT_EQ(Entries().size(), 2u);

  // While a cell is edited, Del and Esc belong to the cell's text.
  boxes.clear();
  TypeInto(1, r, "Purchase");
  QTest::keyClick(Editor(), Qt::Key_Home);
  QTest::keyClick(Editor(), Qt::Key_Delete);
  QTest::keyClick(Editor(), Qt::Key_Escape);
  EXPECT_TRUE(grid->Editing());
  EXPECT_EQ(Column(static_cast<std::uint32_t>(r - 1), 1), "urchase");
  QTest::keyClick(Editor(), Qt::Key_Return);
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(Entries().size(), 2u);
  EXPECT_TRUE(form->Visible());
}

TEST_F(EditorTest, TickingTheCheckBoxFixesTheFirstColumnAndUntickingFreesIt) {
  Open(Rows{{"Kauf", "Buy"}});
  form->FixedColCheck->SetChecked(true);
  EXPECT_EQ(grid->FixedCols(), 1);
  grid->SetCurrentCell(0, EntryRow(0));
  EXPECT_EQ(grid->Col(), 1);  // neither selected nor edited
  grid->SetLeftCol(20);
  EXPECT_TRUE(View()->verticalHeader()->isVisible());  // column 0 stays in view
  form->FixedColCheck->SetChecked(false);
  EXPECT_EQ(grid->FixedCols(), 0);
  grid->SetCurrentCell(0, EntryRow(0));
  EXPECT_EQ(grid->Col(), 0);
}

TEST_F(EditorTest, TheSearchStopsAtEveryHitFromTheHeadingRowOnAndAsksWhetherToGoOn) {
  Open(Rows{{"Kauf", "Buy"}, {"Frankreich", "France", "France"}, {"Franz", "frensh fries"}});
  GridWatchingBoxes watch(*grid);
  grid->SetCurrentCell(5, EntryRow(2));  // the search starts at row 0 whatever is current
  form->FilterEdit->SetText("frensh");
  watch.answers = {platform::IDYES, platform::IDNO};
  form->FilterBtn->Click();
  ASSERT_EQ(watch.seen.size(), 2u);
  // The heading of column 2 first; the heading row cannot be current, but it is scrolled to.
  EXPECT_EQ(watch.seen[0].left, 2);
  EXPECT_EQ(watch.seen[0].top, 1);
  EXPECT_EQ(watch.seen[0].text, "Search on?");
  EXPECT_EQ(watch.seen[0].caption, "Search");
  EXPECT_EQ(watch.seen[0].flags, platform::MB_YESNO | platform::MB_ICONQUESTION);
  EXPECT_EQ(watch.Cells()[1], std::make_pair(1, EntryRow(2)));  // "frensh fries", made current
  EXPECT_EQ(watch.seen[1].left, 1);

  // Small letters find capitals; every click starts again at row 0; No ends at once.
  watch.seen.clear();
  form->FilterEdit->SetText("fran");
  form->FilterBtn->Click();  // Yes to every hit: the walk goes on to the end
  EXPECT_EQ(watch.Cells(),
            (std::vector<std::pair<int, int>>{{0, EntryRow(1)}, {1, EntryRow(1)}, {2, EntryRow(1)}, {0, EntryRow(2)}}));
  watch.seen.clear();
  watch.answers = {platform::IDNO};
  form->FilterBtn->Click();
  EXPECT_EQ(watch.Cells(), (std::vector<std::pair<int, int>>{{0, EntryRow(1)}}));
}

TEST_F(EditorTest, NoBoxForAnEmptySearchTextAMissOrAnUnfoldedUmlaut) {
  Open(Rows{{QString::fromUtf8("ÄNDERN"), "CHANGE"}});
  GridWatchingBoxes watch(*grid);
  for (const QString& text : {QString(), QString("nirgends"), QString::fromUtf8("ändern")}) {
    form->FilterEdit->SetText(text);
    form->FilterBtn->Click();
  }
  EXPECT_TRUE(watch.seen.empty());
  form->FilterEdit->SetText(QString::fromUtf8("Ändern"));
  form->FilterBtn->Click();
  EXPECT_EQ(watch.Cells(), (std::vector<std::pair<int, int>>{{0, EntryRow(0)}}));
  // A fixed first column is searched too.
  form->FixedColCheck->SetChecked(true);
  watch.seen.clear();
  form->FilterBtn->Click();
  EXPECT_EQ(watch.seen.size(), 1u);
}

TEST_F(EditorTest, AHitBecomesTheTopRowAndLeftColumn) {
  Rows rows;
  for (int i = 0; i < 200; ++i) rows.push_back({QString("Zeile %1").arg(i), QString("Line %1").arg(i)});
  rows[120].push_back("Ligne cent vingt");
  Open(rows);
  GridWatchingBoxes watch(*grid);
  form->FilterEdit->SetText("LIGNE");
  form->FilterBtn->Click();
  ASSERT_EQ(watch.seen.size(), 1u);
  EXPECT_EQ(watch.Cells()[0], std::make_pair(2, EntryRow(120)));
  EXPECT_EQ(watch.seen[0].top, EntryRow(120));
  EXPECT_EQ(watch.seen[0].left, 2);
}

// The hidden commands work in the process's current folder: the test's own.
class HiddenCommandsTest : public EditorTest {
 protected:
  QString folder;
  QString previous = QDir::currentPath();

  void SetUp() override {
    EditorTest::SetUp();
    folder = box.root() + "/work/";
    QDir().mkpath(folder);
    QDir::setCurrent(folder);
  }
  void TearDown() override {
    QDir::setCurrent(previous);
    EditorTest::TearDown();
  }
  void Write(const QString& name, const QByteArray& bytes) const {
    QFile file(folder + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray Read(const QString& name) const {
    QFile file(folder + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
};

TEST_F(HiddenCommandsTest, ExportAndImportOfASmallDictionary) {
  Open(Rows{{"Kauf", "Buy"},
            {"Zeile\r\nzwei", "Line\ntwo"},
            {QString::fromUtf8("Grüße"), "Greetings"},
            {"Verkauf", "Sell", "", "", "", "", "", "", "", "", "", "", "", "", "", "Vender"},
            {"Nur Deutsch"}},
       false);
  form->Button1->Click();
  EXPECT_EQ(Read("outtrans_Portuguese.txt"), QByteArray("Kauf\r\nZeile  zwei\r\nGr\xFC\xDF"
                                                        "e\r\n"));
  EXPECT_EQ(Read("outtransger_Portuguese.txt"), QByteArray("Buy\r\nLine two\r\nGreetings\r\n"));
  EXPECT_TRUE(Read("outtrans_Frensh.txt").endsWith("Verkauf\r\n"));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 36);

  // The translator returns the list in Portuguese; the entry with a line break is
  // never matched, since its cell holds the break.
  Write("outtrans.txt", Read("outtrans_Portuguese.txt"));
  Write("outtrans_PT_PT_translated.txt", QByteArray("Compra\r\nLinha dois\r\nSauda\xE7\xF5"
                                                    "es\r\n"));
  const ino_t before = FileId();
  form->Button2->Click();
  EXPECT_NE(FileId(), before);  // written at the end
  EXPECT_EQ(form->Memo2->Lines().Get(0), "Kauf");
  const Rows entries = Entries();
  EXPECT_EQ(entries[0][15], "Compra");
  EXPECT_EQ(entries[1][15], "");
  EXPECT_EQ(entries[2][15], QString::fromUtf8("Saudações"));
  EXPECT_EQ(entries[3][15], "Vender");
  EXPECT_EQ(grid->Cells(15, EntryRow(2)), QString::fromUtf8("Saudações"));
  EXPECT_EQ(grid->Cells(15, 0), "Portuguese");
}

TEST_F(HiddenCommandsTest, AShortTranslatorsFileEndsTheImportWithWhatWasStoredSavedAfterTheDelay) {
  Open(Rows{{"Kauf", "Buy"}, {"Verkauf", "Sell"}, {"Put", "Put"}}, false);
  Write("outtrans.txt", "Kauf\nVerkauf\nPut\n");
  Write("outtrans_PT_PT_translated.txt", "Compra\nVenda\n");
  const ino_t before = FileId();
  try {
    form->Button2->Click();
    ADD_FAILURE() << "no error";
  } catch (const vcl::Exception& error) {
    EXPECT_STREQ(error.what(), "List index out of bounds (2)");  // "Put" has no line
  }
  EXPECT_EQ(Column(1, 15), "Venda");  // stored in memory
  EXPECT_EQ(Column(2, 15), "");
  EXPECT_EQ(FileId(), before);  // not yet written
  EXPECT_TRUE(form->Timer1->Enabled());
  form->Timer1->OnTimer(form->Timer1);
  EXPECT_EQ(Entries()[0][15], "Compra");
  EXPECT_EQ(Entries()[1][15], "Venda");
}

TEST_F(HiddenCommandsTest, AMissingFileEndsTheImportBeforeTheDictionaryChanges) {
  Open(Rows{{"Kauf", "Buy"}}, false);
  Write("outtrans_PT_PT_translated.txt", "Compra\n");
  const QByteArray bytes = FileBytes();
  EXPECT_THROW(form->Button2->Click(), vcl::Exception);  // no "outtrans.txt"
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_EQ(FileBytes(), bytes);
  EXPECT_EQ(Column(0, 15), "");
}

}  // namespace
