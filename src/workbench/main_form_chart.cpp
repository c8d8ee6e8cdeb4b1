// The profit-and-loss chart and the inputs that redraw it.
#include "workbench/main_form.h"

// Redraws the chart from the window's fields; the chart's own work fills it in.
void TMainForm::PaintBox1Paint(vcl::TComponent* /*Sender*/) {}

// The current price, the multiplier and the volatility offset belong to the project file.
void TMainForm::KursEdCange(vcl::TComponent* Sender) {
  SetChanged();
  PaintBox1Paint(Sender);
}
