// The chart through the main window's real handlers: the repaint and the fields it
// writes, the click that sets the price, the mouse, the fields and date buttons that
// redraw, and the export as a JPEG file.
#include <QDir>
#include <QFile>

#include "chart_positions.h"
#include "file_size_limit.h"
#include "jpeg_header.h"
#include "platform/floattext.h"
#include "startup_fixture.h"
#include "vcl/graphics.h"
#include "vcl/jpeg.h"
#include "vcl/menus.h"
#include "vcl/paintbox.h"
#include "workbench/chart_model.h"
#include "workbench/chart_totals.h"
#include "workbench/windows/main_form.h"

namespace workbenchtest {
namespace {

using platform::FormatFixed;

// Fixture for the chart tests: each test starts the main window with no arguments, so the fields
// hold their start-up values unless a test sets them.
class ChartWindowTest : public StartupTest {
 protected:
  void SetUp() override {
    // The clock is set before Start so the window starts with it.
    platform::SetNowForTest(kToday + 0.75);
    Start({});
  }

  // A bull call spread and a straddle, as adding them would leave the container.
  static void AddProject() {
    // A bought call at 100 and a sold call at 110 (stored price -2) make the spread; a call and a
    // put at 95 make the straddle. Each record is copied into a slot from Add(), without
    // SetChanged, so the project is not marked changed.
    for (const OptionPosition& p : Positions({{.strike = 100, .underlying = 98, .price = 6},
                                              {.buy = false, .strike = 110, .underlying = 98, .price = -2},
                                              {.strike = 95, .underlying = 98, .price = 7},
                                              {.call = false, .strike = 95, .underlying = 98, .price = 4}})) {
      *MainForm->roduzura->Add() = p;
    }
  }

  // What the repaint reads, read here from the same fields.
  static workbench::ChartInputs FieldInputs() {
    // The repaint's inputs, read from the same fields; if the repaint reads another field, this
    // must follow it, or the comparisons below use other numbers than the window did.
    workbench::ChartInputs in;
    in.width = MainForm->PaintBox1->Width();
    in.height = MainForm->PaintBox1->Height();
    in.kurs = MainForm->KursEd->Value();
    in.displayDate = MainForm->DatumAnzeigeEd->DateTime();
    in.endDate = MainForm->Enddate->DateTime();
    in.endDateTicked = MainForm->EnddateCheck->Checked();
    in.volAdd = MainForm->VolAddEd->Value();
    in.anzeige = MainForm->AnzeigeEd->Value();
    in.multi = MainForm->MultiEd->Value();
    in.orderGeb = MainForm->OrderGebEd->Value();
    in.zins = MainForm->ZinsEd->Value();
    // The mouse column is an input too: the model uses it for the cross.
    in.cursorx = MainForm->cursorx;
    return in;
  }

  static std::span<const OptionPosition> Project() { return MainForm->roduzura->Records(); }

