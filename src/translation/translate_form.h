#pragma once
// The translation editor: the dictionary as a table, one row per entry and one
// column per language. Its commands come with their handlers; until then the
// window holds its controls, so window translation meets every text.
#include "common/bitbtnxp.h"
#include "vcl/buttons.h"
#include "vcl/checks.h"
#include "vcl/containers.h"
#include "vcl/form.h"
#include "vcl/stringgrid.h"
#include "vcl/textcontrols.h"
#include "vcl/timer.h"

class TTranslateForm : public vcl::TForm {
 public:
  explicit TTranslateForm(vcl::TComponent* AOwner);
  ~TTranslateForm() override;

  vcl::TPanel* Panel1;
  TBitBtnXP* BackBtn;
  vcl::TButton* Button1;  // hidden export of untranslated texts
  vcl::TButton* Button2;  // hidden import of a translator's file
  vcl::TPanel* Panel2;
  vcl::TEdit* FilterEdit;
  TBitBtnXP* FilterBtn;
  vcl::TBitBtn* DeleteRowBtn;
  vcl::TCheckBox* FixedColCheck;
  vcl::TStringGrid* StringGrid1;
  vcl::TStatusBar* StatusBar1;
  vcl::TMemo* Memo1;  // work lists of the hidden import
  vcl::TMemo* Memo2;
  vcl::TTimer* Timer1;  // the save delay
};

extern TTranslateForm* TranslateForm;
