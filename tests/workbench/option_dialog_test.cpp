// The option dialog through its real handlers: the guard, the two computations on
// every input, the sign flips, the rate taken from the main window, and how the
// dialog ends (OK with its sign check, Enter, Escape, the close box).
#include <QCoreApplication>
#include <QKeyEvent>

#include <cmath>

#include "option_dialog_fixture.h"
#include "platform/floattext.h"
#include "pricing/blackscholes.h"
#include "pricing/implied_volatility.h"
#include "startup_fixture.h"
#include "translation/message_table.h"
#include "workbench/windows/main_form.h"

namespace workbenchtest {
namespace {

using pricing::ImpliedVolatility;
using pricing::optionspreis;

constexpr double kPurchase = 45000.75;  // 15.03.2023 18:00
constexpr double kYears45 = 45.0 / 365;

// The volatility field's text after a search, for a bought (or sold) call or put at
// the dialog's strike 100 and underlying 90.
QString GridText(bool iscall, bool isshort, double rate, double t, double price) {
  return Shown(ImpliedVolatility(iscall, isshort, 90, rate, t, 100, price) * 100);
}

class OptionDialogTest : public StartupTest {
 protected:
  TEditOptionForm* d = nullptr;

  // A started program; the dialog at its initial fields with 45 days to expiry.
  void SetUp() override {
    Start({});
    d = EditOptionForm;
    Reset();
  }

  // Back to a bought call, strike 100, underlying 90, 45 days, as loading a position does.
  void Reset() {
    d->inch = true;
    d->LongCheck->SetChecked(true);
    d->CallCheck->SetChecked(true);
    d->StrikeEd->SetValue(100);
    d->KursEd->SetValue(90);
    d->KaufDatumEd->SetDateTime(kPurchase);
    d->VerfallsDatumEd->SetDateTime(kPurchase + 45);
    d->inch = false;
  }

