#pragma once
// The option dialog: one option position, entered or changed by the user. While
// the user types it keeps price and implied volatility consistent: an edit of the
// volatility recomputes the price, an edit of any other input the volatility; Long
// and Short give the price the sign of the action. The risk-free rate comes from
// outside, asked for at every computation; a position goes in and comes out through
// LoadPosition and StorePosition (edit_option_form_position.cpp). There is no cancel
// button: Esc does nothing and the close box cancels.
#include <functional>

#include "vcl/buttons.h"
#include "vcl/checks.h"
#include "vcl/containers.h"
#include "vcl/datetimepicker.h"
#include "vcl/form.h"
#include "vcl/spinedit.h"
#include "vcl/textcontrols.h"
#include "workbench/option_math.h"
#include "workbench/option_position.h"

class TEditOptionForm : public vcl::TForm {
 public:
  explicit TEditOptionForm(vcl::TComponent* AOwner);
  ~TEditOptionForm() override;

  vcl::TGroupBox* GroupBox1;  // "Aktion"
  vcl::TRadioButton* LongCheck;
  vcl::TRadioButton* ShortCheck;
  vcl::TGroupBox* GroupBox2;  // "Optionstyp"
  vcl::TRadioButton* CallCheck;
  vcl::TRadioButton* PutCheck;
  vcl::TCheckBox* DeAktivCheck;
  vcl::TLabel* Label1;  // "Stückzahl:"
  vcl::TRxSpinEdit* AnzahlEd;
  vcl::TLabel* Label2;  // "Strike/Ausübungspreis:"
  vcl::TRxSpinEdit* StrikeEd;
  vcl::TLabel* Label3;  // "Kurs des Basiswertes beim Kauf:"
  vcl::TRxSpinEdit* KursEd;
  vcl::TLabel* Label4;  // "Preis der Option:"
  vcl::TRxSpinEdit* OptionPriceEd;
  vcl::TLabel* Label5;  // "(Bei Verkauf negativ)"
  vcl::TLabel* Label6;  // "Implizite Volatilität:"
  vcl::TRxSpinEdit* VolEd;
  vcl::TLabel* Label7;  // "%"
  vcl::TLabel* Label8;  // "Kaufdatum:"
  vcl::TDateTimePicker* KaufDatumEd;
  vcl::TLabel* Label9;  // "Verfallsdatum:"
  vcl::TDateTimePicker* VerfallsDatumEd;
  vcl::TBevel* Bevel1;
  vcl::TBitBtn* BitBtn1;  // "OK"

  // Set while a computation runs (and while a position is loaded into the fields):
  // every handler but BitBtn1Click then returns at once, so the computations' own
  // writes start nothing.
  bool inch = false;

  // OptionPriceEd from the volatility; VolEd from the price. Each reads the fields
  // and asks for the rate afresh; an error inside is dropped.
  void berechnepreis();
  void berechnevola();

  // Where the risk-free rate (in percent) comes from, set once by whoever creates the
  // windows. Called at every computation; without one, or when it raises an error,
  // the computation is dropped like any that fails.
  void SetRateSource(std::function<double()> ratePercent);

  // The fields from `p`, with the guard set: the dialog then shows exactly the
  // stored values (rounded to the fields' decimals).
  void LoadPosition(const OptionPosition& p);
  // The fields into `p`, every field of the record.
  void StorePosition(OptionPosition& p) const;
  // For a new position: bought on `now` and expiring 45 days later at the same time
  // of day, the price from the volatility the dialog kept; the rest stays.
  void PrepareNewPosition(platform::TDateTime now);

  void AnzahlEdChange(vcl::TComponent* Sender);
  void StrikeEdChange(vcl::TComponent* Sender);
  void KursEdChange(vcl::TComponent* Sender);
  void OptionPriceEdChange(vcl::TComponent* Sender);
  void VolEdChange(vcl::TComponent* Sender);
  void KaufDatumEdChange(vcl::TComponent* Sender);
  void VerfallsDatumEdChange(vcl::TComponent* Sender);
  void CallCheckClick(vcl::TComponent* Sender);
  void PutCheckClick(vcl::TComponent* Sender);
  void LongCheckClick(vcl::TComponent* Sender);
  void ShortCheckClick(vcl::TComponent* Sender);
  // OK: refuses a price whose sign contradicts the action (messages 8 and 9), else
  // ends the dialog with mrOk, the only way it does.
  void BitBtn1Click(vcl::TComponent* Sender);

 private:
  void ConnectHandlers();
  workbench::OptionInputs Inputs() const;
  // Runs `write` with inch set, drops an error it raises, and clears inch.
  void Recompute(const std::function<void()>& write);

  std::function<double()> ratePercent_;
};

extern TEditOptionForm* EditOptionForm;
