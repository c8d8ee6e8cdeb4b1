/*
 * Exercises TranslateComponents on forms built from the vcl component classes. An unknown text is
 * appended to the dictionary file when it is looked up, so the file's order shows which texts the
 * walk read and in what sequence. Added returns column 0 of each row for that purpose. The tests
 * cover the walk from an application and from a form, which texts each component class yields,
 * writing translations back, and a dictionary write that fails part way through.
 */
#include "translation/windows/translate_components.h"

#include <gtest/gtest.h>

#include "common/errors.h"
#include "dictionary_fixture.h"
#include "file_size_limit.h"
#include "translation/dictionary.h"
#include "vcl/application.h"
#include "vcl/bitbtnxp.h"
#include "vcl/buttons.h"
#include "vcl/checks.h"
#include "vcl/containers.h"
#include "vcl/dialogs.h"
#include "vcl/form.h"
#include "vcl/listview.h"
#include "vcl/menus.h"
#include "vcl/spinedit.h"
#include "vcl/stringgrid.h"
#include "vcl/textcontrols.h"

using namespace translationtest;
using namespace vcl;
using translation::TranslateComponents;

namespace {

class TranslateComponentsTest : public DictionaryTest {
 protected:
  // The German texts the walk added to the dictionary, in order.
  std::vector<QString> Added() const {
    // Rows the test loaded come first, so tests that start from Load(Rows{}) see only what the
    // walk added.
    std::vector<QString> texts;
    for (const auto& row : File().rows) texts.push_back(row[0]);
    return texts;
  }
  static TLabel* Label(TForm& form, const QString& caption) {
    // Owner and parent are both the form; the owner decides where the walk meets the label.
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetCaption(caption);
    return label;
  }
};

}  // namespace

TEST_F(TranslateComponentsTest, ApplicationRootTranslatesCaptionsLastWindowFirstThenEachWindowsComponents) {
  Load(Rows{{"Option bearbeiten", "Edit option"}, {"Suchen...", "Search..."}});
  TApplication app;
  TForm* windows[4] = {};
  const char* captions[4] = {"Velmora Kestrune 1.0", "Option bearbeiten", "Info", "Übersetzen"};
  for (int i = 0; i < 4; ++i) {
    app.CreateForm(windows[i]);
    windows[i]->SetCaption(QString::fromUtf8(captions[i]));
    Label(*windows[i], QString("Label %1a").arg(i));
    Label(*windows[i], QString("Label %1b").arg(i));
  }
  auto* search = new TBitBtnXP(windows[3]);
  search->SetCaption("Suchen...");
  search->SetHint("Suchen");

  TranslateComponents(&app);

  EXPECT_EQ(windows[1]->Caption(), "Edit option");
  EXPECT_EQ(search->Caption(), "Search...");
  // Captions come from the last window back: Übersetzen, Info, the title, with Option bearbeiten
  // already present. Then window 3's components come from the last created: the button's hint,
  // Label 3b, Label 3a, and so on down to window 0.
  EXPECT_EQ(Added(), (std::vector<QString>{"Option bearbeiten", "Suchen...", QString::fromUtf8("Übersetzen"), "Info",
                                           "Velmora Kestrune 1.0", "Suchen", "Label 3b", "Label 3a", "Label 2b",
                                           "Label 2a", "Label 1b", "Label 1a", "Label 0b", "Label 0a"}));
}

TEST_F(TranslateComponentsTest, BreadthFirstFromTheLastOwnedAndTheFormRootFirst) {
  Load(Rows{});
  TForm form(nullptr);
  form.SetCaption("Fenster");
  Label(form, "A");
  auto* b = new TGroupBox(&form);
  b->SetCaption("B");
  auto* inner = new TLabel(b);  // owned by the group box: one level further down
  inner->SetCaption("B1");
  Label(form, "C");
  TranslateComponents(&form);
  // The form's caption comes first, then C, B and A from the last owned back. B1 comes after that
  // level because the group box owns it.
  EXPECT_EQ(Added(), (std::vector<QString>{"Fenster", "C", "B", "A", "B1"}));
}

