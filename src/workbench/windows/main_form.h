#pragma once
// The main window of Roduzura: the frame of the workbench and its data model.
// Every input the other windows and the chart read lives in its fields and
// controls. The class spans several files, one per concern:
//   main_form.cpp           the controls, menu and dialogs; exit, about, the language
//                           commands and the translation editor's menu command
//   main_form_startup.cpp   creation and first showing (form storage, options, command
//                           line, translation, the project named on the command line)
//   main_form_document.cpp  the project document: new, open, save, save as, the question
//                           about unsaved changes, the changed flag and the caption
//   main_form_positions.cpp the position list and the commands on positions
//   main_form_chart.cpp     the chart, its totals, the inputs that redraw it, its export
#include <QStringList>
#include <optional>
#include <vector>

#include "settings/language_settings.h"
#include "vcl/buttons.h"
#include "vcl/checks.h"
#include "vcl/containers.h"
#include "vcl/datetimepicker.h"
#include "vcl/dialogs.h"
#include "vcl/form.h"
#include "vcl/listview.h"
#include "vcl/menus.h"
#include "vcl/paintbox.h"
#include "vcl/spinedit.h"
#include "vcl/textcontrols.h"
#include "workbench/chart_model.h"
#include "workbench/chart_totals.h"
#include "workbench/position_cells.h"
#include "workbench/project_document.h"

namespace vcl {
class TBitmap;
class TFormStorage;
}  // namespace vcl

// The language fields (`language`, `languagesetto`, `dontchlang`, `progpath`)
// come from settings::LanguageSettings and the document's (`roduzura`, `aoption`,
// `afilename`, `changed`, `maincap`) from workbench::ProjectDocument, so the plain
// code of settings, translation and document works on them without any widget.
class TMainForm : public vcl::TForm, public settings::LanguageSettings, public workbench::ProjectDocument {
 public:
  explicit TMainForm(vcl::TComponent* AOwner);
  ~TMainForm() override;

  // The arguments after the program's name. Read from the process at creation;
  // a test may replace them before the first showing.
  QStringList commandline;

  // Page "Roduzura" and page "Einstellungen".
  vcl::TPageControl* PageControl1;
  vcl::TTabSheet* TabSheet1;
  vcl::TTabSheet* TabSheet2;

  // Button panel.
  vcl::TPanel* Panel1;
  vcl::TBitBtn* OpenBtn;
  vcl::TBitBtn* SaveProjectBtn;
  vcl::TBitBtn* SaveAsBtn;
  vcl::TBitBtn* NewProjektBtn;
  vcl::TBitBtn* AddOptionBtn;
  vcl::TBitBtn* EditBtn;
  vcl::TBitBtn* DuplizierenBtn;
  vcl::TBitBtn* DelBtn;

  vcl::TListView* ListView1;

  // Field panel.
  vcl::TPanel* Panel2;
  vcl::TLabel* Label1;  // "Datum der Anzeige:"
  vcl::TDateTimePicker* DatumAnzeigeEd;
  vcl::TSpeedButton* FirstBtn;
  vcl::TSpeedButton* PreviousBtn;
  vcl::TSpeedButton* NextBtn;
  vcl::TSpeedButton* LastBtn;
  vcl::TCheckBox* EnddateCheck;
  vcl::TDateTimePicker* Enddate;
  vcl::TLabel* Label2;  // "Kurs des Basiswertes:"
  vcl::TRxSpinEdit* KursEd;
  vcl::TLabel* Label3;  // "Volatilität +/-:"
  vcl::TRxSpinEdit* VolAddEd;
  vcl::TLabel* Label4;  // "Multiplikator:"
  vcl::TRxSpinEdit* MultiEd;
  vcl::TLabel* Label5;  // "Breiteren Bereich anzeigen:"
  vcl::TRxSpinEdit* AnzeigeEd;
  vcl::TLabel* Label6;  // "Gewinn und Verlust:"
  vcl::TRxSpinEdit* gewinnEd;
  vcl::TLabel* Label7;  // "Gesamt Delta:"
  vcl::TRxSpinEdit* DeltaEd;
  vcl::TLabel* InfoLabel;

  vcl::TPaintBox* PaintBox1;

  // Page "Einstellungen".
  vcl::TLabel* Label8;  // "Risikoloser Zinssatz:"
  vcl::TRxSpinEdit* ZinsEd;
  vcl::TLabel* Label9;  // "Ordergebühren pro Option und Trade:"
  vcl::TRxSpinEdit* OrderGebEd;

  vcl::TMainMenu* MainMenu1;
  vcl::TMenuItem* Datei1;
  vcl::TMenuItem* Neu1;
  vcl::TMenuItem* ffnen1;
  vcl::TMenuItem* Speichern1;
  vcl::TMenuItem* Speichernunter1;
  vcl::TMenuItem* N1;
  vcl::TMenuItem* ChartalsBildspeichernunter1;
  vcl::TMenuItem* N2;
  vcl::TMenuItem* Beenden1;
  vcl::TMenuItem* Sprache1;
  vcl::TMenuItem* Deutsch1;
  vcl::TMenuItem* English1;
  vcl::TMenuItem* N3;
  vcl::TMenuItem* bersetzen1;
  vcl::TMenuItem* ber1;

