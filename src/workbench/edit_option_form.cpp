/*
 * Builds the option dialog entirely in code. The constructor names each control, places it in
 * fixed pixel coordinates on a 428 x 375 client area and gives it its starting value. Three local
 * lambdas place labels, spin edits and date pickers on one shared grid of rows. The global form
 * pointer is never set here and is cleared only by the instance it points at.
 */
#include "workbench/edit_option_form.h"

#include <QApplication>
#include <QStyle>

#include "vcl/make_component.h"

// Starts empty; only the destructor below ever resets it.
TEditOptionForm* EditOptionForm = nullptr;

using vcl::Make;

TEditOptionForm::TEditOptionForm(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
  SetName(QStringLiteral("EditOptionForm"));
  SetCaption(QStringLiteral("Option bearbeiten"));
  SetFont(QFont(QStringLiteral("Tahoma"), 8));
  SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
  SetPosition(vcl::TPosition::poScreenCenter);
  SetClientSize(428, 375);

  // Each radio button is made inside the given group box, so its bounds are relative to that box;
  // left 12 and width 170 stay within the 200-pixel box.
  auto radio = [this](vcl::TWinControl* box, const char* name, const char* caption, int top) {
    auto* r = Make<vcl::TRadioButton>(this, box, name);
    r->SetCaption(QString::fromUtf8(caption));
    r->SetBounds(12, top, 170, 18);
    return r;
  };
  GroupBox1 = Make<vcl::TGroupBox>(this, this, "GroupBox1");
  GroupBox1->SetCaption(QStringLiteral("Aktion"));
  GroupBox1->SetBounds(8, 6, 200, 64);
  LongCheck = radio(GroupBox1, "LongCheck", "Kaufen (Long)", 18);
  ShortCheck = radio(GroupBox1, "ShortCheck", "Verkaufen (Short)", 40);
  GroupBox2 = Make<vcl::TGroupBox>(this, this, "GroupBox2");
  GroupBox2->SetCaption(QStringLiteral("Optionstyp"));
  GroupBox2->SetBounds(8, 74, 200, 64);
  CallCheck = radio(GroupBox2, "CallCheck", "Call", 18);
  PutCheck = radio(GroupBox2, "PutCheck", "Put", 40);
  // The dialog opens on a bought call.
  LongCheck->SetChecked(true);
  CallCheck->SetChecked(true);

  DeAktivCheck = Make<vcl::TCheckBox>(this, this, "DeAktivCheck");
  DeAktivCheck->SetCaption(QStringLiteral("Option deaktivieren"));
  DeAktivCheck->SetBounds(230, 14, 190, 18);

  // One row per input: the label at the left, the field in one column to its right.
  constexpr int kFirstRow = 148;
  // Row r's field sits at y = 148 + 24 * r; row 6, the expiry picker, spans 292 to 314, above the
  // rule at 325.
  constexpr int kRowStep = 24;
  constexpr int kFieldLeft = 196;
  auto label = [this](const char* name, const char* caption, int left, int row, int width) {
    auto* l = Make<vcl::TLabel>(this, this, name);
    l->SetCaption(QString::fromUtf8(caption));
    // The label sits 3 pixels below its field's top, which centres 16-pixel text on a 22-pixel
    // field: (22 - 16) / 2 = 3.
    l->SetBounds(left, kFirstRow + row * kRowStep + 3, width, 16);
    return l;
  };
  auto spin = [this](const char* name, int row, int decimals, double increment) {
    auto* s = Make<vcl::TRxSpinEdit>(this, this, name);
    s->SetDecimal(decimals);
    s->SetIncrement(increment);
    s->SetBounds(kFieldLeft, kFirstRow + row * kRowStep, 100, 22);
    return s;
  };
  auto picker = [this](const char* name, int row) {
    auto* d = Make<vcl::TDateTimePicker>(this, this, name);
    d->SetBounds(kFieldLeft, kFirstRow + row * kRowStep, 100, 22);
    return d;
  };

  Label1 = label("Label1", "Stückzahl:", 8, 0, 184);
  AnzahlEd = spin("AnzahlEd", 0, 0, 1);
  AnzahlEd->SetMinValue(1);
  AnzahlEd->SetMaxValue(1000000);
  AnzahlEd->SetValue(1);

  Label2 = label("Label2", "Strike/Ausübungspreis:", 8, 1, 184);
  StrikeEd = spin("StrikeEd", 1, 4, 1);
  // 0.0001 is the smallest value four decimals can show, so strike and underlying price stay above
  // zero.
  StrikeEd->SetMinValue(0.0001);
  StrikeEd->SetMaxValue(99999999999.0);
  StrikeEd->SetValue(100);

  Label3 = label("Label3", "Kurs des Basiswertes beim Kauf:", 8, 2, 184);
  KursEd = spin("KursEd", 2, 4, 1);
  KursEd->SetMinValue(0.0001);
  KursEd->SetMaxValue(99999999999.0);
  KursEd->SetValue(90);

  Label4 = label("Label4", "Preis der Option:", 8, 3, 184);
  // Unlike strike and underlying price, the option price gets no bounds here; the label beside it
  // notes that it is negative for a sale.
  OptionPriceEd = spin("OptionPriceEd", 3, 4, 0.1);
  OptionPriceEd->SetValue(1);
  // Side notes start 4 pixels after the field's right edge: 196 + 104 = 300.
  Label5 = label("Label5", "(Bei Verkauf negativ)", kFieldLeft + 104, 3, 124);

  Label6 = label("Label6", "Implizite Volatilität:", 8, 4, 184);
  VolEd = spin("VolEd", 4, 4, 0.1);
  VolEd->SetValue(20);
  Label7 = label("Label7", "%", kFieldLeft + 104, 4, 20);

  Label8 = label("Label8", "Kaufdatum:", 8, 5, 184);
  KaufDatumEd = picker("KaufDatumEd", 5);
  Label9 = label("Label9", "Verfallsdatum:", 8, 6, 184);
  VerfallsDatumEd = picker("VerfallsDatumEd", 6);

  // The OK strip: 50 pixels under a rule, the button in its middle.
  Bevel1 = Make<vcl::TBevel>(this, this, "Bevel1");
  Bevel1->SetShape(vcl::TBevelShape::bsTopLine);
  // The rule runs 8 pixels in from each side, so its width is 412, at y = 325.
  Bevel1->SetBounds(8, 375 - 50, 428 - 16, 2);
  BitBtn1 = Make<vcl::TBitBtn>(this, this, "BitBtn1");
  BitBtn1->SetCaption(QStringLiteral("OK"));
  BitBtn1->SetGlyph(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton).pixmap(16, 16));
  // As the default button, OK is pressed by Enter.
  BitBtn1->SetDefault(true);
  // Left (428 - 90) / 2 = 169 centres the button; y = 335 leaves 10 pixels above it and 10 below
  // its 30-pixel height.
  BitBtn1->SetBounds((428 - 90) / 2, 375 - 50 + 10, 90, 30);
}

TEditOptionForm::~TEditOptionForm() {
  // Deleting any other instance leaves the global pointer alone.
  if (EditOptionForm == this) EditOptionForm = nullptr;
}
