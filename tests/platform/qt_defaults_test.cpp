// What the Qt defaults give every window: the font family the windows ask for, at
// the widths they were laid out for, Qt's own texts in the user's language, and
// drawing that goes on when no thread can be started.
#include <gtest/gtest.h>
#include <unistd.h>
#include <QAbstractButton>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QThreadPool>

#include <cstdlib>

#include "address_space_limit.h"
#include "platform/qt/qt_defaults.h"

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

// The buttons of a question to a German user, as the system's own boxes show them to him.
TEST(QtDefaultsTest, AMessageBoxsButtonsFollowTheSystemsLanguage) {
  const auto buttons = [] {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Speichern"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return QStringList{box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
                       box.button(QMessageBox::Cancel)->text()};
  };
  ASSERT_TRUE(platform::qt::InstallQtTranslation(QLocale(QLocale::German, QLocale::Germany)));
  EXPECT_EQ(buttons(), (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein"), QStringLiteral("Abbrechen")}));

  platform::qt::InstallQtTranslation(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(buttons(), (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("Cancel")}));
}

// Qt fills a large picture on its thread pool and waits for the parts. With no address
// space left for a new thread's stack, a thread that had to be started then never ran
// its part, and the window hung in that wait. The defaults started the threads before.
TEST(QtDefaultsTest, DrawingGoesOnWhenNoThreadCanBeStarted) {
  EXPECT_EQ(QThreadPool::globalInstance()->expiryTimeout(), -1);
  // A fresh run of this program: a forked copy would not have the pool's threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        alarm(30);  // a drawing that waits for ever ends the run
        QImage picture(1500, 1500, QImage::Format_ARGB32_Premultiplied);
        QLinearGradient shade(0, 0, 1500, 1500);
        shade.setColorAt(0, Qt::white);
        shade.setColorAt(1, Qt::blue);
        {
          const testsupport::AddressSpaceLimit limit(0);
          QPainter painter(&picture);
          painter.fillRect(picture.rect(), shade);
          painter.setPen(QPen(Qt::red, 40));
          painter.drawLine(0, 0, 1499, 1499);
        }
        std::_Exit(picture.pixelColor(750, 750) == QColor(Qt::red) ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