TEST_F(TranslateComponentsTest, ClassTableDecidesWhichTextsAndInWhatOrder) {
  Load(Rows{});
  TForm form(nullptr);
  auto* speed = new TSpeedButton(&form);
  speed->SetCaption("Erster");
  speed->SetHint("Auf Kaufdatum setzen");
  auto* groupBox = new TGroupBox(&form);
  groupBox->SetCaption("Aktion");
  groupBox->SetHint("Gruppenhinweis");
  auto* menuItem = new TMenuItem(&form);
  menuItem->SetCaption("-");
  menuItem->SetHint("Trenner");
  auto* memo = new TMemo(&form);
  memo->Lines().Add("Memo1");
  memo->SetVisible(false);
  auto* hidden = new TButton(&form);
  hidden->SetCaption("Button2");
  hidden->SetHint("Einlesen");
  hidden->SetVisible(false);
  auto* save = new TSaveDialog(&form);
  save->Filter = "JPEG Dateien (*.jpg)|*.jpg";
  auto* list = new TListView(&form);
  list->AddColumn("Status", 70);
  list->AddColumn("Strike", 100);
  list->OnData = [](TComponent*, int, QStringList& texts) { texts = {"Aktiviert"}; };
  list->SetItemCount(1);
  auto* grid = new TStringGrid(&form);
  grid->SetColCount(3);
  grid->SetCells(1, 0, "Kopf");
  grid->SetCells(1, 1, "Zelle");
  auto* emptyGrid = new TStringGrid(&form);
  emptyGrid->SetColCount(0);
  auto* spin = new TRxSpinEdit(&form);
  spin->SetHint("Wert");
  auto* edit = new TEdit(&form);
  edit->SetText(" Feld ");
  auto* panel = new TPanel(&form);
  panel->SetCaption("Tafel");
  auto* radio = new TRadioButton(&form);
  radio->SetHint("Radiohinweis");
  radio->SetCaption("Kaufen");
  auto* check = new TCheckBox(&form);
  check->SetCaption("Setze Enddatum:");
  check->SetHint("Das Enddatum");
  auto* sheet = new TTabSheet(&form);
  sheet->SetCaption("Einstellungen");
  sheet->SetHint("Blatthinweis");

  TranslateComponents(&form);
  // Components come from the last created back. A check box gives its hint before its caption,
  // while buttons, menu items and group boxes give caption then hint. A radio button and a tab
  // sheet give only the caption, a panel and an empty grid give nothing, and an edit gives its
  // trimmed text. A grid gives only its heading row and a list view only its column captions.
  // Hidden components are read too.
  EXPECT_EQ(Added(),
            (std::vector<QString>{"Einstellungen", "Das Enddatum", "Setze Enddatum:", "Kaufen", "Feld", "Wert", "Kopf",
                                  "Status", "Strike", "JPEG Dateien (*.jpg)|*.jpg", "Button2", "Einlesen", "Memo1", "-",
                                  "Trenner", "Aktion", "Gruppenhinweis", "Erster", "Auf Kaufdatum setzen"}));
  EXPECT_EQ(edit->Text(), " Feld ");  // outer blanks stay around the text
  EXPECT_EQ(memo->Lines().Count(), 1);
  EXPECT_EQ(grid->Cells(1, 1), "Zelle");
}

TEST_F(TranslateComponentsTest, WrittenBackInTheActiveLanguage) {
  Load(Rows{{"Datei", "File"}, {"Neu", "New"}, {"Aktion", "Action"}, {"Kaufdatum", "Purchase date"}});
  TForm form(nullptr);
  auto* menu = new TMainMenu(&form);
  form.SetMenu(menu);
  auto* datei = new TMenuItem(&form);
  datei->SetCaption("Datei");
  menu->Add(datei);
  auto* neu = new TMenuItem(&form);
  neu->SetCaption("Neu");
  datei->Add(neu);
  auto* group = new TGroupBox(&form);
  group->SetCaption("Aktion");
  auto* list = new TListView(&form);
  list->AddColumn("Kaufdatum", 100);
  TranslateComponents(&form);
  // Datei, a top-level item of the main menu, is checked through its action's text; the nested Neu
  // item through its caption.
  EXPECT_EQ(datei->Action()->text(), "File");
  EXPECT_EQ(neu->Caption(), "New");
  EXPECT_EQ(group->Caption(), "Action");
  EXPECT_EQ(list->ColumnCaption(0), "Purchase date");
}

TEST_F(TranslateComponentsTest, AFailedDictionaryWriteEndsTheWalkAndTravelsOn) {
  Rows rows;
  for (int i = 0; i < 500; ++i) rows.push_back({QString("Text %1").arg(i), QString("text %1").arg(i)});
  rows.push_back({"Zweiter", "Second"});
  Load(rows);
  TForm form(nullptr);
  TLabel* first = Label(form, "Zweiter");
  TLabel* failing = Label(form, "Neu hier");
  TLabel* last = Label(form, "Text 1");

  {
    // The limit is half the current file's size, so the first text not found, whose addition
    // rewrites the file, fails to be stored. Labels are visited last first: Text 1 is found, Neu
    // hier fails, and Zweiter is never reached.
    const testsupport::FileSizeLimit limit(FileBytes().size() / 2);
    EXPECT_THROW(TranslateComponents(&form), EInOutError);
  }

  EXPECT_EQ(last->Caption(), "text 1");       // treated before the failure
  EXPECT_EQ(failing->Caption(), "Neu hier");  // its write failed
  EXPECT_EQ(first->Caption(), "Zweiter");     // never reached
}
