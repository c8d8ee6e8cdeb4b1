/*
 * Builds the main window in code. A page control holds a working page and a settings page: the
 * working page has the buttons, the position list, the date and number fields and the chart's
 * paint box, and the settings page has the rate and the fees. The constructor creates these parts,
 * then the menu, file dialogs and form storage, then connects the commands and the chart, and
 * wires OnCreate and OnShow last. Menu handlers open the about box or the translation dialog, or
 * hand language switching to translation.
 */
#include "workbench/windows/main_form.h"

#include <QCoreApplication>
#include <QStyle>

#include "translation/dictionary.h"
#include "translation/language_command.h"
#include "translation/windows/translate_form.h"
#include "vcl/application.h"
#include "vcl/graphics.h"
#include "vcl/make_component.h"
#include "vcl/paintbox.h"
#include "vcl/window_building.h"
#include "workbench/windows/about_box.h"

// Cleared by the destructor when it names this window.
TMainForm* MainForm = nullptr;

using vcl::Make;
using vcl::MakeOwned;

namespace {

// The field panel: two rows of fields, each under its label, the totals line
// below them; the dates at the left, then three columns of numbers.
constexpr int kLabelTop[2] = {4, 50};
// Each field sits 15 pixels under its label: 4 to 19, and 50 to 65.
constexpr int kFieldTop[2] = {19, 65};
constexpr int kFieldHeight = 27;
struct FieldColumn {
  int left, width;
};
// The number columns start at 222, right of the date pickers and speed buttons, which end at 217;
// each column starts 8 pixels after the previous one ends, e.g. 222 + 160 + 8 = 390.
constexpr FieldColumn kColumns[3] = {{222, 160}, {390, 114}, {512, 120}};

}  // namespace

TMainForm::TMainForm(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
  // All arguments except the first, which is the program itself.
  commandline = QCoreApplication::arguments().mid(1);
  SetName(QStringLiteral("MainForm"));
  SetCaption(QStringLiteral("Velmora Kestrune 1.0"));
  SetFont(vcl::WindowFont());
  SetPosition(vcl::TPosition::poScreenCenter);

  PageControl1 = Make<vcl::TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(vcl::TAlign::alClient);
  // The tab sheets are owned by the form and joined to the page control afterwards.
  TabSheet1 = MakeOwned<vcl::TTabSheet>(this, "TabSheet1");
  TabSheet1->SetPageControl(PageControl1);
  TabSheet1->SetCaption(QStringLiteral("Roduzura"));
  TabSheet2 = MakeOwned<vcl::TTabSheet>(this, "TabSheet2");
  TabSheet2->SetPageControl(PageControl1);
  TabSheet2->SetCaption(QStringLiteral("Einstellungen"));
  // The working page is the one shown first.
  PageControl1->SetActivePage(TabSheet1);

  // Button panel, list and field panel are top-aligned on the working page and created in this
  // order; the paint box created after them fills the rest.
  CreateButtonPanel();

  ListView1 = Make<vcl::TListView>(this, TabSheet1, "ListView1");
  ListView1->SetAlign(vcl::TAlign::alTop);
  ListView1->SetHeight(129);
  std::vector<vcl::TListView::Column> columns;
  for (const workbench::PositionColumn& column : workbench::PositionColumns()) {
    columns.push_back({QString::fromUtf8(column.heading), column.width});
  }
  ListView1->AddColumns(columns);

  CreateFieldPanel();

  PaintBox1 = Make<vcl::TPaintBox>(this, TabSheet1, "PaintBox1");
  PaintBox1->SetAlign(vcl::TAlign::alClient);

  // These calls only build menus, dialogs and storage; the Connect calls come after every control
  // they wire exists.
  CreateSettingsPage();
  CreateMenu();
  CreateDialogs();
  CreateFormStorage();
  ConnectDocumentCommands();
  ConnectChart();
  ConnectPositionCommands();
  // The client size, 647 by 546, is set after every part is made.
  SetClientSize(647, 546);

  OnCreate = [this](vcl::TComponent* Sender) { FormCreate(Sender); };
  // An error inside FormShow (a dictionary that cannot be written) is shown and
  // ends FormShow there; the window still appears and the program goes on.
  OnShow = [this](vcl::TComponent* Sender) { vcl::SafeCall([this, Sender] { FormShow(Sender); }); };
}

