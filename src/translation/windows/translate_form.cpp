/*
 * Builds the editor window in code. The top strip holds the back button and two hidden command
 * buttons; the second strip holds the search box and the search, delete and fixed-column controls.
 * Below them come the grid filling the rest, a status bar, two hidden memos and a stopped timer.
 * Every control exists and is set up before ConnectHandlers attaches the event handlers, each of
 * which forwards to the method of the same role.
 */
#include "translation/windows/translate_form.h"

#include <QStyle>

#include "vcl/make_component.h"
#include "vcl/window_building.h"

// Global pointer to the editor; the destructor clears it only when it points to this window.
TTranslateForm* TranslateForm = nullptr;

using vcl::Make;

TTranslateForm::TTranslateForm(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
  SetName(QStringLiteral("TranslateForm"));
  SetCaption(QStringLiteral("Übersetzen"));
  SetFont(vcl::WindowFont());
  SetPosition(vcl::TPosition::poScreenCenter);
  SetShowHint(true);
  SetClientSize(705, 453);

  Panel1 = Make<vcl::TPanel>(this, this, "Panel1");
  Panel1->SetAlign(vcl::TAlign::alTop);
  Panel1->SetHeight(35);
  Panel1->SetBevelOuter(vcl::TBevelCut::bvNone);
  Panel1->SetCaption(QString());
  BackBtn = Make<TBitBtnXP>(this, Panel1, "BackBtn");
  BackBtn->SetCaption(QStringLiteral("Zurück..."));
  // A click first sets mrOk as the form's modal result, then BackBtnClick closes the window.
  BackBtn->SetModalResult(vcl::mrOk);
  // With a glyph count of 2, GlyphIcon uses the left half of the pair for the normal look and the
  // right half for the disabled look.
  BackBtn->SetGlyph(vcl::StockGlyphPair(QStyle::SP_ArrowBack), 2);
  BackBtn->SetBounds(6, 4, 110, 27);
  Button1 = Make<vcl::TButton>(this, Panel1, "Button1");
  Button1->SetCaption(QStringLiteral("Zeichenketten extrahieren..."));
  Button1->SetBounds(124, 4, 170, 27);
  // Hidden, like Button2; their handlers run the export and the import.
  Button1->SetVisible(false);
  Button2 = Make<vcl::TButton>(this, Panel1, "Button2");
  Button2->SetCaption(QStringLiteral("Button2"));
  Button2->SetBounds(300, 4, 80, 27);
  Button2->SetVisible(false);

  Panel2 = Make<vcl::TPanel>(this, this, "Panel2");
  Panel2->SetAlign(vcl::TAlign::alTop);
  Panel2->SetHeight(40);
  Panel2->SetBevelOuter(vcl::TBevelCut::bvNone);
  Panel2->SetCaption(QString());
  FilterEdit = Make<vcl::TEdit>(this, Panel2, "FilterEdit");
  FilterEdit->SetBounds(6, 8, 200, 24);
  FilterBtn = Make<TBitBtnXP>(this, Panel2, "FilterBtn");
  FilterBtn->SetCaption(QStringLiteral("Suchen..."));
  FilterBtn->SetGlyph(vcl::StockGlyphPair(QStyle::SP_FileDialogContentsView), 2);
  FilterBtn->SetBounds(212, 6, 100, 27);
  DeleteRowBtn = Make<vcl::TBitBtn>(this, Panel2, "DeleteRowBtn");
  DeleteRowBtn->SetCaption(QStringLiteral("Zeile löschen"));
  DeleteRowBtn->SetGlyph(vcl::StockGlyphPair(QStyle::SP_TrashIcon), 2);
  DeleteRowBtn->SetCancel(true);
  DeleteRowBtn->SetBounds(318, 6, 120, 27);
  FixedColCheck = Make<vcl::TCheckBox>(this, Panel2, "FixedColCheck");
  FixedColCheck->SetCaption(QStringLiteral("Erste Spalte ist fixiert"));
  FixedColCheck->SetBounds(452, 11, 200, 18);

  StringGrid1 = Make<vcl::TStringGrid>(this, this, "StringGrid1");
  StringGrid1->SetAlign(vcl::TAlign::alClient);
  // There are 30 columns, one per dictionary text. The two rows leave a single body row under the
  // headings until FillStringGrid sets the real count.
  StringGrid1->SetColCount(30);
  StringGrid1->SetRowCount(2);
  // No column is fixed at first; FixedColCheck switches the first column between fixed and not
  // fixed.
  StringGrid1->SetFixedCols(0);
  StringGrid1->SetDefaultColWidth(250);

  StatusBar1 = Make<vcl::TStatusBar>(this, this, "StatusBar1");
  StatusBar1->SetAlign(vcl::TAlign::alBottom);
  StatusBar1->SetHeight(19);

  // Each memo starts out holding its own name as its only line and stays hidden. Button2Click
  // loads the import files into them.
  auto memo = [this](const char* name, int left) {
    auto* m = Make<vcl::TMemo>(this, this, name);
    m->SetWordWrap(false);
    m->Lines().Clear();
    m->Lines().Add(QString::fromLatin1(name));
    m->SetBounds(left, 120, 185, 89);
    m->SetVisible(false);
    return m;
  };
  Memo1 = memo("Memo1", 240);
  Memo2 = memo("Memo2", 440);

  Timer1 = vcl::MakeOwned<vcl::TTimer>(this, "Timer1");
  Timer1->SetEnabled(false);
  // The timer stays off until the first edit. The 1000 ms interval is the one-second save delay,
  // which RestartSaveDelay starts over on each edit.
  Timer1->SetInterval(1000);

  ConnectHandlers();
}

void TTranslateForm::ConnectHandlers() {
  using vcl::TComponent;
  OnCloseQuery = [this](TComponent* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
  OnClose = [this](TComponent* Sender, vcl::TCloseAction& Action) { FormClose(Sender, Action); };
  BackBtn->OnClick = [this](TComponent* Sender) { BackBtnClick(Sender); };
  Button1->OnClick = [this](TComponent* Sender) { Button1Click(Sender); };
  Button2->OnClick = [this](TComponent* Sender) { Button2Click(Sender); };
  FilterBtn->OnClick = [this](TComponent* Sender) { FilterBtnClick(Sender); };
  DeleteRowBtn->OnClick = [this](TComponent* Sender) { DeleteRowBtnClick(Sender); };
  FixedColCheck->OnClick = [this](TComponent* Sender) { FixedColCheckClick(Sender); };
  // Key is passed on by reference, so the handler could change the key the grid sees.
  StringGrid1->OnKeyDown = [this](TComponent* Sender, std::uint16_t& Key, Qt::KeyboardModifiers Shift) {
    StringGrid1KeyDown(Sender, Key, Shift);
  };
  StringGrid1->OnSetEditText = [this](TComponent* Sender, int ACol, int ARow, const QString& Value) {
    StringGrid1SetEditText(Sender, ACol, ARow, Value);
  };
  Timer1->OnTimer = [this](TComponent* Sender) { Timer1Timer(Sender); };
}

TTranslateForm::~TTranslateForm() {
  if (TranslateForm == this) TranslateForm = nullptr;
}