  // The alpha byte is masked off, so pixels compare against plain 0xRRGGBB constants.
  static QRgb At(int x, int y) { return MainForm->bit->Image().pixel(x, y) & 0xFFFFFF; }
};

TEST_F(ChartWindowTest, ARepaintWritesTheProfitDeltaAndTheInformationLine) {
  AddProject();
  MainForm->KursEd->SetValue(104);
  // Cleared before the repaint, so the check further down shows that painting alone never marks
  // the project changed.
  MainForm->SetUnChanged();
  MainForm->PaintBox1Paint(MainForm);

  // A separate model run on the same positions and fields: the window's texts must equal its
  // results, formatted to 4 and 2 decimals.
  workbench::ChartModel model;
  const workbench::ChartInputs in = FieldInputs();
  model.Run(Project(), in);
  ASSERT_TRUE(model.HasCurves());
  EXPECT_EQ(MainForm->gewinnEd->Text(), FormatFixed(*model.PriceColumnProfit(), 4));
  workbench::ChartTotals totals;
  // The totals use the cost and fees from the model's pass, as the repaint does.
  const workbench::Sensitivities s = totals.Compute(Project(), in, model.Cost());
  EXPECT_EQ(MainForm->DeltaEd->Text(), FormatFixed(s.delta, 2));
  EXPECT_EQ(MainForm->InfoLabel->Caption(), workbench::InfoLine(s, model.Cost(), in.multi));
  EXPECT_TRUE(MainForm->InfoLabel->Caption().startsWith(QString::fromUtf8("Ordergebühren: 16.00; ")));
  EXPECT_EQ(MainForm->bit->Width(), in.width);
  EXPECT_EQ(MainForm->bit->Height(), in.height);
  EXPECT_FALSE(MainForm->changed);

  // Without a curve gewinnEd keeps what it showed; the totals are written all the same.
  const QString before = MainForm->gewinnEd->Text();
  // With no positions the model has no curves, so only the totals are written: delta 0 and fees 0.
  MainForm->roduzura->Clear();
  MainForm->PaintBox1Paint(MainForm);
  EXPECT_EQ(MainForm->gewinnEd->Text(), before);
  EXPECT_EQ(MainForm->DeltaEd->Text(), FormatFixed(0, 2));
  EXPECT_TRUE(MainForm->InfoLabel->Caption().startsWith(QString::fromUtf8("Ordergebühren: 0.00; ")));
}

TEST_F(ChartWindowTest, ThePaintEventRedrawsAtTheBoxsSize) {
  AddProject();
  MainForm->SetClientSize(800, 700);
  // grab() sends a real paint event through the widget instead of calling the handler directly;
  // the bitmap must still follow the box's size.
  MainForm->PaintBox1->Widget()->grab();
  EXPECT_EQ(MainForm->bit->Width(), MainForm->PaintBox1->Width());
  EXPECT_EQ(MainForm->bit->Height(), MainForm->PaintBox1->Height());
  EXPECT_GT(MainForm->PaintBox1->Height(), 200);  // all the room below the panels
  EXPECT_FALSE(MainForm->InfoLabel->Caption().isEmpty());
}

TEST_F(ChartWindowTest, AClickSetsThePriceMarksTheProjectAndLeavesTheDotThere) {
  AddProject();
  MainForm->PaintBox1Paint(MainForm);
  MainForm->SetUnChanged();
  const workbench::ChartInputs in = FieldInputs();
  // The price the click should set, from the same range and width that the handler uses at column
  // 150.
  const auto price = workbench::ClickPrice(workbench::ChartRange(Project(), in.anzeige), in.width, 150);
  ASSERT_TRUE(price);

  // The right button sets the price as well; row 40 is only stored as cursory.
  MainForm->PaintBox1->OnMouseDown(MainForm->PaintBox1, vcl::TMouseButton::mbRight, {}, 150, 40);
  EXPECT_EQ(MainForm->KursEd->Text(), FormatFixed(static_cast<double>(*price), 4));
  EXPECT_TRUE(MainForm->changed);
  EXPECT_FALSE(MainForm->setkurs);
  EXPECT_EQ(MainForm->cursorx, 150);
  EXPECT_EQ(MainForm->cursory, 40);

  workbench::ChartModel model;
  model.Run(Project(), FieldInputs());
  // Fed back through the price field, the clicked price maps to exactly column 150.
  EXPECT_EQ(model.PriceColumn(), 150);
  EXPECT_EQ(MainForm->gewinnEd->Text(), FormatFixed(*model.PriceColumnProfit(), 4));
  const int y = model.DisplayCurve().rows[150];
  // The dot is green where the curve lies above zero and red otherwise; columns 148 and 151 one
  // row below the curve show that it is at least four columns wide.
  const QRgb dot = model.DisplayCurve().aboveZero[150] != 0 ? 0x008000u : 0xFF0000u;
  EXPECT_EQ(At(148, y + 1), dot);
  EXPECT_EQ(At(151, y + 1), dot);

  // The same column again gives the same text: no change event, the project stays as saved.
  MainForm->SetUnChanged();
  // The same column formats to the same text, so the field fires no change and the project stays
  // unchanged.
  MainForm->PaintBox1->OnMouseDown(MainForm->PaintBox1, vcl::TMouseButton::mbLeft, {}, 150, 90);
  EXPECT_FALSE(MainForm->changed);
  EXPECT_EQ(MainForm->KursEd->Text(), FormatFixed(static_cast<double>(*price), 4));
}

TEST_F(ChartWindowTest, AClickInAChartOneColumnWideChangesNothing) {
  AddProject();
  // alNone frees the box from the layout, so SetBounds can make it a single column; then the click
  // finds no price and the pass counts no cost.
  MainForm->PaintBox1->SetAlign(vcl::TAlign::alNone);
  MainForm->PaintBox1->SetBounds(0, 0, 1, 120);
  MainForm->SetUnChanged();
  const QString price = MainForm->KursEd->Text();
  MainForm->PaintBox1->OnMouseDown(MainForm->PaintBox1, vcl::TMouseButton::mbLeft, {}, 0, 10);
  EXPECT_EQ(MainForm->KursEd->Text(), price);
  EXPECT_FALSE(MainForm->changed);
  EXPECT_FALSE(MainForm->setkurs);
  EXPECT_EQ(MainForm->bit->Width(), 1);
  EXPECT_TRUE(MainForm->InfoLabel->Caption().startsWith(QString::fromUtf8("Ordergebühren: 0.00; ")));
}

TEST_F(ChartWindowTest, TheCrossFollowsTheMouse) {
  AddProject();
  // The move draws a black column at x 222; the next move leaves that column white again, so the
  // old cross is erased before the new one is drawn.
  MainForm->PaintBox1->OnMouseMove(MainForm->PaintBox1, {}, 222, 17);
  EXPECT_EQ(MainForm->cursorx, 222);
  EXPECT_EQ(MainForm->cursory, 17);
  EXPECT_FALSE(MainForm->changed);
  EXPECT_EQ(At(222, 1), 0u);
  EXPECT_EQ(At(222, 25), 0u);
  MainForm->PaintBox1->OnMouseMove(MainForm->PaintBox1, {}, 300, 17);
  EXPECT_EQ(At(222, 25), 0xFFFFFFu);
  EXPECT_EQ(At(300, 25), 0u);
}

TEST_F(ChartWindowTest, TheFieldsRedrawAndThreeOfThemChangeTheProject) {
  AddProject();
  MainForm->PaintBox1Paint(MainForm);
  MainForm->SetUnChanged();
  QString line = MainForm->InfoLabel->Caption();
  const QImage before = MainForm->bit->Image();

  // The display range changes only the picture; the multiplier and the volatility offset below
  // also mark the project changed.
  MainForm->AnzeigeEd->SetValue(50);  // a wider range: another picture, the same project
  EXPECT_NE(MainForm->bit->Image(), before);
  EXPECT_FALSE(MainForm->changed);

  MainForm->MultiEd->SetValue(10);
  EXPECT_TRUE(MainForm->changed);
  EXPECT_NE(MainForm->InfoLabel->Caption(), line);
  MainForm->SetUnChanged();
  line = MainForm->InfoLabel->Caption();
  MainForm->VolAddEd->SetValue(5);
  EXPECT_TRUE(MainForm->changed);
  EXPECT_NE(MainForm->InfoLabel->Caption(), line);

  // The display date and the end date, as the user sets them.
  MainForm->SetUnChanged();
  line = MainForm->InfoLabel->Caption();
  MainForm->DatumAnzeigeEd->SetDateTime(kToday + 20);
  // The date handler is called directly after the value is set, as a user's edit would reach it;
  // neither date marks the project changed.
  MainForm->DatumAnzeigeEd->OnChange(MainForm->DatumAnzeigeEd);
  EXPECT_NE(MainForm->InfoLabel->Caption(), line);
  MainForm->EnddateCheck->SetChecked(true);
  // The picture with the end date ticked, so the next change is measured against the end date
  // alone.
  const QImage withEnd = MainForm->bit->Image();
  MainForm->Enddate->SetDateTime(kToday + 30);
  MainForm->Enddate->OnChange(MainForm->Enddate);
  EXPECT_NE(MainForm->bit->Image(), withEnd);
  EXPECT_FALSE(MainForm->changed);
}

TEST_F(ChartWindowTest, TheDateButtonsSetTheDisplayDate) {
  const double start = MainForm->DatumAnzeigeEd->DateTime();
  // Without positions the first and last buttons have nothing to go to.
  MainForm->FirstBtn->Click();
  MainForm->LastBtn->Click();
  EXPECT_EQ(MainForm->DatumAnzeigeEd->DateTime(), start);

  AddProject();
  // Position 2 now has the earliest purchase (the others were bought at kToday - 10.5), and
  // position 3 the latest expiry (the others expire at kToday + 50.5); it is switched off and
  // still counts.
  MainForm->roduzura->GetObject(2)->purchasedate = kToday - 30.5;
  MainForm->roduzura->GetObject(3)->expirydate = kToday + 80.25;
  MainForm->roduzura->GetObject(3)->deactivated = 1;  // switched off, still counted
  MainForm->FirstBtn->Click();
  EXPECT_EQ(MainForm->DatumAnzeigeEd->DateTime(), kToday - 30.5);
  const QString early = MainForm->InfoLabel->Caption();
  MainForm->NextBtn->Click();
  // Next and Previous move by one day: -30.5, then -29.5, then back twice to -31.5.
  EXPECT_EQ(MainForm->DatumAnzeigeEd->DateTime(), kToday - 29.5);
  MainForm->PreviousBtn->Click();
  MainForm->PreviousBtn->Click();
  EXPECT_EQ(MainForm->DatumAnzeigeEd->DateTime(), kToday - 31.5);
  MainForm->LastBtn->Click();
  EXPECT_EQ(MainForm->DatumAnzeigeEd->DateTime(), kToday + 80.25);
  EXPECT_NE(MainForm->InfoLabel->Caption(), early);

  // With the end date ticked, Last goes to the end date instead of the latest expiry, with or
  // without positions.
  MainForm->EnddateCheck->SetChecked(true);
  MainForm->Enddate->SetDateTime(kToday + 12.5);
  MainForm->LastBtn->Click();
  EXPECT_EQ(MainForm->DatumAnzeigeEd->DateTime(), kToday + 12.5);
  MainForm->roduzura->Clear();
  MainForm->Enddate->SetDateTime(kToday + 3.5);
  MainForm->LastBtn->Click();  // also without positions
  EXPECT_EQ(MainForm->DatumAnzeigeEd->DateTime(), kToday + 3.5);
  EXPECT_FALSE(MainForm->changed);
}

// A file that cannot be read gives an empty header, so the checks below fail instead of reading
// nothing.
testsupport::JpegHeader ReadJpegFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? testsupport::ReadJpegHeader(file.readAll()) : testsupport::JpegHeader{};
}

TEST_F(ChartWindowTest, TheChartAsAJpegPicture) {
  AddProject();
  // The cross is drawn at column 200; the export saves the bitmap as it stands, so that column
  // reads dark, with room for JPEG loss in the red limit of 80.
  MainForm->PaintBox1->OnMouseMove(MainForm->PaintBox1, {}, 200, 50);
  const QString path = box.root() + "/chart.jpg";
  // One queued answer: the second trigger finds none and the dialog counts as cancelled.
  dialogs.answer(path);
  MainForm->ChartalsBildspeichernunter1->Action()->trigger();
  ASSERT_EQ(dialogs.files.size(), 1u);
  EXPECT_EQ(dialogs.files[0].kind, platform::FileDialogRequest::Save);
  EXPECT_EQ(dialogs.files[0].filter, "JPEG Dateien (*.jpg)|*.jpg");
  EXPECT_EQ(dialogs.files[0].defaultExt, "jpg");
  EXPECT_FALSE(dialogs.files[0].overwritePrompt);
  EXPECT_TRUE(boxes.shown().empty());
  const testsupport::JpegHeader h = ReadJpegFile(path);
  EXPECT_EQ(h.width, MainForm->bit->Width());
  EXPECT_EQ(h.height, MainForm->bit->Height());
  EXPECT_EQ(h.components, 3);
  EXPECT_FALSE(h.progressive);

  // The picture as last drawn: no repaint on the way, and the cross where the mouse was.
  vcl::TJPEGImage saved;
  saved.LoadFromFile(path);
  EXPECT_LT(qRed(saved.Image().pixel(200, 25)), 80);

  // Cancelled: nothing written.
  QFile::remove(path);
  MainForm->ChartalsBildspeichernunter1->Action()->trigger();
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ChartWindowTest, AFailedWriteShowsItsReasonAndKeepsTheOldPicture) {
  AddProject();
  MainForm->PaintBox1Paint(MainForm);
  const QString path = box.root() + "/chart.jpg";
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old picture");
  }
  {
    // The size limit lasts for this block only: the chart's JPEG is larger than 100 bytes, so the
    // write fails partway through.
    const testsupport::FileSizeLimit limit(100);
    dialogs.answer(path);
    MainForm->ChartalsBildspeichernunter1->Action()->trigger();
  }
  ASSERT_EQ(boxes.shown().size(), 1u);
  // The message names the path with the platform's separators.
  EXPECT_TRUE(boxes.shown()[0].text.contains(QDir::toNativeSeparators(path))) << boxes.shown()[0].text.toStdString();
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "the old picture");
  // Hidden files are listed too, so a temporary file left by the failed write would show up as a
  // second entry.
  EXPECT_EQ(QDir(box.root()).entryList({"chart.jpg*"}, QDir::Files | QDir::Hidden).size(), 1);
}

}  // namespace
}  // namespace workbenchtest
