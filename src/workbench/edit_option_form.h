#pragma once
// The option dialog: one option position, entered or changed by the user.
#include "vcl/buttons.h"
#include "vcl/checks.h"
#include "vcl/containers.h"
#include "vcl/datetimepicker.h"
#include "vcl/form.h"
#include "vcl/spinedit.h"
#include "vcl/textcontrols.h"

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

  bool inch = false;  // set while a computation writes the fields
};

extern TEditOptionForm* EditOptionForm;
