// The position list and its commands through the main window's real handlers, with
// the option dialog scripted as the user fills it: the list's rows and selection,
// add, edit (button and double click), duplicate, delete, Escape, the language of
// the row texts, and a whole road from the first position to the saved file.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>

#include <cstring>

#include "option_dialog_fixture.h"
#include "platform/floattext.h"
#include "pricing/blackscholes.h"
#include "startup_fixture.h"
#include "translation/message_table.h"
#include "workbench/position_cells.h"
#include "workbench/project_file.h"
#include "workbench/windows/main_form.h"

namespace workbenchtest {
namespace {

using pricing::optionspreis;

constexpr double kNow = 45000.625;  // 15.03.2023 15:00

bool SameRecord(const OptionPosition& a, const OptionPosition& b) {
  return a.deactivated == b.deactivated && a.islong == b.islong && a.iscall == b.iscall && a.quantity == b.quantity &&
         a.strike == b.strike && a.underlying == b.underlying && a.price == b.price && a.volatility == b.volatility &&
         a.purchasedate == b.purchasedate && a.expirydate == b.expirydate;
}

class PositionsTest : public StartupTest {
 protected:
  TEditOptionForm* d = nullptr;

  void SetUp() override {
    platform::SetNowForTest(kNow);
    Start({});
    d = EditOptionForm;
  }

  static OptionPosition Sample(int i) {
    return OptionPosition{std::uint8_t(i == 1),
                          std::uint8_t(i % 2 == 0),
                          std::uint8_t(i != 2),
                          10 + i,
                          100.0 + i,
                          95.5,
                          i % 2 == 0 ? 4.25 : -3.5,
                          30.0 + i,
                          kNow - 10 + i,
                          kNow + 40 + i};
  }

  // Positions put into the project as a file would bring them, and listed.
  static void Put(int count) {
    for (int i = 0; i < count; ++i) *MainForm->roduzura->Add() = Sample(i);
    MainForm->ListRoduzura();
  }

  static OptionPosition Record(int i) { return *MainForm->roduzura->items(static_cast<std::uint32_t>(i)); }
  static int Count() { return static_cast<int>(MainForm->roduzura->count); }
  static int Selected() { return MainForm->ListView1->ItemIndex(); }

  // The ten texts of each row.
  static std::vector<QStringList> Rows() {
    std::vector<QStringList> rows;
    const vcl::TListView& list = *MainForm->ListView1;
    for (int r = 0; r < list.ItemCount(); ++r) {
      QStringList row;
      for (int c = 0; c < workbench::kPositionColumns; ++c) row << list.ItemText(r, c);
      rows.push_back(row);
    }
    return rows;
  }
  // The rows the container's records give.
  static std::vector<QStringList> RowsOfRecords() {
    std::vector<QStringList> rows;
    const workbench::PositionWords words = workbench::PositionWords::Current();
    for (int i = 0; i < Count(); ++i) rows.push_back(workbench::PositionCells(Record(i), words));
    return rows;
  }

  // The dialog, when it is shown, runs `fill` and then OK.
  void OnDialogOk(std::function<void()> fill) {
    modals.then([this, fill](vcl::TForm& form) {
      fill();
      d->BitBtn1->Click();
      EXPECT_EQ(form.ModalResult(), vcl::mrOk);
    });
  }
  void OnDialogClose(std::function<void()> fill = [] {}) {
    modals.then([fill](vcl::TForm& form) {
      fill();
      form.Close();
    });
  }

  void ExpectNoSelectionBox() {
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, translation::GetMessageText(26));
    EXPECT_EQ(boxes.shown()[0].caption, "");
    EXPECT_EQ(boxes.shown()[0].flags, platform::MB_OK | platform::MB_ICONINFORMATION);
    boxes.clear();
  }
};

TEST_F(PositionsTest, EmptyListAsksForASelectionAndAddSelectsTheFirstRow) {
  const std::function<void()> commands[] = {
      [] { MainForm->EditBtn->Click(); },
      [] { MainForm->DuplizierenBtn->Click(); },
      [] { MainForm->DelBtn->Click(); },
      [] { MainForm->ListView1->OnDblClick(MainForm->ListView1); },
  };
  for (const auto& command : commands) {
    command();
    ExpectNoSelectionBox();
  }
  EXPECT_TRUE(modals.shown().empty());
  EXPECT_FALSE(MainForm->changed);

  OnDialogOk([] {});
  MainForm->AddOptionBtn->Click();
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(Selected(), 0);
  EXPECT_TRUE(MainForm->changed);
  EXPECT_TRUE(MainForm->Caption().endsWith("*]"));
}

TEST_F(PositionsTest, RowsShowTheRecordsInTheLocalesTexts) {
  Put(3);
  const std::vector<QStringList> rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows, RowsOfRecords());
  EXPECT_EQ(rows[1].mid(0, 4), (QStringList{"Deaktiviert", "Verkauf", "Call", "11"}));
  EXPECT_EQ(rows[2].mid(0, 3), (QStringList{"Aktiviert", "Kauf", "Put"}));
  EXPECT_EQ(rows[0][6], platform::FormatGeneral(4.25));
  EXPECT_EQ(rows[0][8], platform::FormatShortDate(kNow - 10));
  EXPECT_EQ(Selected(), 0);  // none was selected: the first row
}

