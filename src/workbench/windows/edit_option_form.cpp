/*
 * Builds the option dialog in code and keeps its price and volatility fields in step. While inch
 * is set, every edit handler returns at once. Otherwise a handler calls berechnevola, or
 * berechnepreis for the volatility field. Both go through Recompute, which sets inch around the
 * write so the field's own change event starts nothing, and which drops any error. Inputs gathers
 * the fields and the rate from the source set by SetRateSource; OK checks the price's sign before
 * it ends the dialog.
 */
#include "workbench/windows/edit_option_form.h"

#include "platform/messagebox.h"
#include "translation/message_table.h"
#include "vcl/make_component.h"
#include "vcl/window_building.h"

// Cleared by the destructor when it names the form being destroyed.
TEditOptionForm* EditOptionForm = nullptr;

using vcl::Make;

TEditOptionForm::TEditOptionForm(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
  SetName(QStringLiteral("EditOptionForm"));
  SetCaption(QStringLiteral("Option bearbeiten"));
  SetFont(vcl::WindowFont());
  SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
  SetPosition(vcl::TPosition::poScreenCenter);
  SetClientSize(428, 375);

  // Each radio button is placed in its group box, 12 pixels in; the two buttons in a group sit 22
  // pixels apart.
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
  // Long and Call start checked, so each group has a choice before any position is loaded.
  LongCheck->SetChecked(true);
  CallCheck->SetChecked(true);

  DeAktivCheck = Make<vcl::TCheckBox>(this, this, "DeAktivCheck");
  DeAktivCheck->SetCaption(QStringLiteral("Option deaktivieren"));
  DeAktivCheck->SetBounds(230, 14, 190, 18);

  // One row per input: the label at the left, the field in one column to its right,
  // a note after the field where there is one. Bounds of 0: none.
  constexpr double kPriceMin = 0.0001;
  // Strike and underlying price share these bounds; the price and volatility rows have none, so a
  // short position's negative price fits.
  constexpr double kPriceMax = 99999999999.0;
  // clang-format off
  const vcl::SpinFieldRow numbers[] = {
      // label, its name and text; field and name; decimals, min, max, step, initial value; note
      {Label1, "Label1", "Stückzahl:", AnzahlEd, "AnzahlEd", {0, 1, 1000000, 1, 1}},
      {Label2, "Label2", "Strike/Ausübungspreis:", StrikeEd, "StrikeEd", {4, kPriceMin, kPriceMax, 1, 100}},
      {Label3, "Label3", "Kurs des Basiswertes beim Kauf:", KursEd, "KursEd", {4, kPriceMin, kPriceMax, 1, 90}},
      {Label4, "Label4", "Preis der Option:", OptionPriceEd, "OptionPriceEd", {4, 0, 0, 0.1, 1},
          {&Label5, "Label5", "(Bei Verkauf negativ)", 124}},
      {Label6, "Label6", "Implizite Volatilität:", VolEd, "VolEd", {4, 0, 0, 0.1, 20},
          {&Label7, "Label7", "%", 20}},
  };
  // clang-format on
  const vcl::DateFieldRow dates[] = {
      {Label8, "Label8", "Kaufdatum:", KaufDatumEd, "KaufDatumEd"},
      {Label9, "Label9", "Verfallsdatum:", VerfallsDatumEd, "VerfallsDatumEd"},
  };
  // Row n puts its field top at 148 + 24n and its label 3 lower: row 5, the purchase date, has its
  // field at 268 and its label at 271.
  auto boxes = [](int row) {
    const int top = 148 + row * 24;
    return vcl::RowBoxes{QRect(8, top + 3, 184, 16), QRect(196, top, 100, 22)};
  };
  int row = 0;
  // row carries on from the numbers into the dates: five number rows 0 to 4, then the two dates at
  // rows 5 and 6.
  for (const vcl::SpinFieldRow& number : numbers) vcl::MakeFieldRow(this, this, number, boxes(row++));
  for (const vcl::DateFieldRow& date : dates) vcl::MakeFieldRow(this, this, date, boxes(row++));

  // The OK strip: 50 pixels under a rule, the button in its middle.
  Bevel1 = Make<vcl::TBevel>(this, this, "Bevel1");
  Bevel1->SetShape(vcl::TBevelShape::bsTopLine);
  // The rule sits at 325, 50 above the client height, and spans 8 to 420 of the 428-wide client.
  Bevel1->SetBounds(8, 375 - 50, 428 - 16, 2);
  BitBtn1 = Make<vcl::TBitBtn>(this, this, "BitBtn1");
  BitBtn1->SetCaption(QStringLiteral("OK"));
  BitBtn1->SetGlyph(vcl::StockGlyph(QStyle::SP_DialogOkButton));
  BitBtn1->SetDefault(true);
  // Centred at (428 - 90) / 2 = 169 and 10 below the rule; as the default button it is pressed by
  // Enter.
  BitBtn1->SetBounds((428 - 90) / 2, 375 - 50 + 10, 90, 30);

  // Every field and button exists by now, and ConnectHandlers writes into their events.
  ConnectHandlers();
}

