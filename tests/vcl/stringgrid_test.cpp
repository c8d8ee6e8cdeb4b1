#include <gtest/gtest.h>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "vcl/buttons.h"
#include "vcl/form.h"
#include "vcl/keys.h"
#include "vcl/stringgrid.h"

using namespace vcl;

namespace {

struct GridFixture : ::testing::Test {
  std::vector<std::tuple<int, int, QString, QString>> reports;  // col, row, value, cell
  std::vector<std::uint16_t> keys;
  int cancelClicks = 0;
  TForm form{nullptr};
  TStringGrid* grid = new TStringGrid(&form);
  TButton* cancel = new TButton(&form);

  GridFixture() {
    form.SetClientSize(600, 400);
    grid->SetParent(&form);
    grid->SetAlign(TAlign::alClient);
    grid->SetColCount(30);
    grid->SetRowCount(40);
    grid->SetDefaultColWidth(250);
    for (int c = 0; c < 30; ++c) grid->SetCells(c, 0, QString("Head%1").arg(c));
    cancel->SetParent(&form);
    cancel->SetCancel(true);
    cancel->SetVisible(false);
    cancel->OnClick = [this](TComponent*) { ++cancelClicks; };
    grid->OnSetEditText = [this](TComponent*, int col, int row, const QString& value) {
      reports.emplace_back(col, row, value, grid->Cells(col, row));
    };
    grid->OnKeyDown = [this](TComponent*, std::uint16_t& key, Qt::KeyboardModifiers) { keys.push_back(key); };
    form.Show();
    form.Window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.Window()));
  }
  QTableView* view() const { return static_cast<QTableView*>(grid->Widget()); }
  QWidget* editor() const { return view()->viewport()->findChild<QLineEdit*>(); }
};

}  // namespace

TEST_F(GridFixture, EveryKeystrokeOfACellEditIsReportedAndOnceMoreAtTheEnd) {
  grid->SetCurrentCell(2, 3);
  view()->setFocus();
  QTest::keyClicks(view(), "a");  // starts the editing
  ASSERT_TRUE(grid->Editing());
  QWidget* line = editor();
  ASSERT_NE(line, nullptr);
  QTest::keyClicks(line, "bc");
  QTest::keyClick(line, Qt::Key_Escape);  // swallowed: the editing goes on
  EXPECT_TRUE(grid->Editing());
  QTest::keyClick(line, Qt::Key_Backspace);
  QTest::keyClick(line, Qt::Key_Return);
  QCoreApplication::processEvents();  // the editor closes through a queued call
  EXPECT_FALSE(grid->Editing());
  EXPECT_EQ(cancelClicks, 0);

  using R = std::tuple<int, int, QString, QString>;
  const std::vector<R> expected = {R{2, 3, "a", "a"}, R{2, 3, "ab", "ab"}, R{2, 3, "abc", "abc"}, R{2, 3, "ab", "ab"},
                                   R{2, 3, "ab", "ab"}};
  EXPECT_EQ(reports, expected);
  EXPECT_EQ(grid->Cells(2, 3), "ab");
}

TEST_F(GridFixture, TheCellEditorTakesALongTextWhole) {
  const QString text(40000, u'x');  // more than a line edit takes unless told otherwise
  grid->SetCells(1, 2, text);
  grid->SetCurrentCell(1, 2);
  view()->setFocus();
  QTest::keyClick(view(), Qt::Key_F2);
  ASSERT_TRUE(grid->Editing());
  QTest::keyClick(editor(), Qt::Key_End);
  QTest::keyClicks(editor(), "y");
  QTest::keyClick(editor(), Qt::Key_Return);
  QCoreApplication::processEvents();
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(std::get<2>(reports.back()).size(), text.size() + 1);
  EXPECT_TRUE(grid->Cells(1, 2) == text + "y");
}