// The list shows the records as they are; a row whose record went before the next
// rebuild shows nothing, and drawing it reads nothing past the records.
TEST_F(PositionsTest, ARowWhoseRecordIsGoneShowsNothing) {
  Put(3);
  MainForm->roduzura->Delete(2);
  MainForm->roduzura->items(0)->quantity = 77;
  EXPECT_EQ(MainForm->ListView1->ItemCount(), 3);
  EXPECT_EQ(MainForm->ListView1->ItemText(0, 3), "77");
  EXPECT_EQ(MainForm->ListView1->ItemText(2, 0), "");
  MainForm->ListView1->Widget()->grab();
  MainForm->ListRoduzura();
  EXPECT_EQ(Rows(), RowsOfRecords());
}

// Add: new dates (now and 45 days on), the price from the volatility the dialog kept,
// the record appended, the current price taken from the dialog, the selection kept.
TEST_F(PositionsTest, AddAppendsWhatTheDialogHolds) {
  Put(3);
  MainForm->ListView1->SetItemIndex(2);
  modals.then([this](vcl::TForm& form) {
    EXPECT_EQ(d->KaufDatumEd->DateTime(), kNow);
    EXPECT_EQ(d->VerfallsDatumEd->DateTime(), kNow + 45);
    EXPECT_EQ(d->OptionPriceEd->Text(), platform::FormatFixed(optionspreis(true, 90, 0.01, 0.2, 45.0 / 365, 100), 4));
    UserClick(d->PutCheck);
    UserType(d->AnzahlEd, "5");
    UserType(d->KursEd, "97.5");
    UserType(d->VolEd, "31");
    d->BitBtn1->Click();
    EXPECT_EQ(form.ModalResult(), vcl::mrOk);
  });
  MainForm->AddOptionBtn->Click();
  ASSERT_EQ(Count(), 4);
  const OptionPosition p = Record(3);
  EXPECT_TRUE(SameRecord(p, OptionPosition{0, 1, 0, 5, 100, 97.5, d->OptionPriceEd->Value(), 31, kNow, kNow + 45}));
  EXPECT_EQ(p.price,
            std::stod(platform::FormatFixed(optionspreis(false, 97.5, 0.01, 0.31, 45.0 / 365, 100), 4).toStdString()));
  EXPECT_EQ(Selected(), 2);
  EXPECT_EQ(Rows(), RowsOfRecords());
  EXPECT_EQ(MainForm->KursEd->Value(), 97.5);
  EXPECT_TRUE(MainForm->changed);

  // A dialog closed without OK adds nothing.
  MainForm->SetUnChanged();
  OnDialogClose([this] { UserType(d->KursEd, "50"); });
  MainForm->AddOptionBtn->Click();
  EXPECT_EQ(Count(), 4);
  EXPECT_EQ(MainForm->KursEd->Value(), 97.5);
  EXPECT_FALSE(MainForm->changed);
}

TEST_F(PositionsTest, DeleteAsksAndSelectsTheRowThatMovesUp) {
  Put(3);
  const OptionPosition last = Record(2);
  MainForm->ListView1->SetItemIndex(1);
  for (int answer : {platform::IDNO, platform::IDCANCEL}) {
    boxes.answer(answer);
    MainForm->DelBtn->Click();
    EXPECT_EQ(Count(), 3);
  }
  EXPECT_FALSE(MainForm->changed);
  ASSERT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.shown()[0].text, translation::GetMessageText(24));
  EXPECT_EQ(boxes.shown()[0].caption, translation::GetMessageText(25));
  EXPECT_EQ(boxes.shown()[0].flags, platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);

  boxes.answer(platform::IDYES);
  MainForm->DelBtn->Click();
  ASSERT_EQ(Count(), 2);
  EXPECT_TRUE(SameRecord(Record(1), last));
  EXPECT_EQ(Selected(), 1);
  EXPECT_TRUE(MainForm->changed);
  EXPECT_EQ(Rows(), RowsOfRecords());

  // The last row deleted: no row selected.
  boxes.answer(platform::IDYES);
  MainForm->DelBtn->Click();
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(Selected(), -1);
  boxes.clear();
  MainForm->DelBtn->Click();
  ExpectNoSelectionBox();
}

