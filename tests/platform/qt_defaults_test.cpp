// What the Qt defaults give every window: the font family the windows ask for, at
// the widths they were laid out for, and Qt's own texts in the user's language.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMessageBox>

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

}  // namespace
