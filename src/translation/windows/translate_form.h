#pragma once
// The translation editor: the dictionary as a table, one row per entry and one
// column per language, edited in place and saved one second after the last edit.
//   translate_form.cpp           the controls and their wiring
//   translate_form_commands.cpp  the handlers, over the widget-free dictionary_edit.h,
//                                grid_search.h and untranslated_texts.h
// Every change of a cell's text restarts Timer1; its tick, and a close while it runs,
// save the dictionary (SaveDictionary keeps its own rules). Deleting a row refills the
// grid even when the question, the deletion or the save failed, so no grid row stands
// for another entry than it shows; the error is shown after.
#include <cstdint>

#include "translation/editor_grid.h"
#include "vcl/bitbtnxp.h"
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
  vcl::TTimer* Timer1;  // the save delay: on while a save is pending

  // The headings and every dictionary row, 30 texts each.
  void FillStringGrid();

  void BackBtnClick(vcl::TComponent* Sender);
  void FilterBtnClick(vcl::TComponent* Sender);
  void DeleteRowBtnClick(vcl::TComponent* Sender);
  void FixedColCheckClick(vcl::TComponent* Sender);
  void StringGrid1KeyDown(vcl::TComponent* Sender, std::uint16_t& Key, Qt::KeyboardModifiers Shift);
  void StringGrid1SetEditText(vcl::TComponent* Sender, int ACol, int ARow, const QString& Value);
  void Timer1Timer(vcl::TComponent* Sender);
  void FormCloseQuery(vcl::TComponent* Sender, bool& CanClose);
  void FormClose(vcl::TComponent* Sender, vcl::TCloseAction& Action);
  void Button1Click(vcl::TComponent* Sender);  // export of untranslated texts
  void Button2Click(vcl::TComponent* Sender);  // import into the Portuguese column

 private:
  void ConnectHandlers();
  translation::CellReader GridCells() const;
  void RestartSaveDelay();
};

extern TTranslateForm* TranslateForm;