TMainForm::~TMainForm() {
  // Translation is told to use no settings before this window's own objects are deleted.
  translation::UseSettings(nullptr);
  // roduzura and bit are held by raw pointer and deleted here by hand.
  delete roduzura;
  delete bit;
  if (MainForm == this) MainForm = nullptr;
}

void TMainForm::CreateButtonPanel() {
  Panel1 = Make<vcl::TPanel>(this, TabSheet1, "Panel1");
  Panel1->SetAlign(vcl::TAlign::alTop);
  Panel1->SetHeight(73);
  Panel1->SetCaption(QString());

  // Four columns, the third wider for "Projekt speichern unter...".
  struct ButtonColumn {
    int left, width;
  };
  // Each left is the previous left + width + 3: 4 + 150 + 3 = 157, 157 + 145 + 3 = 305, 305 + 190
  // + 3 = 498; the last ends at 635.
  static constexpr ButtonColumn kButtonColumns[4] = {{4, 150}, {157, 145}, {305, 190}, {498, 137}};
  auto button = [this](const char* name, const char* caption, int column, int row) {
    auto* b = Make<vcl::TBitBtn>(this, Panel1, name);
    b->SetCaption(QString::fromUtf8(caption));
    // Rows start at 5 and 39, each 30 high, inside the 73-high panel; column 2 in row 1 is at 305,
    // 39.
    b->SetBounds(kButtonColumns[column].left, 5 + row * 34, kButtonColumns[column].width, 30);
    return b;
  };
  OpenBtn = button("OpenBtn", "Projekt öffnen...", 0, 0);
  OpenBtn->SetGlyph(vcl::StockGlyph(QStyle::SP_DialogOpenButton));
  SaveProjectBtn = button("SaveProjectBtn", "Projekt speichern", 1, 0);
  SaveProjectBtn->SetGlyph(vcl::StockGlyph(QStyle::SP_DialogSaveButton));
  SaveAsBtn = button("SaveAsBtn", "Projekt speichern unter...", 2, 0);
  SaveAsBtn->SetGlyph(vcl::StockGlyph(QStyle::SP_DriveFDIcon));
  NewProjektBtn = button("NewProjektBtn", "Neues Projekt", 3, 0);
  NewProjektBtn->SetGlyph(vcl::StockGlyph(QStyle::SP_FileIcon));
  AddOptionBtn = button("AddOptionBtn", "Option hinzufügen...", 0, 1);
  AddOptionBtn->SetKind(vcl::TBitBtnKind::bkAll);
  EditBtn = button("EditBtn", "Bearbeiten", 1, 1);
  EditBtn->SetKind(vcl::TBitBtnKind::bkRetry);
  DuplizierenBtn = button("DuplizierenBtn", "Duplizieren", 2, 1);
  DuplizierenBtn->SetKind(vcl::TBitBtnKind::bkRetry);
  DelBtn = button("DelBtn", "Löschen", 3, 1);
  // The cancel kind makes it the window's cancel button: Esc presses it.
  DelBtn->SetKind(vcl::TBitBtnKind::bkCancel);
}