// Escape in the main window presses "Löschen" when the focused control leaves the key.
TEST_F(PositionsTest, EscapeInTheMainWindowAsksToDelete) {
  Put(2);
  MainForm->ListView1->SetItemIndex(0);
  boxes.answer(platform::IDYES);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(MainForm->ListView1->Widget(), &escape);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, translation::GetMessageText(24));
  EXPECT_EQ(Count(), 1);
}

TEST_F(PositionsTest, DuplicateAppendsAnEqualCopy) {
  Put(3);
  MainForm->roduzura->items(0)->deactivated = 1;
  MainForm->ListView1->SetItemIndex(0);
  MainForm->DuplizierenBtn->Click();
  ASSERT_EQ(Count(), 4);
  EXPECT_TRUE(SameRecord(Record(3), Record(0)));
  EXPECT_EQ(std::memcmp(MainForm->roduzura->items(3), MainForm->roduzura->items(0), sizeof(OptionPosition)), 0);
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(Rows(), RowsOfRecords());
  EXPECT_TRUE(modals.shown().empty());
  EXPECT_TRUE(MainForm->changed);
  // Past the container's growth step, where appending moves the records.
  for (int i = 0; i < 120; ++i) MainForm->DuplizierenBtn->Click();
  EXPECT_EQ(Count(), 124);
  EXPECT_TRUE(SameRecord(Record(123), Record(0)));
}

// The dialog opens on exactly the stored values, whatever it showed before: a sold
// position with a typed volatility keeps it and its price. OK without a change stores
// them back rounded to the fields' 4 decimals, and the project counts as changed.
TEST_F(PositionsTest, EditShowsTheStoredValuesAndOkStoresThemRounded) {
  const OptionPosition sold{1, 0, 0, 7, 101.123456, 88.000049, -2.718281828, 25.37, kNow - 3.25, kNow + 60.5};
  *MainForm->roduzura->Add() = Sample(0);
  *MainForm->roduzura->Add() = sold;
  MainForm->ListRoduzura();
  MainForm->ListView1->SetItemIndex(1);
  // What the dialog showed last: a bought call with other values.
  UserType(d->OptionPriceEd, "9");
  OnDialogOk([this] {
    EXPECT_TRUE(d->ShortCheck->Checked());
    EXPECT_TRUE(d->PutCheck->Checked());
    EXPECT_TRUE(d->DeAktivCheck->Checked());
    EXPECT_EQ(d->AnzahlEd->Text(), "7");
    EXPECT_EQ(d->StrikeEd->Text(), "101.1235");
    EXPECT_EQ(d->KursEd->Text(), "88.0000");
    EXPECT_EQ(d->OptionPriceEd->Text(), "-2.7183");
    EXPECT_EQ(d->VolEd->Text(), "25.3700");
    EXPECT_EQ(d->KaufDatumEd->DateTime(), kNow - 3.25);
    EXPECT_EQ(d->VerfallsDatumEd->DateTime(), kNow + 60.5);
    EXPECT_FALSE(d->inch);
  });
  MainForm->EditBtn->Click();
  EXPECT_TRUE(
      SameRecord(Record(1), OptionPosition{1, 0, 0, 7, 101.1235, 88, -2.7183, 25.37, kNow - 3.25, kNow + 60.5}));
  EXPECT_TRUE(SameRecord(Record(0), Sample(0)));
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(MainForm->KursEd->Value(), 88);
  EXPECT_TRUE(MainForm->changed);
  EXPECT_EQ(Rows(), RowsOfRecords());
}

// A double click edits the selected row; a change in the dialog comes back.
TEST_F(PositionsTest, DoubleClickEditsTheSelectedRow) {
  Put(2);
  MainForm->ListView1->SetItemIndex(0);
  OnDialogOk([this] {
    UserType(d->StrikeEd, "120");
    UserType(d->KursEd, "118");
  });
  MainForm->ListView1->OnDblClick(MainForm->ListView1);
  EXPECT_EQ(Record(0).strike, 120);
  EXPECT_EQ(Record(0).underlying, 118);
  EXPECT_EQ(Record(0).volatility, d->VolEd->Value());  // the search ran on the edits
  EXPECT_EQ(MainForm->KursEd->Value(), 118);
  EXPECT_EQ(Rows(), RowsOfRecords());
}