TEST_F(GridFixture, KeyDownReachesTheHandlerOnlyWhenNoCellIsEdited) {
  grid->SetCurrentCell(1, 1);
  view()->setFocus();
  QTest::keyClick(view(), Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(keys, (std::vector<std::uint16_t>{VK_SHIFT, VK_DELETE}));
  // Esc on the grid itself goes on to the window's cancel button.
  cancel->SetVisible(true);
  QTest::keyClick(view(), Qt::Key_Escape);
  EXPECT_EQ(cancelClicks, 1);

  QTest::keyClick(view(), Qt::Key_F2);
  ASSERT_TRUE(grid->Editing());
  keys.clear();
  QTest::keyClick(editor(), Qt::Key_Delete);
  QTest::keyClick(editor(), Qt::Key_Escape);
  EXPECT_TRUE(keys.empty());
  EXPECT_EQ(cancelClicks, 1);
}

TEST_F(GridFixture, AFixedFirstColumnIsHeldApartAndTheHeadingRowIsNeverACell) {
  grid->SetCells(0, 5, "Kaufen");
  grid->SetCells(1, 5, "Buy");
  grid->SetCurrentCell(0, 5);
  EXPECT_EQ(grid->Col(), 0);
  EXPECT_EQ(grid->Row(), 5);

  grid->SetFixedCols(1);
  EXPECT_TRUE(view()->verticalHeader()->isVisible());
  EXPECT_EQ(view()->model()->headerData(4, Qt::Vertical).toString(), "Kaufen");
  EXPECT_EQ(view()->model()->headerData(0, Qt::Horizontal).toString(), "Head1");
  EXPECT_EQ(view()->model()->columnCount(), 29);
  EXPECT_EQ(grid->Col(), 1);  // the current cell left the fixed column
  grid->SetCurrentCell(0, 7);
  EXPECT_EQ(grid->Col(), 1);
  grid->SetCurrentCell(3, 0);  // the heading row cannot be current
  EXPECT_EQ(grid->Row(), 5);
  EXPECT_EQ(grid->Cells(0, 5), "Kaufen");  // cells keep their grid numbers

  grid->SetLeftCol(10);
  EXPECT_EQ(grid->LeftCol(), 10);
  EXPECT_TRUE(view()->verticalHeader()->isVisible());  // column 0 stays in view
  grid->SetFixedCols(0);
  EXPECT_FALSE(view()->verticalHeader()->isVisible());
  EXPECT_EQ(view()->model()->headerData(0, Qt::Horizontal).toString(), "Head0");
}

TEST_F(GridFixture, TopRowLeftColAndShape) {
  grid->SetTopRow(20);
  EXPECT_EQ(grid->TopRow(), 20);
  grid->SetLeftCol(5);
  EXPECT_EQ(grid->LeftCol(), 5);
  grid->SetCurrentCell(29, 30);
  grid->SetRowCount(3);
  EXPECT_EQ(grid->RowCount(), 3);
  EXPECT_EQ(grid->Row(), 2);  // the current row went: the last row is current
  grid->SetColCount(4);
  EXPECT_EQ(grid->Col(), 3);
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(grid->Cells(0, 0), "Head0");
  EXPECT_EQ(grid->Cells(0, 3), "");  // outside: empty, and not written
  grid->SetCells(0, 3, "x");
  EXPECT_EQ(grid->Cells(0, 3), "");
  // Only the heading row: no cell is current, and the heading row stands for none.
  grid->SetRowCount(1);
  EXPECT_EQ(grid->Row(), 0);
  grid->SetRowCount(4);
  EXPECT_EQ(grid->Row(), 1);  // rows again: the first is current
  grid->SetColCount(0);
  EXPECT_EQ(view()->model()->columnCount(), 0);
}

// A grid's view is made apart from every window and joins one only where it is placed:
// a grid made first and placed last comes last in the window's tab order, and one never
// placed is never shown with its owner.
TEST(GridPlacement, AGridJoinsItsWindowWhereItIsPlaced) {
  TForm form(nullptr);
  auto* unplaced = new TStringGrid(&form);
  auto* grid = new TStringGrid(&form);
  auto* first = new TButton(&form);
  auto* second = new TButton(&form);
  for (TControl* control : std::initializer_list<TControl*>{first, second, grid}) control->SetParent(&form);
  grid->SetBounds(0, 40, 200, 100);
  form.Show();
  EXPECT_FALSE(unplaced->Widget()->isVisible());
  EXPECT_NE(unplaced->Widget()->window(), form.Window());
  EXPECT_TRUE(grid->Widget()->isVisible());
  std::vector<QWidget*> order;
  for (QWidget* w = first->Widget(); order.size() < 3 && w != nullptr; w = w->nextInFocusChain()) {
    if (w == first->Widget() || w == second->Widget() || w == grid->Widget()) order.push_back(w);
  }
  EXPECT_EQ(order, (std::vector<QWidget*>{first->Widget(), second->Widget(), grid->Widget()}));
}
