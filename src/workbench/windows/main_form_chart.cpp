// The profit-and-loss chart: its repaint with the totals under it, the mouse, the fields
// and date buttons that redraw it, and the chart as a JPEG picture.
#include <QScopedValueRollback>
#include <cstdint>
#include <new>

#include "common/out_of_memory.h"
#include "platform/memory.h"
#include "vcl/graphics.h"
#include "vcl/jpeg.h"
#include "vcl/paintbox.h"
#include "workbench/display_dates.h"
#include "workbench/windows/chart_drawing.h"
#include "workbench/windows/main_form.h"

void TMainForm::ConnectChart() {
  PaintBox1->OnPaint = [this](vcl::TComponent* /*Sender*/) { PaintBox1Paint(this); };
  PaintBox1->OnMouseDown = [this](vcl::TComponent* Sender, vcl::TMouseButton Button, Qt::KeyboardModifiers Shift, int X,
                                  int Y) { PaintBox1MouseDown(Sender, Button, Shift, X, Y); };
  PaintBox1->OnMouseMove = [this](vcl::TComponent* Sender, Qt::KeyboardModifiers Shift, int X, int Y) {
    PaintBox1MouseMove(Sender, Shift, X, Y);
  };
  AnzeigeEd->OnChange = [this](vcl::TComponent* Sender) { AnzeigeEdChange(Sender); };
  DatumAnzeigeEd->OnChange = [this](vcl::TComponent* Sender) { DatumAnzeigeEdChange(Sender); };
  Enddate->OnChange = DatumAnzeigeEd->OnChange;
  FirstBtn->OnClick = [this](vcl::TComponent* Sender) { FirstBtnClick(Sender); };
  PreviousBtn->OnClick = [this](vcl::TComponent* Sender) { PreviousBtnClick(Sender); };
  NextBtn->OnClick = [this](vcl::TComponent* Sender) { NextBtnClick(Sender); };
  LastBtn->OnClick = [this](vcl::TComponent* Sender) { LastBtnClick(Sender); };
  ChartalsBildspeichernunter1->OnClick = [this](vcl::TComponent* Sender) { ChartalsBildspeichernunter1Click(Sender); };
}

std::span<const OptionPosition> TMainForm::ChartPositions() const {
  if (roduzura == nullptr) return {};
  return roduzura->Records();
}

workbench::ChartInputs TMainForm::ReadChartInputs() const {
  workbench::ChartInputs in;
  in.width = PaintBox1->Width();
  in.height = PaintBox1->Height();
  in.kurs = KursEd->Value();
  in.displayDate = DatumAnzeigeEd->DateTime();
  in.endDate = Enddate->DateTime();
  in.endDateTicked = EnddateCheck->Checked();
  in.volAdd = VolAddEd->Value();
  in.anzeige = AnzeigeEd->Value();
  in.multi = MultiEd->Value();
  in.orderGeb = OrderGebEd->Value();
  in.zins = ZinsEd->Value();
  in.cursorx = cursorx;
  return in;
}

void TMainForm::PaintBox1Paint(vcl::TComponent* /*Sender*/) {
  if (bit == nullptr) return;  // before the window's creation ended
  if (heldRepaints_) {
    heldRepaints_->push_back(ReadChartInputs());
    return;
  }
  try {
    DrawChartAndTotals();
    // Drawn again after it was short: the box's reserve, when there is room for it.
    if (chartOutOfMemory_) platform::KeepMessageReserve();
    chartOutOfMemory_ = false;
  } catch (const std::bad_alloc&) {
    ChartOutOfMemory();
  }
}

void TMainForm::DrawChartAndTotals() {
  const std::span<const OptionPosition> positions = ChartPositions();
  workbench::ChartInputs in = ReadChartInputs();
  if (setkurs) {
    // A changed text runs KursEdCange, whose repaint finds the same price and changes nothing.
    const auto price = workbench::ClickPrice(workbench::ChartRange(positions, in.anzeige), in.width, cursorx);
    if (price) KursEd->SetValue(static_cast<double>(*price));
    in.kurs = KursEd->Value();
  }

  chart_.Run(positions, in);
  workbench::DrawChart(chart_, *bit);
  PaintBox1->Canvas().Draw(0, 0, *bit);
  if (const std::optional<double> profit = chart_.PriceColumnProfit()) gewinnEd->SetValue(*profit);

  const workbench::Sensitivities totals = chartTotals_.Compute(positions, in, chart_.Cost());
  DeltaEd->SetValue(totals.delta);
  InfoLabel->SetCaption(workbench::InfoLine(totals, chart_.Cost(), in.multi));
}