// A cancelled edit changes nothing; the next add starts from the values it left,
// with new dates and the price recomputed from its volatility.
TEST_F(PositionsTest, CancelledEditLeavesTheRecordAndTheNextAddStartsFromIt) {
  Put(2);
  MainForm->ListView1->SetItemIndex(1);
  const OptionPosition before = Record(1);
  OnDialogClose([this] { UserType(d->StrikeEd, "140"); });
  MainForm->EditBtn->Click();
  EXPECT_TRUE(SameRecord(Record(1), before));
  EXPECT_FALSE(MainForm->changed);

  OnDialogOk([] {});
  MainForm->AddOptionBtn->Click();
  ASSERT_EQ(Count(), 3);
  const OptionPosition added = Record(2);
  EXPECT_EQ(added.strike, 140);
  EXPECT_EQ(added.islong, before.islong);
  EXPECT_EQ(added.iscall, before.iscall);
  EXPECT_EQ(added.quantity, before.quantity);
  EXPECT_EQ(added.underlying, before.underlying);
  EXPECT_EQ(added.deactivated, before.deactivated);
  EXPECT_EQ(added.purchasedate, kNow);
  EXPECT_EQ(added.expirydate, kNow + 45);
  // The search on the strike edit put a grid volatility; the add priced from it.
  const double price =
      optionspreis(before.iscall != 0, before.underlying, 0.01, added.volatility / 100, 45.0 / 365, 140);
  EXPECT_EQ(platform::FormatFixed(added.price, 4), platform::FormatFixed(before.islong ? price : -price, 4));
}

// After a language switch the next rebuild shows the words in the new language; the
// headings stay until the next start.
TEST_F(PositionsTest, LanguageSwitchChangesRowTextsNotHeadings) {
  Stop();
  WriteDictionary({{"Aktiviert", "Active"},
                   {"Deaktiviert", "Inactive"},
                   {"Kauf", "Long"},
                   {"Verkauf", "Short"},
                   {"Call", "Call"},
                   {"Put", "Put"},
                   {"Status", "State"}});
  Start({"language", "0"});
  Put(3);
  const QString heading = MainForm->ListView1->ColumnCaption(1);
  EXPECT_EQ(Rows()[1].mid(0, 3), (QStringList{"Deaktiviert", "Verkauf", "Call"}));
  MainForm->English1->Click();
  MainForm->ListRoduzura();
  EXPECT_EQ(Rows()[1].mid(0, 3), (QStringList{"Inactive", "Short", "Call"}));
  EXPECT_EQ(Rows()[2].mid(0, 3), (QStringList{"Active", "Long", "Put"}));
  EXPECT_EQ(MainForm->ListView1->ColumnCaption(0), "Status");
  EXPECT_EQ(MainForm->ListView1->ColumnCaption(1), heading);
}

// The trader's road: two positions through the dialog, saved, opened again, one
// edited, one deleted, saved; the file holds what the list shows.
TEST_F(PositionsTest, WholeRoadFromTheDialogToTheFile) {
  const QString path = box.root() + "/road.opr";
  OnDialogOk([this] {
    UserType(d->StrikeEd, "100");
    UserType(d->KursEd, "90");
    UserType(d->VolEd, "20");
  });
  MainForm->AddOptionBtn->Click();
  OnDialogOk([this] {
    UserClick(d->ShortCheck);
    UserClick(d->PutCheck);
    UserType(d->AnzahlEd, "3");
    UserType(d->StrikeEd, "95");
    UserType(d->OptionPriceEd, "-4.5");
  });
  MainForm->AddOptionBtn->Click();
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Record(1).price, -4.5);
  EXPECT_EQ(Record(1).islong, 0);

  dialogs.answer(path);
  MainForm->SaveAsBtn->Click();
  EXPECT_FALSE(MainForm->changed);
  MainForm->NewProjektBtn->Click();
  EXPECT_EQ(MainForm->ListView1->ItemCount(), 0);
  dialogs.answer(path);
  MainForm->OpenBtn->Click();
  ASSERT_EQ(Count(), 2);
  const std::vector<QStringList> opened = Rows();
  EXPECT_EQ(opened, RowsOfRecords());

  MainForm->ListView1->SetItemIndex(1);
  OnDialogOk([this] { UserType(d->AnzahlEd, "4"); });
  MainForm->EditBtn->Click();
  MainForm->ListView1->SetItemIndex(0);
  boxes.answer(platform::IDYES);
  MainForm->DelBtn->Click();
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Rows()[0][3], "4");
  MainForm->SaveProjectBtn->Click();
  EXPECT_FALSE(MainForm->changed);

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  OptionPosition* cursor = nullptr;
  TDynaArrayOf<OptionPosition> saved(&cursor);
  const workbench::ProjectTrailer trailer = workbench::ReadProject(file.readAll(), saved);
  ASSERT_EQ(saved.count, 1u);
  EXPECT_EQ(workbench::PositionCells(*saved.items(0), workbench::PositionWords::Current()), Rows()[0]);
  EXPECT_TRUE(SameRecord(*saved.items(0), Record(0)));
  EXPECT_EQ(trailer.underlyingPrice, MainForm->KursEd->Value());
  EXPECT_TRUE(modals.allUsed());
}

}  // namespace
}  // namespace workbenchtest
