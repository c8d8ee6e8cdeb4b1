// What the Qt defaults give every window: the font family the windows ask for, at
// the widths they were laid out for.
#include <gtest/gtest.h>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>

namespace {

TEST(QtDefaultsTest, TheWindowsFontHasTahomasHeightAndAverageWidth) {
  const QFont font(QStringLiteral("Tahoma"), 8);
  EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("DejaVu Sans Condensed"));
  // Tahoma at 8 points: 13 pixels a line, 6 an average letter (DejaVu Sans: 6.8).
  const QFontMetricsF metrics(font);
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(qRound(metrics.height()), 13);
  EXPECT_EQ(qRound(metrics.horizontalAdvance(letters) / letters.size()), 6);
}

}  // namespace