void TEditOptionForm::ConnectHandlers() {
  // Turns a member handler into an event callback bound to this form.
  auto on = [this](void (TEditOptionForm::*handler)(vcl::TComponent*)) {
    return [this, handler](vcl::TComponent* Sender) { (this->*handler)(Sender); };
  };
  AnzahlEd->OnChange = on(&TEditOptionForm::AnzahlEdChange);
  StrikeEd->OnChange = on(&TEditOptionForm::StrikeEdChange);
  KursEd->OnChange = on(&TEditOptionForm::KursEdChange);
  OptionPriceEd->OnChange = on(&TEditOptionForm::OptionPriceEdChange);
  VolEd->OnChange = on(&TEditOptionForm::VolEdChange);
  KaufDatumEd->OnChange = on(&TEditOptionForm::KaufDatumEdChange);
  VerfallsDatumEd->OnChange = on(&TEditOptionForm::VerfallsDatumEdChange);
  CallCheck->OnClick = on(&TEditOptionForm::CallCheckClick);
  PutCheck->OnClick = on(&TEditOptionForm::PutCheckClick);
  LongCheck->OnClick = on(&TEditOptionForm::LongCheckClick);
  ShortCheck->OnClick = on(&TEditOptionForm::ShortCheckClick);
  BitBtn1->OnClick = on(&TEditOptionForm::BitBtn1Click);
}

TEditOptionForm::~TEditOptionForm() {
  if (EditOptionForm == this) EditOptionForm = nullptr;
}

workbench::OptionInputs TEditOptionForm::Inputs() const {
  // Raised inside Recompute, where it is dropped and the fields stay as they were.
  if (!ratePercent_) throw vcl::Exception("The option dialog has no risk-free rate to price with");
  workbench::OptionInputs in;
  in.iscall = CallCheck->Checked();
  in.isshort = ShortCheck->Checked();
  in.underlying = KursEd->Value();
  // Asked afresh at each computation, so a rate changed elsewhere applies to the next one.
  in.ratePercent = ratePercent_();
  in.strike = StrikeEd->Value();
  in.purchasedate = KaufDatumEd->DateTime();
  in.expirydate = VerfallsDatumEd->DateTime();
  in.price = OptionPriceEd->Value();
  in.volatility = VolEd->Value();
  return in;
}

void TEditOptionForm::SetRateSource(std::function<double()> ratePercent) { ratePercent_ = std::move(ratePercent); }

// inch is set before the write so the change event that the write raises returns at once; without
// it, a price write would start a volatility search, and that volatility write a price
// computation.
void TEditOptionForm::Recompute(const std::function<void()>& write) {
  inch = true;
  try {
    write();
  } catch (...) {
    // The fields keep what was written before; the user goes on typing.
  }
  // Reached on every path, since the catch takes every error, so the guard is not left set.
  inch = false;
}

// Computes the price from the current volatility and the other inputs and writes it into the price
// field.
void TEditOptionForm::berechnepreis() {
  Recompute([this] { OptionPriceEd->SetValue(workbench::OptionPriceOf(Inputs())); });
}

// Computes the implied volatility from the price and the other inputs and writes it into the
// volatility field.
void TEditOptionForm::berechnevola() {
  Recompute([this] { VolEd->SetValue(workbench::GridVolatilityOf(Inputs())); });
}

// Count, strike, underlying price, price, both dates and the option type all lead to a new
// volatility; only the volatility field leads to a new price.
void TEditOptionForm::AnzahlEdChange(vcl::TComponent* /*Sender*/) {
  if (!inch) berechnevola();
}
void TEditOptionForm::StrikeEdChange(vcl::TComponent* /*Sender*/) {
  if (!inch) berechnevola();
}
void TEditOptionForm::KursEdChange(vcl::TComponent* /*Sender*/) {
  if (!inch) berechnevola();
}
void TEditOptionForm::OptionPriceEdChange(vcl::TComponent* /*Sender*/) {
  if (!inch) berechnevola();
}
void TEditOptionForm::KaufDatumEdChange(vcl::TComponent* /*Sender*/) {
  if (!inch) berechnevola();
}
void TEditOptionForm::VerfallsDatumEdChange(vcl::TComponent* /*Sender*/) {
  if (!inch) berechnevola();
}
void TEditOptionForm::CallCheckClick(vcl::TComponent* /*Sender*/) {
  if (!inch) berechnevola();
}
void TEditOptionForm::PutCheckClick(vcl::TComponent* /*Sender*/) {
  if (!inch) berechnevola();
}

void TEditOptionForm::VolEdChange(vcl::TComponent* /*Sender*/) {
  if (!inch) berechnepreis();
}

// The sign flips are written with the guard clear: the price's own change event
// runs a search first, then this one; both find the same volatility.
void TEditOptionForm::LongCheckClick(vcl::TComponent* /*Sender*/) {
  // A negative price becomes positive, e.g. -2.5 becomes 2.5; zero and positive prices stay. The
  // volatility is then searched again.
  if (inch) return;
  const double price = OptionPriceEd->Value();
  if (price < 0) OptionPriceEd->SetValue(-price);
  berechnevola();
}

void TEditOptionForm::ShortCheckClick(vcl::TComponent* /*Sender*/) {
  // Mirror of the long case: 2.5 becomes -2.5, and zero stays 0.
  if (inch) return;
  const double price = OptionPriceEd->Value();
  if (price > 0) OptionPriceEd->SetValue(-price);
  berechnevola();
}

void TEditOptionForm::BitBtn1Click(vcl::TComponent* /*Sender*/) {
  // 0 means the sign fits the action; any other value is the message to show, and the dialog then
  // stays open.
  const int message = workbench::PriceSignMessage(ShortCheck->Checked(), OptionPriceEd->Value());
  if (message != 0) {
    platform::MessageBox(translation::GetMessageText(message), QString(), platform::MB_OK | platform::MB_ICONERROR);
    return;
  }
  // Ends the modal dialog with mrOk.
  SetModalResult(vcl::mrOk);
}
