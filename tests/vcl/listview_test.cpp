// The report list: headings, rows that come from the owner only when they are shown,
// the one-row selection by code, mouse and keys, and the double click.
#include <gtest/gtest.h>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <algorithm>

#include "vcl/form.h"
#include "vcl/listview.h"

using namespace vcl;

namespace {

// A shown list of `rows` rows whose texts name their row and column, counting the
// rows it asks for.
class ListViewTest : public ::testing::Test {
 protected:
  TForm form{nullptr};
  TListView* list = new TListView(&form);
  std::vector<int> asked;

  void Fill(int rows) {
    list->SetParent(&form);
    list->SetBounds(0, 0, 600, 200);
    list->AddColumn("Status", 70);
    list->AddColumn("Kauf/Verkauf", 100);
    list->OnData = [this](TComponent* sender, int item, QStringList& texts) {
      EXPECT_EQ(sender, list);
      asked.push_back(item);
      texts = {QString("r%1").arg(item), QString("r%1c1").arg(item)};
    };
    list->SetItemCount(rows);
    form.Show();
  }
  QWidget* Viewport() const { return static_cast<QAbstractScrollArea*>(list->Widget())->viewport(); }
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(list->Widget(), static_cast<Qt::Key>(key), modifiers);
  }
  // A point in the first column of the row.
  QPoint InRow(int row) const { return {10, list->ItemRect(row).center().y()}; }
  void Click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(Viewport(), Qt::LeftButton, modifiers, InRow(row));
  }
  int RowsOnScreen() const {
    int rows = 0;
    while (!list->ItemRect(list->TopItem() + rows).isEmpty()) ++rows;
    return rows;
  }
};

TEST_F(ListViewTest, TheSelectionLooksTheSameWithoutTheFocus) {
  // A style whose selection fades when the list loses the focus.
  const QPalette saved = QApplication::palette();
  QPalette fading = saved;
  fading.setColor(QPalette::Active, QPalette::Highlight, QColor(0, 0, 200));
  fading.setColor(QPalette::Inactive, QPalette::Highlight, QColor(220, 220, 220));
  QApplication::setPalette(fading);
  auto* faded = new TListView(&form);
  const QPalette palette = faded->Widget()->palette();
  QApplication::setPalette(saved);
  EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Highlight), QColor(0, 0, 200));
  EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::HighlightedText),
            palette.color(QPalette::Active, QPalette::HighlightedText));
}

TEST_F(ListViewTest, HeadingsAndWidths) {
  Fill(0);
  EXPECT_EQ(list->ColumnCount(), 2);
  EXPECT_EQ(list->ColumnCaption(1), "Kauf/Verkauf");
  list->SetColumnCaption(0, "State");
  list->SetColumnCaption(2, "none");  // no such column
  EXPECT_EQ(list->ColumnCaption(0), "State");
  EXPECT_EQ(list->ColumnCount(), 2);
  EXPECT_EQ(list->ColumnWidth(0), 70);
  EXPECT_EQ(list->ColumnWidth(1), 100);
}

// Columns added at once, after those there are, make the list that adding them one by
// one makes: headings, widths, and the rows' place below the headings, shown or not.
TEST_F(ListViewTest, ColumnsAddedAtOnceAsOneByOne) {
  const std::vector<TListView::Column> more = {{"Call/Put", 100}, {"Kurs Basiswert\nbeim Kauf", 50}, {"", 0}};
  const auto made = [this, &more](bool atOnce, bool shown) {
    auto* other = new TListView(&form);
    other->SetParent(&form);
    other->SetBounds(0, 220, 300, 120);
    other->AddColumn("Status", 70);
    if (atOnce) {
      other->AddColumns(more);
      other->AddColumns({});
    } else {
      for (const TListView::Column& column : more) other->AddColumn(column.caption, column.width);
    }
    if (shown) form.Show();
    other->SetItemCount(3);
    QStringList columns;
    for (int i = 0; i < other->ColumnCount(); ++i)
      columns << QString("%1:%2").arg(other->ColumnCaption(i)).arg(other->ColumnWidth(i));
    const QRect rows = static_cast<QAbstractScrollArea*>(other->Widget())->viewport()->geometry();
    delete other;
    return std::make_pair(columns, rows);
  };
  for (bool shown : {false, true}) {
    const auto oneByOne = made(false, shown);
    EXPECT_EQ(oneByOne.first, (QStringList{"Status:70", "Call/Put:100", "Kurs Basiswert\nbeim Kauf:50", ":0"}));
    EXPECT_GT(oneByOne.second.top(), 0);
    EXPECT_EQ(made(true, shown), oneByOne);
  }
}