// What a repaint keeps for each position it counts: five valuations (the two curves and
// the totals' three), seven numbers each. The box names what the chart would take.
constexpr std::uint64_t kChartBytesPerPosition = 5 * 7 * sizeof(double);

void TMainForm::ChartOutOfMemory() {
  // Room first: what the chart holds goes, and nothing stale is shown.
  chart_ = workbench::ChartModel();
  chartTotals_ = workbench::ChartTotals();
  workbench::ClearChart(*bit);
  PaintBox1->Canvas().Draw(0, 0, *bit);
  gewinnEd->SetText(QString());
  DeltaEd->SetText(QString());
  InfoLabel->SetCaption(QString());
  // Every mouse move repaints: one box until a repaint succeeds.
  if (chartOutOfMemory_) return;
  chartOutOfMemory_ = true;
  try {
    common::ShowOutOfMemory(ChartPositions().size() * kChartBytesPerPosition);
  } catch (const std::bad_alloc&) {
  }
}

void TMainForm::HoldRepaints() { heldRepaints_.emplace(); }

void TMainForm::RepaintHeld() {
  const std::vector<workbench::ChartInputs> held =
      std::move(heldRepaints_).value_or(std::vector<workbench::ChartInputs>());
  heldRepaints_.reset();
  PaintBox1Paint(PaintBox1);
  // gewinnEd keeps the profit of the last repaint that had curves: when this one has
  // none, the one the held repaints would have left.
  if (chartOutOfMemory_ || chart_.PriceColumnProfit()) return;
  for (auto in = held.rbegin(); in != held.rend(); ++in) {
    workbench::ChartModel model;
    try {
      model.Run(ChartPositions(), *in);
    } catch (const std::bad_alloc&) {
      ChartOutOfMemory();
      return;
    }
    if (const std::optional<double> profit = model.PriceColumnProfit()) {
      gewinnEd->SetValue(*profit);
      return;
    }
  }
}

void TMainForm::PaintBox1MouseDown(vcl::TComponent* /*Sender*/, vcl::TMouseButton /*Button*/,
                                   Qt::KeyboardModifiers /*Shift*/, int X, int Y) {
  cursorx = X;
  cursory = Y;
  // Only this repaint sets the price, even when it fails on the way.
  const QScopedValueRollback<bool> click(setkurs, true);
  PaintBox1Paint(this);
}

void TMainForm::PaintBox1MouseMove(vcl::TComponent* /*Sender*/, Qt::KeyboardModifiers /*Shift*/, int X, int Y) {
  cursorx = X;
  cursory = Y;
  PaintBox1Paint(this);
}

// The current price, the multiplier and the volatility offset belong to the project file.
void TMainForm::KursEdCange(vcl::TComponent* /*Sender*/) {
  SetChanged();
  PaintBox1Paint(this);
}

void TMainForm::AnzeigeEdChange(vcl::TComponent* /*Sender*/) { PaintBox1Paint(this); }

void TMainForm::DatumAnzeigeEdChange(vcl::TComponent* /*Sender*/) { PaintBox1Paint(this); }

// A date set by code fires no change event: each button redraws itself.
void TMainForm::FirstBtnClick(vcl::TComponent* /*Sender*/) {
  const std::optional<platform::TDateTime> earliest = workbench::EarliestPurchase(ChartPositions());
  if (!earliest) return;
  DatumAnzeigeEd->SetDateTime(*earliest);
  PaintBox1Paint(this);
}

void TMainForm::PreviousBtnClick(vcl::TComponent* /*Sender*/) {
  DatumAnzeigeEd->SetDateTime(DatumAnzeigeEd->DateTime() - 1);
  PaintBox1Paint(this);
}

void TMainForm::NextBtnClick(vcl::TComponent* /*Sender*/) {
  DatumAnzeigeEd->SetDateTime(DatumAnzeigeEd->DateTime() + 1);
  PaintBox1Paint(this);
}

void TMainForm::LastBtnClick(vcl::TComponent* /*Sender*/) {
  if (EnddateCheck->Checked()) {
    DatumAnzeigeEd->SetDateTime(Enddate->DateTime());
  } else {
    const std::optional<platform::TDateTime> latest = workbench::LatestExpiry(ChartPositions());
    if (!latest) return;
    DatumAnzeigeEd->SetDateTime(*latest);
  }
  PaintBox1Paint(this);
}

// The chart as last drawn, cross and read-out included. The picture is encoded whole
// before the file is replaced: a failed write shows its reason and keeps the old file.
void TMainForm::ChartalsBildspeichernunter1Click(vcl::TComponent* /*Sender*/) {
  if (!SaveDialog2->Execute()) return;
  vcl::TJPEGImage jpeg;
  jpeg.Assign(*bit);
  jpeg.SaveToFile(SaveDialog2->FileName);
}