void TMainForm::CreateFieldPanel() {
  Panel2 = Make<vcl::TPanel>(this, TabSheet1, "Panel2");
  Panel2->SetAlign(vcl::TAlign::alTop);
  Panel2->SetHeight(127);
  Panel2->SetCaption(QString());

  auto picker = [this](const char* name, int top) {
    // The date pickers sit at the left, 112 wide, ending at 118.
    auto* d = vcl::MakeDatePicker(this, Panel2, name, QRect(6, top, 112, kFieldHeight));
    d->SetFont(vcl::BoldFont(8));
    return d;
  };
  auto speed = [this](const char* name, const char* hint, QStyle::StandardPixmap picture, int index) {
    auto* b = Make<vcl::TSpeedButton>(this, Panel2, name);
    b->SetGlyph(vcl::StockGlyph(picture));
    b->SetHint(QString::fromUtf8(hint));
    b->SetShowHint(true);
    // Four 24-wide buttons in the first field row, starting at 121, 145, 169 and 193; the last
    // ends at 217.
    b->SetBounds(121 + index * 24, kFieldTop[0] + 1, 24, 25);
    return b;
  };

  Label1 = vcl::MakeLabel(this, Panel2, "Label1", "Datum der Anzeige:", QRect(6, kLabelTop[0], 200, 14));
  DatumAnzeigeEd = picker("DatumAnzeigeEd", kFieldTop[0]);
  FirstBtn = speed("FirstBtn", "Auf Kaufdatum setzen", QStyle::SP_MediaSkipBackward, 0);
  PreviousBtn = speed("PreviousBtn", "Vorherigen Tag", QStyle::SP_MediaSeekBackward, 1);
  NextBtn = speed("NextBtn", "Nächsten Tag", QStyle::SP_MediaSeekForward, 2);
  LastBtn = speed("LastBtn", "Auf Verfallsdatum setzen", QStyle::SP_MediaSkipForward, 3);

  EnddateCheck = Make<vcl::TCheckBox>(this, Panel2, "EnddateCheck");
  EnddateCheck->SetCaption(QStringLiteral("Setze Enddatum:"));
  EnddateCheck->SetHint(QStringLiteral("Das Enddatum z.B. für einen Kalender Spread"));
  EnddateCheck->SetShowHint(true);
  // Two pixels above the second label row, taking that row's label place for the end-date picker.
  EnddateCheck->SetBounds(6, kLabelTop[1] - 2, 200, 17);
  Enddate = picker("Enddate", kFieldTop[1]);

  // Three columns of two numbers, each under its label. Bounds of 0: none.
  // clang-format off
  const vcl::SpinFieldRow numbers[] = {
      // label, its name and text; field and name; decimals, min, max, step, initial value, read-only
      {Label2, "Label2", "Kurs des Basiswertes:", KursEd, "KursEd", {4, 0.0001, 99999999999.0, 0.1, 90}},
      {Label5, "Label5", "Breiteren Bereich anzeigen:", AnzeigeEd, "AnzeigeEd", {2, 0, 10000, 5, 0}},
      {Label4, "Label4", "Multiplikator:", MultiEd, "MultiEd", {0, 0, 0, 10, 100}},
      {Label3, "Label3", "Volatilität +/-:", VolAddEd, "VolAddEd", {4, 0, 0, 0.1, 0}},
      {Label6, "Label6", "Gewinn und Verlust:", gewinnEd, "gewinnEd", {4, 0, 0, 1, 0, true}},
      {Label7, "Label7", "Gesamt Delta:", DeltaEd, "DeltaEd", {2, 0, 0, 1, 0, true}},
  };
  // clang-format on
  const QFont fieldFont = vcl::BoldFont(12);
  // The numbers fill each column top to bottom: i / 2 picks the column and i % 2 the row. Entry 3,
  // the volatility add, lands in the column at 390 under the multiplier, with its label at 50 and
  // its field at 65.
  for (std::size_t i = 0; i < std::size(numbers); ++i) {
    const FieldColumn& column = kColumns[i / 2];
    const std::size_t row = i % 2;
    vcl::MakeFieldRow(this, Panel2, numbers[i],
                      {QRect(column.left, kLabelTop[row], column.width, 14),
                       QRect(column.left, kFieldTop[row], column.width, kFieldHeight)},
                      &fieldFont);
  }

  InfoLabel = Make<vcl::TLabel>(this, Panel2, "InfoLabel");
  InfoLabel->SetFont(vcl::BoldFont(8));
  InfoLabel->SetCaption(QString());
  // Room for two lines below the fields: a totals line wider than the panel, as the
  // German one is at the window's first size, goes on in a second line.
  InfoLabel->SetBounds(6, 94, 626, 32);
  InfoLabel->SetWordWrap(true);
}

void TMainForm::CreateSettingsPage() {
  // One row each: the label at the left, the field to its right. Bounds of 0: none.
  const vcl::SpinFieldRow numbers[] = {
      // label, its name and text; field and name; decimals, min, max, step, initial value
      {Label8, "Label8", "Risikoloser Zinssatz:", ZinsEd, "ZinsEd", {2, 0, 100, 1, 1}},
      {Label9, "Label9", "Ordergebühren pro Option und Trade:", OrderGebEd, "OrderGebEd", {2, 0, 0, 1, 2}},
  };
  // Rows are 32 apart starting at 16; each label sits 4 below its field's top.
  int top = 16;
  for (const vcl::SpinFieldRow& number : numbers) {
    vcl::MakeFieldRow(this, TabSheet2, number, {QRect(16, top + 4, 230, 14), QRect(250, top, 110, 22)});
    top += 32;
  }
}

