/*
 * Checks the control wrappers built on Qt widgets. Some checks drive the wrapper through its
 * setters, others drive the underlying widget or action as the user would, and the results are
 * compared: which changes fire OnClick or OnChange, how radio groups and menu marks behave, label
 * auto-sizing, the cached stock glyphs, and file dialogs answered by a scripted service. The rest
 * cover timer restarts and how memo lines load and keep text.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "sandbox.h"
#include "scripted_services.h"
#include "vcl/checks.h"
#include "vcl/containers.h"
#include "vcl/datetimepicker.h"
#include "vcl/dialogs.h"
#include "vcl/form.h"
#include "vcl/menus.h"
#include "vcl/textcontrols.h"
#include "vcl/timer.h"
#include "vcl/window_building.h"
#include "wait_until.h"

using namespace vcl;

// Radio buttons form one group per parent. Checking one from code fires its OnClick only if it was
// unchecked, and it unchecks the others in its group without firing their OnClick.
TEST(RadioButton, CheckedByCodeClicksOnlyWhenItWasNotCheckedAndGroupsByParent) {
  TForm form(nullptr);
  auto* action = new TGroupBox(&form);
  action->SetParent(&form);
  auto* type = new TGroupBox(&form);
  type->SetParent(&form);
  auto* longCheck = new TRadioButton(&form);
  auto* shortCheck = new TRadioButton(&form);
  auto* callCheck = new TRadioButton(&form);
  longCheck->SetParent(action);
  shortCheck->SetParent(action);
  callCheck->SetParent(type);
  std::vector<QString> clicks;
  longCheck->OnClick = [&](TComponent*) { clicks.push_back("long"); };
  shortCheck->OnClick = [&](TComponent*) { clicks.push_back("short"); };
  callCheck->OnClick = [&](TComponent*) { clicks.push_back("call"); };

  longCheck->SetChecked(true);
  callCheck->SetChecked(true);
  longCheck->SetChecked(true);  // already checked: no click
  shortCheck->SetChecked(true);
  EXPECT_FALSE(longCheck->Checked());
  EXPECT_TRUE(callCheck->Checked());  // another parent, another group
  EXPECT_EQ(clicks, (std::vector<QString>{"long", "call", "short"}));

  // The user's click on the checked one does nothing; on the other it clicks.
  longCheck->SetBounds(0, 20, 150, 20);
  shortCheck->SetBounds(0, 40, 150, 20);
  form.Show();
  clicks.clear();
  // The user's click on the already checked button fires nothing; the click on the other fires
  // once and moves the check.
  QTest::mouseClick(shortCheck->Widget(), Qt::LeftButton, {}, QPoint(6, 10));
  QTest::mouseClick(longCheck->Widget(), Qt::LeftButton, {}, QPoint(6, 10));
  EXPECT_EQ(clicks, std::vector<QString>{"long"});
  EXPECT_FALSE(shortCheck->Checked());

  // Code, unlike the user, can leave a group with nothing checked, and unchecking fires no
  // OnClick.
  longCheck->SetChecked(false);  // code may uncheck the last one of a group
  EXPECT_FALSE(longCheck->Checked());
  EXPECT_EQ(clicks.size(), 1u);
}

// Without AutoSize the set width of 100 holds whatever the caption is. With AutoSize the width
// follows the caption, more than 300 for 60 W's and under 40 for one, while Left stays put.
TEST(Label, AnAutoSizedLabelIsAsWideAsItsCaption) {
  TForm form(nullptr);
  auto* label = new TLabel(&form);
  label->SetParent(&form);
  label->SetBounds(6, 10, 100, 16);
  label->SetCaption(QString(60, 'W'));
  EXPECT_EQ(label->Width(), 100);
  label->SetAutoSize(true);
  const int wide = label->Width();
  EXPECT_GT(wide, 300);
  label->SetCaption("W");
  EXPECT_LT(label->Width(), 40);
  EXPECT_EQ(label->Left(), 6);
}

// Only real changes fire OnClick: the second SetChecked(true) fires nothing, so the two clicks are
// the first SetChecked and the mouse click.
TEST(CheckBox, ClickOnEveryChangeOfTheCheck) {
  TForm form(nullptr);
  auto* check = new TCheckBox(&form);
  check->SetParent(&form);
  int clicks = 0;
  check->OnClick = [&](TComponent*) { ++clicks; };
  check->SetBounds(0, 0, 150, 20);
  form.Show();
  check->SetChecked(true);
  check->SetChecked(true);
  QTest::mouseClick(check->Widget(), Qt::LeftButton, {}, QPoint(6, 10));
  EXPECT_FALSE(check->Checked());
  EXPECT_EQ(clicks, 2);
}

// SetDateTime from code is silent. A date set on the QDateEdit fires OnChange once and replaces
// only the date part, keeping 14:30.
TEST(DateTimePicker, CodeSetsSilentlyAndTheUserEditsTheDateKeepingTheTime) {
  TForm form(nullptr);
  auto* picker = new TDateTimePicker(&form);
  picker->SetParent(&form);
  int changes = 0;
  picker->OnChange = [&](TComponent*) { ++changes; };
  const double value = platform::EncodeDateTime(QDate(2024, 3, 15), QTime(14, 30));
  picker->SetDateTime(value);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(picker->DateTime(), value);

  auto* edit = static_cast<QDateEdit*>(picker->Widget());
  edit->setDate(QDate(2024, 4, 1));  // what the user's edit does to the widget
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(platform::DateOf(picker->DateTime()), QDate(2024, 4, 1));
  EXPECT_EQ(platform::TimeOf(picker->DateTime()), QTime(14, 30));
}

// Radio items check and uncheck one another by code without clicks. A caption of "-" becomes a Qt
// separator with empty text, while Caption still reads "-".
TEST(Menu, RadioMarksByCodeRunNoClickAndAClickLeavesTheMarkToTheHandler) {
  TForm form(nullptr);
  auto* menu = new TMainMenu(&form);
  form.SetMenu(menu);
  auto* sprache = new TMenuItem(&form);
  sprache->SetCaption("Sprache");
  menu->Add(sprache);
  auto* deutsch = new TMenuItem(&form);
  deutsch->SetCaption("Deutsch");
  deutsch->SetRadioItem(true);
  auto* english = new TMenuItem(&form);
  english->SetCaption("English");
  english->SetRadioItem(true);
  auto* separator = new TMenuItem(&form);
  separator->SetCaption("-");
  sprache->Add(deutsch);
  sprache->Add(english);
  sprache->Add(separator);
  std::vector<QString> clicks;
  deutsch->OnClick = [&](TComponent*) { clicks.push_back("Deutsch"); };
  english->OnClick = [&](TComponent*) { clicks.push_back("English"); };

  english->SetChecked(true);
  deutsch->SetChecked(true);  // unchecks its group
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(english->Checked());
  EXPECT_TRUE(deutsch->Action()->isChecked());
  EXPECT_FALSE(english->Action()->isChecked());
  EXPECT_TRUE(separator->Action()->isSeparator());
  EXPECT_EQ(separator->Caption(), "-");
  EXPECT_TRUE(separator->Action()->text().isEmpty());  // no "-" drawn beside the line

  // Triggering the action runs OnClick but leaves both marks as they were; moving the mark is left
  // to the handler.
  english->Action()->trigger();  // the user's choice
  EXPECT_EQ(clicks, std::vector<QString>{"English"});
  EXPECT_FALSE(english->Checked());
  EXPECT_FALSE(english->Action()->isChecked());
  EXPECT_TRUE(deutsch->Action()->isChecked());

  // The bar holds the item's own action, and its submenu lists the children in the order they were
  // added.
  ASSERT_EQ(menu->MenuBar()->actions().size(), 1);
  EXPECT_EQ(menu->MenuBar()->actions()[0]->text(), "Sprache");
  EXPECT_EQ(menu->MenuBar()->actions()[0], sprache->Action());  // the submenu's entry stands for the item
  ASSERT_NE(sprache->Action()->menu(), nullptr);
  EXPECT_EQ(sprache->Action()->menu()->actions(),
            (QList<QAction*>{deutsch->Action(), english->Action(), separator->Action()}));
}

// A top-level item with no children is a plain command in the bar. An item that gets a child after
// being placed still turns into a submenu, captions set after placing show up, and the hint
// becomes the status tip.
TEST(Menu, ATopLevelItemWithoutChildrenIsACommandAndCaptionsShowThroughTheSetter) {
  TForm form(nullptr);
  auto* menu = new TMainMenu(&form);
  form.SetMenu(menu);
  auto* datei = new TMenuItem(&form);
  auto* about = new TMenuItem(&form);
  menu->Add(datei);
  menu->Add(about);
  auto* neu = new TMenuItem(&form);
  datei->Add(neu);  // becomes a submenu after it was placed
  datei->SetCaption("Datei");
  about->SetCaption("Über");
  neu->SetCaption("Neu");
  neu->SetHint("Neues Projekt");
  int aboutClicks = 0;
  about->OnClick = [&](TComponent*) { ++aboutClicks; };

  const QList<QAction*> bar = menu->MenuBar()->actions();
  ASSERT_EQ(bar.size(), 2);
  EXPECT_EQ(bar[0]->text(), "Datei");
  ASSERT_NE(bar[0]->menu(), nullptr);
  EXPECT_EQ(bar[0]->menu()->actions()[0]->text(), "Neu");
  EXPECT_EQ(bar[0]->menu()->actions()[0]->statusTip(), "Neues Projekt");
  EXPECT_EQ(bar[1]->text(), "Über");
  bar[1]->trigger();
  EXPECT_EQ(aboutClicks, 1);
  // Deleting a child removes it from its parent's list.
  delete neu;
  EXPECT_EQ(datei->Count(), 0);
}

// The glyphs the windows use are read once at the size they are shown, as the pictures
// the style's icons show at that size; the strips of two (the translation editor's) hold
// the icon's normal and disabled pictures.
TEST(StockGlyph, IsTheStylesIconAtSixteenPixelsNormalAndDisabled) {
  // Pixels are compared after conversion to one format, so pixmaps that differ only in storage
  // format still compare equal.
  const auto same = [](const QPixmap& a, const QPixmap& b) {
    return a.toImage().convertToFormat(QImage::Format_ARGB32) == b.toImage().convertToFormat(QImage::Format_ARGB32);
  };
  for (const QStyle::StandardPixmap which :
       {QStyle::SP_DialogOpenButton, QStyle::SP_DialogSaveButton, QStyle::SP_DriveFDIcon, QStyle::SP_FileIcon,
        QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward, QStyle::SP_MediaSeekForward,
        QStyle::SP_MediaSkipForward, QStyle::SP_DialogOkButton, QStyle::SP_DialogCancelButton,
        QStyle::SP_DialogApplyButton, QStyle::SP_BrowserReload}) {
    const QPixmap glyph = StockGlyph(which);
    EXPECT_TRUE(same(glyph, QApplication::style()->standardIcon(which).pixmap(16, 16))) << which;
    // The same cache key on a second call shows the pixmap is read once and reused.
    EXPECT_EQ(StockGlyph(which).cacheKey(), glyph.cacheKey()) << "read once: " << which;
  }
  for (const QStyle::StandardPixmap which :
       {QStyle::SP_ArrowBack, QStyle::SP_FileDialogContentsView, QStyle::SP_TrashIcon}) {
    const QIcon icon = QApplication::style()->standardIcon(which);
    // The expected strip is 32 by 16: the normal picture at x 0 and the disabled one at x 16.
    QPixmap strip(32, 16);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.drawPixmap(0, 0, icon.pixmap(16, 16));
    painter.drawPixmap(16, 0, icon.pixmap(16, 16, QIcon::Disabled));
    painter.end();
    EXPECT_TRUE(same(StockGlyphPair(which), strip)) << which;
  }
}

// The DefaultExt ".opr" reaches the service as "opr", and an answered name without an extension
// gets ".opr" appended.
TEST(Dialogs, SaveDialogAsksTheServiceWithItsSettings) {
  testsupport::ScriptedFileDialogs dialogs;
  TForm form(nullptr);
  auto* save = new TSaveDialog(&form);
  save->DefaultExt = ".opr";
  save->Filter = "Options-Projekt (*.opr)|*.opr";
  save->OverwritePrompt = true;
  dialogs.answer("/home/u/projekt");
  ASSERT_TRUE(save->Execute());
  EXPECT_EQ(save->FileName, "/home/u/projekt.opr");
  ASSERT_EQ(dialogs.files.size(), 1u);
  EXPECT_EQ(dialogs.files[0].kind, platform::FileDialogRequest::Save);
  EXPECT_EQ(dialogs.files[0].defaultExt, "opr");
  EXPECT_EQ(dialogs.files[0].fileName, "");
  EXPECT_TRUE(dialogs.files[0].overwritePrompt);

  auto* open = new TOpenDialog(&form);
  // With no scripted answer the dialog counts as cancelled: Execute returns false, FileName stays
  // empty, and the request is still recorded.
  EXPECT_FALSE(open->Execute());  // cancelled
  EXPECT_EQ(open->FileName, "");
  EXPECT_EQ(dialogs.files[1].kind, platform::FileDialogRequest::Open);
}

// The timer is switched off before it is given its interval, and its handler switches it off
// again, so it can fire at most once.
TEST(Timer, FiresWhileEnabledAndRestartsWhenSwitchedOnAgain) {
  TForm form(nullptr);
  auto* timer = new TTimer(&form);
  timer->SetEnabled(false);
  timer->SetInterval(20);
  int fired = 0;
  timer->OnTimer = [&](TComponent*) {
    ++fired;
    timer->SetEnabled(false);
  };
  // A timer started now with twice the interval fires after the switched-off one would have.
  bool later = false;
  QTimer::singleShot(40, [&] { later = true; });
  ASSERT_TRUE(testsupport::WaitUntil([&] { return later; }));
  EXPECT_EQ(fired, 0);
  timer->SetEnabled(true);
  // QTRY keeps the event loop running for up to 2000 ms until the count reaches 1.
  QTRY_COMPARE_WITH_TIMEOUT(fired, 1, 2000);
}

// A file without a byte-order mark, one with a UTF-8 mark and one with a UTF-16 little-endian mark
// are each loaded into the same memo. CR LF, CR and LF all split lines, and each load replaces the
// earlier lines, including the initial "Memo1".
TEST(Memo, LinesLoadFromATextFileInItsEncoding) {
  testsupport::Sandbox sandbox;
  TForm form(nullptr);
  auto* memo = new TMemo(&form);
  memo->Lines().Add("Memo1");
  const QString path = sandbox.root() + "/outtrans.txt";
  const struct {
    QByteArray bytes;
    QStringList lines;
  } cases[] = {
      {QByteArray("Gr\xFC\xDF"
                  "e\r\nzwei\rdrei\nvier\r\n"),
       {QString::fromUtf8("Grüße"), "zwei", "drei", "vier"}},
      {QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("Olá\r\nmundo").toUtf8(), {QString::fromUtf8("Olá"), "mundo"}},
      {QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("Página\u00A0:\nfim").toUtf8(),
       {QString::fromUtf8("Página\u00A0:"), "fim"}},
      {QByteArray("\xFF\xFE"
                  "O\0l\0\xE1\0\r\0\n\0x\0",
                  14),
       {QString::fromUtf8("Olá"), "x"}},
  };
  for (const auto& c : cases) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.bytes);
    file.close();
    memo->Lines().LoadFromFile(path);
    ASSERT_EQ(memo->Lines().Count(), c.lines.size());
    for (int i = 0; i < c.lines.size(); ++i) EXPECT_EQ(memo->Lines().Get(i), c.lines[i]);
  }
  // A failed load throws and keeps the lines of the last load, "Olá" and "x", so index 2 lies past
  // the end.
  EXPECT_THROW(memo->Lines().LoadFromFile(sandbox.root() + "/none.txt"), vcl::Exception);
  EXPECT_EQ(memo->Lines().Get(0), QString::fromUtf8("Olá"));
  EXPECT_THROW(memo->Lines().Get(2), vcl::Exception);  // the list-index error
}

// Non-breaking spaces, empty lines, U+2028 inside a line and leading tabs all come back unchanged;
// U+2028 does not split the line. Inserting and then deleting at 0 leaves the order as it was.
TEST(Memo, LinesKeepEveryCharacterOfTheirTexts) {
  TForm form(nullptr);
  auto* memo = new TMemo(&form);
  const QStringList lines = {QString::fromUtf8("Seite\u00A0:"), "", QString::fromUtf8("eins\u2028zwei"), "\tTab"};
  for (const QString& line : lines) memo->Lines().Add(line);
  memo->Lines().Insert(0, "dummy");
  memo->Lines().Delete(0);
  ASSERT_EQ(memo->Lines().Count(), lines.size());
  for (int i = 0; i < lines.size(); ++i) EXPECT_EQ(memo->Lines().Get(i), lines[i]) << i;
}
