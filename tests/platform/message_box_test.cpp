// The Qt message box of the platform's service: it shows the text it is given as it
// stands, as the system's own boxes do.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "platform/qt/qt_defaults.h"

namespace {

// Shows a box through the service and reads its text label while it is open.
struct ShownLabel {
  QString text;
  Qt::TextFormat format = Qt::AutoText;
};

ShownLabel ShowAndRead(const QString& text) {
  ShownLabel seen;
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    seen = {label->text(), label->textFormat()};
    box->done(QMessageBox::Yes);
  });
  platform::qt::QtMessageBoxes().Show(text, QStringLiteral("Title"),
                                      platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
  return seen;
}

// A German text of the dictionary, a file name in an error: what looks like markup stays text.
TEST(MessageBoxTest, ATextThatLooksLikeMarkupIsShownAsItStands) {
  for (const QString& text :
       {QStringLiteral("<b>Kauf</b> & Verkauf"), QStringLiteral("Cannot open file \"/tmp/<i>.txt\"")}) {
    SCOPED_TRACE(text.toStdString());
    const ShownLabel seen = ShowAndRead(text);
    EXPECT_EQ(seen.text, text);
    EXPECT_EQ(seen.format, Qt::PlainText);
  }
}

}  // namespace