void TMainForm::CreateMenu() {
  MainMenu1 = MakeOwned<vcl::TMainMenu>(this, "MainMenu1");
  // With a null parent the item goes onto the menu bar itself; otherwise it goes under parent.
  auto item = [this](vcl::TMenuItem* parent, const char* name, const char* caption) {
    auto* i = MakeOwned<vcl::TMenuItem>(this, name);
    i->SetCaption(QString::fromUtf8(caption));
    if (parent != nullptr) {
      parent->Add(i);
    } else {
      MainMenu1->Add(i);
    }
    return i;
  };
  Datei1 = item(nullptr, "Datei1", "Datei");
  Neu1 = item(Datei1, "Neu1", "Neu");
  ffnen1 = item(Datei1, "ffnen1", "Öffnen...");
  Speichern1 = item(Datei1, "Speichern1", "Speichern");
  Speichernunter1 = item(Datei1, "Speichernunter1", "Speichern unter...");
  // A caption of a single dash makes a separator line.
  N1 = item(Datei1, "N1", "-");
  ChartalsBildspeichernunter1 = item(Datei1, "ChartalsBildspeichernunter1", "Chart als Bild speichern unter...");
  N2 = item(Datei1, "N2", "-");
  Beenden1 = item(Datei1, "Beenden1", "Beenden");
  Sprache1 = item(nullptr, "Sprache1", "Sprache");
  Deutsch1 = item(Sprache1, "Deutsch1", "Deutsch");
  English1 = item(Sprache1, "English1", "English");
  N3 = item(Sprache1, "N3", "-");
  bersetzen1 = item(Sprache1, "bersetzen1", "Übersetzen...");
  ber1 = item(nullptr, "ber1", "Über");

  // Both language items are radio items, so checking one clears the other; German starts checked.
  Deutsch1->SetRadioItem(true);
  English1->SetRadioItem(true);
  Deutsch1->SetChecked(true);
  // Callbacks that each check one language item, kept for code outside the menu.
  checkDeutsch1 = [this] { Deutsch1->SetChecked(true); };
  checkEnglish1 = [this] { English1->SetChecked(true); };

  Beenden1->OnClick = [this](vcl::TComponent* Sender) { Beenden1Click(Sender); };
  ber1->OnClick = [this](vcl::TComponent* Sender) { ber1Click(Sender); };
  Deutsch1->OnClick = [this](vcl::TComponent* Sender) { Deutsch1Click(Sender); };
  English1->OnClick = [this](vcl::TComponent* Sender) { English1Click(Sender); };
  bersetzen1->OnClick = [this](vcl::TComponent* Sender) { bersetzen1Click(Sender); };
  // The menu is attached once all its items are in place.
  SetMenu(MainMenu1);
}

void TMainForm::CreateDialogs() {
  // The filter is the description, a bar, then the pattern; the open and save dialogs share it,
  // and both add opr when no extension is typed.
  const QString projects = QStringLiteral("Options-Projekt (*.opr)|*.opr");
  OpenDialog1 = MakeOwned<vcl::TOpenDialog>(this, "OpenDialog1");
  OpenDialog1->DefaultExt = QStringLiteral("opr");
  OpenDialog1->Filter = projects;
  SaveDialog1 = MakeOwned<vcl::TSaveDialog>(this, "SaveDialog1");
  SaveDialog1->DefaultExt = QStringLiteral("opr");
  SaveDialog1->Filter = projects;
  // Saving a project over an existing file asks first.
  SaveDialog1->OverwritePrompt = true;
  // The chart picture is replaced without a question.
  SaveDialog2 = MakeOwned<vcl::TSaveDialog>(this, "SaveDialog2");
  SaveDialog2->DefaultExt = QStringLiteral("jpg");
  SaveDialog2->Filter = QStringLiteral("JPEG Dateien (*.jpg)|*.jpg");
}

void TMainForm::Beenden1Click(vcl::TComponent* /*Sender*/) { Close(); }

// AboutBox is created by CreateWindows after this window, before any menu click can happen.
void TMainForm::ber1Click(vcl::TComponent* /*Sender*/) { AboutBox->ShowModal(); }

// Language switching is left to translation, which is given this window.
void TMainForm::Deutsch1Click(vcl::TComponent* /*Sender*/) { translation::Deutsch1Click(*this); }

void TMainForm::English1Click(vcl::TComponent* /*Sender*/) { translation::English1Click(*this); }

void TMainForm::bersetzen1Click(vcl::TComponent* /*Sender*/) {
  // The grid is filled anew each time before the dialog opens.
  TranslateForm->FillStringGrid();
  TranslateForm->ShowModal();  // its result is not used
  // Every time: window texts take edited translations only at the next start.
  translation::ShowRestartNotice();
}