  vcl::TOpenDialog* OpenDialog1;
  vcl::TSaveDialog* SaveDialog1;
  vcl::TSaveDialog* SaveDialog2;

  vcl::TFormStorage* FormStorage1;

  std::int32_t cursorx = 0;  // last mouse position in the chart
  std::int32_t cursory = 0;
  bool setkurs = false;         // a click in the chart sets the underlying price
  vcl::TBitmap* bit = nullptr;  // off-screen image of the chart

  void FormCreate(vcl::TComponent* Sender);
  void FormShow(vcl::TComponent* Sender);
  void Beenden1Click(vcl::TComponent* Sender);
  void ber1Click(vcl::TComponent* Sender);
  void Deutsch1Click(vcl::TComponent* Sender);
  void English1Click(vcl::TComponent* Sender);
  // The translation editor, shown modally on the dictionary as it is now, then the restart notice.
  void bersetzen1Click(vcl::TComponent* Sender);

  // The project document (main_form_document.cpp). openproject and writeproject
  // report a file they cannot open or write with a message and return false.
  bool openproject(const QString& s);
  bool writeproject(const QString& s);
  void NewAll();
  bool SaveFile();  // false when the dialog was cancelled or the write failed
  bool OpenFile();  // false when the dialog was cancelled or the file did not open
  void NewProjektBtnClick(vcl::TComponent* Sender);
  void OpenBtnClick(vcl::TComponent* Sender);
  void SaveProjectBtnClick(vcl::TComponent* Sender);
  void SaveAsBtnClick(vcl::TComponent* Sender);
  void FormCloseQuery(vcl::TComponent* Sender, bool& CanClose);
  // The changed flag and the caption that shows it.
  void SetChanged();
  void SetUnChanged();

  // The position list and the commands on positions (main_form_positions.cpp).
  // ListRoduzura rebuilds ListView1 from roduzura, one row per record, and selects
  // the row number selected before (the first row when none was). ListView1Data gives
  // the texts of a row the list shows.
  void ListRoduzura();
  void ListView1Data(vcl::TComponent* Sender, int Item, QStringList& Texts);
  void AddOptionBtnClick(vcl::TComponent* Sender);
  void EditBtnClick(vcl::TComponent* Sender);
  void ListView1DblClick(vcl::TComponent* Sender);
  void DuplizierenBtnClick(vcl::TComponent* Sender);
  void DelBtnClick(vcl::TComponent* Sender);
  // The chart (main_form_chart.cpp). PaintBox1Paint redraws it from the positions and
  // the fields, and writes gewinnEd, DeltaEd and InfoLabel; while setkurs is set (a click)
  // it first sets KursEd to the clicked column's price. KursEdCange serves KursEd,
  // MultiEd and VolAddEd: the project is changed, then the chart redrawn.
  void PaintBox1Paint(vcl::TComponent* Sender);
  void PaintBox1MouseDown(vcl::TComponent* Sender, vcl::TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void PaintBox1MouseMove(vcl::TComponent* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  void KursEdCange(vcl::TComponent* Sender);
  void AnzeigeEdChange(vcl::TComponent* Sender);
  void DatumAnzeigeEdChange(vcl::TComponent* Sender);  // DatumAnzeigeEd and Enddate
  void FirstBtnClick(vcl::TComponent* Sender);
  void PreviousBtnClick(vcl::TComponent* Sender);
  void NextBtnClick(vcl::TComponent* Sender);
  void LastBtnClick(vcl::TComponent* Sender);
  void ChartalsBildspeichernunter1Click(vcl::TComponent* Sender);

 private:
  void CreateButtonPanel();
  void CreateFieldPanel();
  void CreateSettingsPage();
  void CreateMenu();
  void CreateDialogs();
  void CreateFormStorage();
  void ConnectDocumentCommands();
  void ConnectChart();
  std::span<const OptionPosition> ChartPositions() const;
  workbench::ChartInputs ReadChartInputs() const;
  // The chart's repaint; after a failed allocation the chart is blank, its totals empty
  // and its storage given back, and the out-of-memory box shown (once until a repaint
  // succeeds again).
  void DrawChartAndTotals();
  void ChartOutOfMemory();
  // From HoldRepaints on, a repaint is noted instead of drawn (the fields of an opened
  // project); RepaintHeld ends that and draws the chart once for them all and itself.
  void HoldRepaints();
  void RepaintHeld();
  void ConnectPositionCommands();
  // The selected row's index; message 26 and nothing when no row is selected.
  std::optional<int> SelectedPosition();
  // The question about unsaved changes before new, open and closing: true when the
  // command may go on (no changes, saved, or the changes dropped).
  bool MayDropChanges();
  void ShowCaption();

  // The words of the list's rows, fetched at its last rebuild.
  workbench::PositionWords listWords_;
  // The chart's working storage, kept from repaint to repaint.
  workbench::ChartModel chart_;
  workbench::ChartTotals chartTotals_;
  bool chartOutOfMemory_ = false;  // the last repaint found no memory (its box was shown)
  std::optional<std::vector<workbench::ChartInputs>> heldRepaints_;  // what each held repaint read
};

extern TMainForm* MainForm;