  static void Press(vcl::TForm& form, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(form.Window(), &press);
  }
};

TEST_F(OptionDialogTest, VolatilityEditWritesThePriceAndStartsNoSearch) {
  UserType(d->VolEd, "25");
  EXPECT_EQ(d->OptionPriceEd->Text(), Shown(optionspreis(true, 90, 0.01, 0.25, kYears45, 100)));
  EXPECT_EQ(d->VolEd->Text(), "25");  // the price's change event found the guard set
  EXPECT_FALSE(d->inch);
  // Sold: the price is the negated value.
  UserClick(d->ShortCheck);
  UserType(d->VolEd, "30");
  EXPECT_EQ(d->OptionPriceEd->Text(), Shown(-optionspreis(true, 90, 0.01, 0.3, kYears45, 100)));
}

// Every edit but one of the volatility replaces the volatility by the grid point
// that best matches the shown price: a typed 25.37 becomes 25.4.
TEST_F(OptionDialogTest, EveryOtherInputReplacesATypedVolatilityByTheGridValue) {
  const QString price = Shown(optionspreis(true, 90, 0.01, 0.2537, kYears45, 100));
  auto typed = [&] {
    UserType(d->VolEd, "25.37");
    ASSERT_EQ(d->OptionPriceEd->Text(), price);
  };
  // The count enters neither computation, and still starts the search.
  typed();
  UserType(d->AnzahlEd, "2");
  EXPECT_EQ(d->VolEd->Text(), "25.4000");
  EXPECT_EQ(d->OptionPriceEd->Text(), price);

  struct Edit {
    const char* what;
    std::function<void()> make;
    double s, k, t;
    bool iscall;
  };
  const Edit edits[] = {
      {"strike", [&] { UserType(d->StrikeEd, "101"); }, 90, 101, kYears45, true},
      {"underlying", [&] { UserType(d->KursEd, "91"); }, 91, 100, kYears45, true},
      {"purchase date", [&] { UserPickDate(d->KaufDatumEd, kPurchase + 5); }, 90, 100, 40.0 / 365, true},
      {"expiry date", [&] { UserPickDate(d->VerfallsDatumEd, kPurchase + 60); }, 90, 100, 60.0 / 365, true},
      {"type", [&] { UserClick(d->PutCheck); }, 90, 100, kYears45, false},
  };
  for (const Edit& e : edits) {
    Reset();
    typed();
    e.make();
    const double shownPrice = d->OptionPriceEd->Value();
    EXPECT_EQ(d->VolEd->Text(), Shown(ImpliedVolatility(e.iscall, false, e.s, 0.01, e.t, e.k, shownPrice) * 100))
        << e.what;
    EXPECT_EQ(d->OptionPriceEd->Text(), price) << e.what;
  }
}

TEST_F(OptionDialogTest, PriceEditsFindTheGridVolatility) {
  const struct {
    const char* underlying;
    const char* typed;
    const char* volatility;
  } cases[] = {
      {"90", "0", "0.1000"},        // a price of 0: the first grid point
      {"90", "-", "0.1000"},        // no number: read as 0
      {"90", "1000", "1000.0000"},  // above the model at 1000 %
  };
  for (const auto& c : cases) {
    UserType(d->KursEd, c.underlying);
    UserType(d->OptionPriceEd, c.typed);
    EXPECT_EQ(d->VolEd->Text(), c.volatility) << c.typed;
    EXPECT_EQ(d->OptionPriceEd->Text(), c.typed);  // the typed text stays
  }
  UserType(d->KursEd, "90");
  UserType(d->OptionPriceEd, "0.2028");
  EXPECT_EQ(d->VolEd->Text(), GridText(true, false, 0.01, kYears45, 0.2028));
  EXPECT_EQ(d->VolEd->Text(), "20.0000");
}

// At the dialog's defaults the sold call's negated model is a hair above 0 at 3.7 %,
// so a positive price there finds 3.7 % by the grid's rule; OK then refuses it.
TEST_F(OptionDialogTest, PositivePriceOfASoldOptionIsRefusedByOk) {
  UserClick(d->ShortCheck);
  UserType(d->OptionPriceEd, "1");
  EXPECT_EQ(d->VolEd->Text(), GridText(true, true, 0.01, kYears45, 1));
  EXPECT_EQ(d->VolEd->Text(), "3.7000");
  d->BitBtn1->Click();
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, translation::GetMessageText(8));
  EXPECT_EQ(boxes.shown()[0].caption, "");
  EXPECT_EQ(boxes.shown()[0].flags, platform::MB_OK | platform::MB_ICONERROR);
  EXPECT_EQ(d->ModalResult(), vcl::mrNone);
  // At the money the negated model only moves away from a positive price: 0.1 %.
  UserType(d->KursEd, "100");
  EXPECT_EQ(d->VolEd->Text(), "0.1000");
}

TEST_F(OptionDialogTest, ActionFlipsTheSignOfThePrice) {
  UserType(d->OptionPriceEd, "5");
  const QString bought = d->VolEd->Text();
  UserClick(d->LongCheck);  // checked already: nothing happens
  EXPECT_EQ(d->OptionPriceEd->Text(), "5");
  UserClick(d->ShortCheck);
  EXPECT_EQ(d->OptionPriceEd->Text(), "-5.0000");
  EXPECT_EQ(d->VolEd->Text(), bought);  // the sold option at -5 finds what the bought one at 5 did
  UserClick(d->LongCheck);
  EXPECT_EQ(d->OptionPriceEd->Text(), "5.0000");
  EXPECT_EQ(d->VolEd->Text(), bought);

  // A negative price while bought: OK refuses it, and a click on the checked
  // "Kaufen (Long)" changes nothing; short and back turns it positive.
  UserType(d->OptionPriceEd, "-2");
  d->BitBtn1->Click();
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, translation::GetMessageText(9));
  EXPECT_EQ(boxes.shown()[0].flags, platform::MB_OK | platform::MB_ICONERROR);
  UserClick(d->LongCheck);
  EXPECT_EQ(d->OptionPriceEd->Text(), "-2");
  UserClick(d->ShortCheck);
  EXPECT_EQ(d->OptionPriceEd->Text(), "-2");  // already negative: stays
  UserClick(d->LongCheck);
  EXPECT_EQ(d->OptionPriceEd->Text(), "2.0000");
}

