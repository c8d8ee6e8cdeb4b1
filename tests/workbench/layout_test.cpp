// Every window's controls lie inside their container and do not overlap one
// another, at the windows' designed client sizes.
#include <QLabel>
#include <QLocale>
#include <QRect>

#include "chart_positions.h"
#include "startup_fixture.h"
#include "translation/windows/translate_form.h"
#include "vcl/containers.h"
#include "vcl/form.h"
#include "workbench/windows/about_box.h"
#include "workbench/windows/edit_option_form.h"
#include "workbench/windows/main_form.h"

namespace workbenchtest {
namespace {

// Builds the control's rectangle from Left, Top, Width and Height. QRect's right edge is left +
// width - 1, so a control at Left 0, Width 10 and one at Left 10 do not intersect.
QRect Frame(const vcl::TControl& control) {
  return QRect(control.Left(), control.Top(), control.Width(), control.Height());
}

// Placed (not aligned), visible children of `container`, checked pairwise, then
// each child container in turn. The pages of a page control lie on one another.
void ExpectNoOverlap(const vcl::TWinControl& container, const QSize& client) {
  // The area is anchored at (0, 0), so each child's Left and Top must be zero or more, and its far
  // edges must lie within `client`.
  const QRect area(QPoint(0, 0), client);
  std::vector<const vcl::TControl*> placed;
  for (int i = 0; i < container.ControlCount(); ++i) {
    const vcl::TControl* child = container.Controls(i);
    const bool page = dynamic_cast<const vcl::TTabSheet*>(child) != nullptr;
    // Invisible and aligned children, and pages, are left out of both the containment and the
    // overlap checks.
    if (child->Visible() && child->Align() == vcl::TAlign::alNone && !page) {
      EXPECT_TRUE(area.contains(Frame(*child)))
          << child->Name().toStdString() << " leaves " << container.Name().toStdString();
      // Each new child is compared only with those already placed, so every pair is tested once.
      for (const vcl::TControl* other : placed) {
        EXPECT_FALSE(Frame(*child).intersects(Frame(*other)))
            << child->Name().toStdString() << " overlaps " << other->Name().toStdString();
      }
      placed.push_back(child);
    }
    // The recursion reaches every child container, including hidden, aligned ones and pages.
    if (const auto* inner = dynamic_cast<const vcl::TWinControl*>(child)) {
      // An inner container's Width and Height serve as its client size, so its borders are not
      // subtracted.
      ExpectNoOverlap(*inner, QSize(inner->Width(), inner->Height()));
    }
  }
}

TEST_F(StartupTest, ControlsNeitherOverlapNorLeaveTheirContainer) {
  Start({"language", "0"});
  const vcl::TForm* windows[] = {MainForm, EditOptionForm, AboutBox, TranslateForm};
  for (const vcl::TForm* window : windows) {
    SCOPED_TRACE(window->Name().toStdString());
    ExpectNoOverlap(*window, QSize(window->ClientWidth(), window->ClientHeight()));
  }
  // The layout checks above hold only at this designed size.
  EXPECT_EQ(QSize(MainForm->ClientWidth(), MainForm->ClientHeight()), QSize(647, 546));
}

// The totals line of a spread and a straddle, ten options each: whole within its
// label and the label within its panel, at the window's designed size, in the fonts
// the windows get.
void ExpectWholeTotalsLine(const QString& start) {
  // Pins the clock at kToday + 0.5, so the totals computed from the four positions are the same on
  // every run.
  platform::SetNowForTest(kToday + 0.5);
  for (const OptionPosition& p :
       Positions({{.quantity = 10, .strike = 100, .underlying = 100, .price = 3.5606},
                  {.buy = false, .quantity = 10, .strike = 110, .underlying = 100, .price = -0.4376},
                  {.quantity = 10, .strike = 100, .underlying = 100, .price = 3.5606},
                  {.call = false, .quantity = 10, .strike = 100, .underlying = 100, .price = 3.4374}})) {
    *MainForm->roduzura->Add() = p;
  }
  MainForm->KursEd->SetValue(100);
  // Painting directly fills InfoLabel's caption, which the checks below read.
  MainForm->PaintBox1Paint(MainForm);
  QLocale::setDefault(QLocale::c());

  const vcl::TLabel& line = *MainForm->InfoLabel;
  // ASSERT returns from this helper only, so the size checks never run on a wrong caption.
  ASSERT_TRUE(line.Caption().startsWith(start)) << line.Caption().toStdString();
  const auto* label = static_cast<const QLabel*>(line.Widget());
  // Measuring with the label's own alignment and word wrap lays the text out as the label does;
  // without TextWordWrap, a wrapped caption would measure as one long line.
  const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
  const QRect text = label->fontMetrics().boundingRect(label->contentsRect(), flags, line.Caption());
  EXPECT_TRUE(label->contentsRect().contains(text)) << text.width() << " x " << text.height();
  // The label's right and bottom edges must stay inside Panel2.
  EXPECT_LE(line.Left() + line.Width(), MainForm->Panel2->Width());
  EXPECT_LE(line.Top() + line.Height(), MainForm->Panel2->Height());
  EXPECT_EQ(QSize(MainForm->ClientWidth(), MainForm->ClientHeight()), QSize(647, 546));
  // The layout is checked again with the caption filled in.
  ExpectNoOverlap(*MainForm, QSize(MainForm->ClientWidth(), MainForm->ClientHeight()));
}

TEST_F(StartupTest, TheTotalsLineOfAnOrdinaryProjectReadsWholeInGerman) {
  Start({"language", "0"});
  ExpectWholeTotalsLine(QString::fromUtf8("Ordergebühren: 160.00; Preis der Roduzura: 10121.00; "));
}

TEST_F(StartupTest, TheTotalsLineOfAnOrdinaryProjectReadsWholeInEnglish) {
  // Set before Start, so startup already sees the US English locale.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  // Maps the German captions to the English ones that language 1 should show.
  WriteDictionary({{"Ordergebühren:", "Commissions:"},
                   {"Preis der Roduzura:", "Net premium:"},
                   {"Gesamt Theta:", "Total theta:"},
                   {"Gesamt Vega:", "Total vega:"},
                   {"Gesamt Gamma:", "Total gamma:"}});
  Start({"language", "1"});
  ExpectWholeTotalsLine("Commissions: 160.00; Net premium: 10121.00; ");
}

}  // namespace
}  // namespace workbenchtest