// A million rows: the list asks only for the rows it draws, and for the one ItemText names.
TEST_F(ListViewTest, OnlyTheRowsOnScreenAreAskedFor) {
  Fill(1000000);
  EXPECT_EQ(list->ItemCount(), 1000000);
  list->Widget()->grab();
  const int shown = RowsOnScreen();
  ASSERT_GT(shown, 2);
  ASSERT_FALSE(asked.empty());
  EXPECT_LE(*std::max_element(asked.begin(), asked.end()), shown);
  asked.clear();
  EXPECT_EQ(list->ItemText(999999, 1), "r999999c1");
  EXPECT_EQ(list->ItemText(1000000, 0), "");  // past the last row: nothing asked
  EXPECT_EQ(asked, std::vector<int>{999999});

  list->SetItemIndex(500000);
  EXPECT_LE(list->TopItem(), 500000);
  EXPECT_FALSE(list->ItemRect(500000).isEmpty());
  asked.clear();
  list->Widget()->grab();
  ASSERT_FALSE(asked.empty());
  for (int row : asked) EXPECT_GE(row, list->TopItem());
}

TEST_F(ListViewTest, OneRowSelectedAtMostAndKeptWhileItIsThere) {
  Fill(3);
  EXPECT_EQ(list->ItemIndex(), -1);
  list->SetItemIndex(1);
  EXPECT_EQ(list->ItemIndex(), 1);
  list->SetItemIndex(0);
  EXPECT_EQ(list->ItemIndex(), 0);
  list->SetItemCount(2);
  EXPECT_EQ(list->ItemIndex(), 0);
  list->SetItemIndex(1);
  list->SetItemCount(1);  // the selected row is gone
  EXPECT_EQ(list->ItemIndex(), -1);
  list->SetItemIndex(1);  // past the last row
  EXPECT_EQ(list->ItemIndex(), -1);
  list->SetItemIndex(0);
  list->SetItemIndex(-1);
  EXPECT_EQ(list->ItemIndex(), -1);
}

// As a single-selection item view: a click selects, Ctrl+click on the selected row takes
// the selection off, a click beside or below the cells changes nothing; the keys move it.
TEST_F(ListViewTest, MouseAndKeysMoveTheSelection) {
  Fill(100);
  Click(2);
  EXPECT_EQ(list->ItemIndex(), 2);
  Click(2, Qt::ControlModifier);
  EXPECT_EQ(list->ItemIndex(), -1);
  Press(Qt::Key_Space);
  EXPECT_EQ(list->ItemIndex(), 2);
  Click(1);
  QTest::mouseClick(Viewport(), Qt::LeftButton, {}, {500, InRow(3).y()});  // right of the last column
  list->SetItemCount(2);
  QTest::mouseClick(Viewport(), Qt::LeftButton, {}, QPoint(10, Viewport()->height() - 2));
  EXPECT_EQ(list->ItemIndex(), 1);
  list->SetItemCount(100);

  const struct {
    int key;
    int row;
  } steps[] = {{Qt::Key_Down, 2}, {Qt::Key_Up, 1},    {Qt::Key_Up, 0},  {Qt::Key_Up, 0},
               {Qt::Key_End, 99}, {Qt::Key_Down, 99}, {Qt::Key_Home, 0}};
  for (const auto& step : steps) {
    Press(step.key);
    EXPECT_EQ(list->ItemIndex(), step.row) << "key " << step.key;
    EXPECT_FALSE(list->ItemRect(step.row).isEmpty()) << "key " << step.key;
  }
  // A page: the rows wholly on screen, the last of which may be cut.
  Press(Qt::Key_PageDown);
  EXPECT_GE(list->ItemIndex(), RowsOnScreen() - 1);
  EXPECT_LE(list->ItemIndex(), RowsOnScreen());
  Press(Qt::Key_PageUp);
  EXPECT_EQ(list->ItemIndex(), 0);

  // From no current row every key goes to the first.
  list->SetItemCount(0);
  list->SetItemCount(100);
  Press(Qt::Key_End);
  EXPECT_EQ(list->ItemIndex(), 0);

  // Keys the list does not use go on to the window.
  for (const int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_A}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(list->Widget(), &press);
    EXPECT_FALSE(press.isAccepted()) << "key " << key;
  }
}

TEST_F(ListViewTest, DoubleClickSelectsTheRowAndFiresAlsoBelowTheRows) {
  Fill(5);
  int doubleClicks = 0;
  list->OnDblClick = [&](TComponent* sender) {
    EXPECT_EQ(sender, list);
    ++doubleClicks;
  };
  QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, InRow(3));
  EXPECT_EQ(doubleClicks, 1);
  EXPECT_EQ(list->ItemIndex(), 3);
  list->SetItemCount(0);
  QTest::mouseDClick(Viewport(), Qt::LeftButton);
  EXPECT_EQ(doubleClicks, 2);
}

}  // namespace