TEST_F(OptionDialogTest, PurchaseOnOrAfterExpiryComputesWithTheSmallestTime) {
  UserType(d->KursEd, "110");
  UserPickDate(d->KaufDatumEd, kPurchase + 45);
  EXPECT_EQ(d->VolEd->Text(), Shown(ImpliedVolatility(true, false, 110, 0.01, 1e-8, 100, 1) * 100));
  UserType(d->VolEd, "20");
  EXPECT_EQ(d->OptionPriceEd->Text(), "10.0000");
  UserPickDate(d->KaufDatumEd, kPurchase + 50);
  UserType(d->VolEd, "30");
  EXPECT_EQ(d->OptionPriceEd->Text(), "10.0000");
}

TEST_F(OptionDialogTest, RateComesFromTheMainWindowAtEachComputation) {
  MainForm->ZinsEd->SetValue(5);
  UserType(d->VolEd, "20");
  EXPECT_EQ(d->OptionPriceEd->Text(), Shown(optionspreis(true, 90, 0.05, 0.2, kYears45, 100)));
  MainForm->ZinsEd->SetValue(0);
  UserType(d->OptionPriceEd, "3");
  EXPECT_EQ(d->VolEd->Text(), GridText(true, false, 0, kYears45, 3));
}

TEST_F(OptionDialogTest, GuardTurnsEveryHandlerButOkAway) {
  d->inch = true;
  UserType(d->AnzahlEd, "7");
  UserType(d->StrikeEd, "120");
  UserType(d->KursEd, "95");
  UserType(d->OptionPriceEd, "-3.5");
  UserType(d->VolEd, "44");
  UserPickDate(d->KaufDatumEd, kPurchase + 1);
  UserPickDate(d->VerfallsDatumEd, kPurchase + 90);
  UserClick(d->PutCheck);
  UserClick(d->CallCheck);
  UserClick(d->ShortCheck);
  UserClick(d->LongCheck);  // would have negated the price
  EXPECT_EQ(d->OptionPriceEd->Text(), "-3.5");
  EXPECT_EQ(d->VolEd->Text(), "44");
  // OK does not look at the guard.
  d->BitBtn1->Click();
  EXPECT_EQ(boxes.shown().size(), 1u);
  d->inch = false;
}

// An error inside a computation (here: no main window to take the rate from) is
// dropped; the fields keep their values and the guard is clear again.
TEST_F(OptionDialogTest, ErrorInsideAComputationIsDroppedAndTheGuardCleared) {
  TMainForm* main = MainForm;
  MainForm = nullptr;
  UserType(d->OptionPriceEd, "3");
  UserType(d->VolEd, "33");
  MainForm = main;
  EXPECT_FALSE(d->inch);
  EXPECT_EQ(d->VolEd->Text(), "33");
  EXPECT_EQ(d->OptionPriceEd->Text(), "3");
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(OptionDialogTest, OnlyOkEndsTheDialogWithOk) {
  // Enter presses OK; a price of 0 is taken for either action.
  modals.then([&](vcl::TForm& form) {
    UserType(d->OptionPriceEd, "0");
    Press(form, Qt::Key_Return);
  });
  EXPECT_EQ(d->ShowModal(), vcl::mrOk);
  // Escape does nothing; the close box ends without acceptance.
  modals.then([&](vcl::TForm& form) {
    Press(form, Qt::Key_Escape);
    EXPECT_EQ(form.ModalResult(), vcl::mrNone);
    EXPECT_TRUE(form.Visible());
    form.Close();
  });
  EXPECT_EQ(d->ShowModal(), vcl::mrCancel);
  // A refused price keeps it open.
  modals.then([&](vcl::TForm& form) {
    UserClick(d->ShortCheck);
    UserType(d->OptionPriceEd, "2");
    d->BitBtn1->Click();
    EXPECT_EQ(form.ModalResult(), vcl::mrNone);
    UserType(d->OptionPriceEd, "-2");
    d->BitBtn1->Click();
  });
  EXPECT_EQ(d->ShowModal(), vcl::mrOk);
  EXPECT_EQ(boxes.shown().size(), 1u);
  EXPECT_TRUE(modals.allUsed());
}

}  // namespace
}  // namespace workbenchtest
