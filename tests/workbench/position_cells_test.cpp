// The ten texts of a position's row: the six words, the count, the locale's general
// number text and the short date.
#include "workbench/position_cells.h"

#include <gtest/gtest.h>
#include <QLocale>

#include <cmath>
#include <limits>

namespace {

using workbench::PositionCells;
using workbench::PositionWords;

const PositionWords kWords{"off", "on", "bought", "sold", "call", "put"};

class PositionCellsTest : public ::testing::Test {
 protected:
  void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(PositionCellsTest, TenTextsInColumnOrder) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const OptionPosition p{0, 1, 1, 10, 100, 95.5, 4.1234, 25.37, 45000.75, 45045.25};
  EXPECT_EQ(PositionCells(p, kWords),
            (QStringList{"on", "bought", "call", "10", "100", "95.5", "4.1234", "25.37", "3/15/2023", "4/29/2023"}));
  const OptionPosition sold{1, 0, 0, -3, 0.0001, 1e15, -2.5, 1e-6, 45000, 45000};
  EXPECT_EQ(PositionCells(sold, kWords),
            (QStringList{"off", "sold", "put", "-3", "0.0001", "1E15", "-2.5", "1E-6", "3/15/2023", "3/15/2023"}));
}

TEST_F(PositionCellsTest, GermanLocaleShowsDecimalCommaAndDottedDate) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const OptionPosition p{0, 0, 0, 1, 102.5, 90, -3.0001, 31.4, 45000.75, 45045.25};
  const QStringList cells = PositionCells(p, kWords);
  EXPECT_EQ(cells.mid(4), (QStringList{"102,5", "90", "-3,0001", "31,4", "15.03.2023", "29.04.2023"}));
}

// Flag bytes other than 1 (a project file keeps them as they stand) count as set;
// values no field could hold are shown as they are, a date that is none as nothing.
TEST_F(PositionCellsTest, ValuesOfADamagedFile) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const OptionPosition p{7, 255, 2, -2147483647 - 1, nan, -INFINITY, 0, -0.0, nan, 1e300};
  EXPECT_EQ(PositionCells(p, kWords),
            (QStringList{"off", "bought", "call", "-2147483648", "NAN", "-INF", "0", "0", "", ""}));
}

TEST_F(PositionCellsTest, WordsAreTheMessagesOfTheActiveLanguage) {
  // Without a dictionary the messages are their German source texts.
  const PositionWords words = PositionWords::Current();
  EXPECT_EQ(words.deactivated, "Deaktiviert");
  EXPECT_EQ(words.activated, "Aktiviert");
  EXPECT_EQ(words.bought, "Kauf");
  EXPECT_EQ(words.sold, "Verkauf");
  EXPECT_EQ(words.call, "Call");
  EXPECT_EQ(words.put, "Put");
}

}  // namespace
