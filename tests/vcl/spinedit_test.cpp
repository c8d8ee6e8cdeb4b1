/*
 * Tests of the spin edit: values set by code are clamped to the bounds and rounded to the
 * decimals, the change event fires only when the shown text changes, and typed text reads as a
 * number or the lower bound. Further tests cover the clamp when the focus leaves, the locale's
 * separator, which end of a long text shows, arrow steps and read-only, and a change handler that
 * throws. The fixture puts the spin field and a second edit on one form and records the spin's
 * text at each change event, which the tests compare.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <stdexcept>

#include "scripted_services.h"
#include "vcl/form.h"
#include "vcl/spinedit.h"
#include "vcl/textcontrols.h"

using namespace vcl;

namespace {

struct SpinFixture : ::testing::Test {
  TForm form{nullptr};
  TRxSpinEdit* spin = new TRxSpinEdit(&form);
  TEdit* other = new TEdit(&form);
  // The spin's text at each change event, in order; tests clear it before the steps they check.
  std::vector<QString> changes;

  SpinFixture() {
    spin->SetParent(&form);
    other->SetParent(&form);
    spin->OnChange = [this](TComponent*) { changes.push_back(spin->Text()); };
  }
  QLineEdit* line() const { return spin->Widget()->findChild<QLineEdit*>(); }
  // Typing as the user does: the field's own editor, one key at a time.
  void type(const QString& text) {
    // Selecting all first makes the typed text replace the whole field, so each call starts from
    // an empty field and fires one change per key.
    line()->selectAll();
    QTest::keyClicks(line(), text);
  }
};

}  // namespace

TEST_F(SpinFixture, ValueSetByCodeIsClampedRoundedAndShown) {
  // With four decimals and bounds 0.0001 to 99999999999, 0 and -5 are raised to 0.0001, 1e12 is
  // lowered to the maximum, and 1.23456789 rounds to 1.2346.
  spin->SetDecimal(4);
  spin->SetMinValue(0.0001);
  spin->SetMaxValue(99999999999);
  const struct {
    double set;
    const char* text;
    double read;
  } cases[] = {
      {100, "100.0000", 100}, {1.23456789, "1.2346", 1.2346},          {0, "0.0001", 0.0001},
      {-5, "0.0001", 0.0001}, {1e12, "99999999999.0000", 99999999999}, {2.00005, "2.0001", 2.0001},
  };
  for (const auto& c : cases) {
    spin->SetValue(c.set);
    EXPECT_EQ(spin->Text(), c.text) << c.set;
    EXPECT_DOUBLE_EQ(spin->Value(), c.read) << c.set;
  }
  // Minimum and maximum both 0 count as no bounds, so -12.5 stays negative and, with no decimals,
  // shows as "-13".
  spin->SetDecimal(0);
  spin->SetMinValue(0);
  spin->SetMaxValue(0);
  spin->SetValue(-12.5);  // no bounds: negative values stay
  EXPECT_EQ(spin->Text(), "-13");
}

TEST_F(SpinFixture, ChangeEventOnlyWhenTheShownTextChanges) {
  spin->SetDecimal(4);
  changes.clear();
  spin->SetValue(90);
  // 90.00001 shows as "90.0000", as 90 does, so no event fires.
  spin->SetValue(90.00001);  // same text
  spin->SetValue(91);
  EXPECT_EQ(changes, (std::vector<QString>{"90.0000", "91.0000"}));
}

TEST_F(SpinFixture, TypedTextFiresPerKeyAndReadsAsANumberOrTheLowerBound) {
  spin->SetDecimal(4);
  spin->SetValue(1);
  changes.clear();
  type("-");
  EXPECT_EQ(changes, std::vector<QString>{"-"});
  // A lone "-" is no number; with no lower bound it reads as 0.
  EXPECT_EQ(spin->Value(), 0.0);  // no bounds: 0
  type("2.5");
  EXPECT_EQ(changes.back(), "2.5");
  // One change for "-", then one for each key of "2.5": "2", "2.", "2.5", four in all.
  EXPECT_EQ(changes.size(), 4u);
  EXPECT_EQ(spin->Value(), 2.5);

  // Empty or non-numeric text now reads as the lower bound, 1.
  spin->SetMinValue(1);
  spin->SetText("");
  EXPECT_EQ(spin->Value(), 1.0);
  spin->SetText("abc");
  EXPECT_EQ(spin->Value(), 1.0);
}

TEST_F(SpinFixture, TheLocaleDecimalSeparatorIsShownAndRead) {
  // The separator follows the default locale both in the text shown and in the text read; it is
  // set back to C so later tests see a point.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  spin->SetDecimal(2);
  spin->SetValue(1.5);
  EXPECT_EQ(spin->Text(), "1,50");
  spin->SetText("3,25");
  EXPECT_EQ(spin->Value(), 3.25);
  QLocale::setDefault(QLocale::c());
}

TEST_F(SpinFixture, ATypedValueOutsideABoundIsClampedWhenTheFocusLeaves) {
  spin->SetDecimal(2);
  spin->SetMaxValue(100);  // lower bound 0: none
  form.Show();
  const struct {
    const char* typed;
    const char* after;
  } cases[] = {
      {"150", "100.00"},
      {"-20", "-20"},
      {"50", "50"},
      {"-", "-"},
  };
  for (const auto& c : cases) {
    spin->SetText(c.typed);
    changes.clear();
    // A focus-out event sent straight to the widget starts the clamp; "150" above the maximum
    // becomes "100.00", while "-20" and "-" stay, as there is no lower bound.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(spin->Widget(), &out);
    EXPECT_EQ(spin->Text(), c.after) << c.typed;
    // An event fires only when the clamp rewrote the text.
    EXPECT_EQ(changes.size(), QString(c.typed) == c.after ? 0u : 1u) << c.typed;
  }
}

// The first character at the field's left edge as the field paints: 0 when it shows its start.
int FirstShown(QLineEdit* line) {
  line->grab();  // the field works out the part it shows when it paints
  // The cursor position at the left edge of the contents is the index of the first character
  // shown.
  return line->cursorPositionAt(QPoint(line->contentsRect().left(), line->height() / 2));
}

TEST_F(SpinFixture, ATextWiderThanTheFieldShowsItsStartUnlessBeingTyped) {
  spin->SetDecimal(4);
  spin->SetBounds(0, 0, 70, 24);
  form.Show();
  // The window must be active for setFocus to take effect.
  QApplication::setActiveWindow(form.Window());
  spin->Widget()->setFocus();
  ASSERT_TRUE(spin->Widget()->hasFocus());
  // Typed: the end shows while typing ...
  type("-12345678901.5");
  EXPECT_GT(FirstShown(line()), 0);
  // ... the start once the focus has gone to another control.
  other->Widget()->setFocus();
  EXPECT_EQ(FirstShown(line()), 0);
  // Set by code, with or without the focus, read-only or not.
  for (const bool focused : {false, true}) {
    for (const bool readOnly : {false, true}) {
      spin->SetReadOnly(readOnly);
      (focused ? spin->Widget() : other->Widget())->setFocus();
      spin->SetValue(focused ? -45440.9817 : -98765432.1234);
      EXPECT_EQ(FirstShown(line()), 0) << focused << readOnly;
    }
  }
}

TEST_F(SpinFixture, ArrowsStepByTheIncrementWithinTheBoundsUnlessReadOnly) {
  spin->SetDecimal(1);
  spin->SetIncrement(0.1);
  spin->SetMaxValue(1);
  spin->SetValue(0.95);
  // From 0.95 a step of 0.1 would reach 1.05; the maximum 1 holds it at "1.0", and a step down
  // from there gives "0.9".
  QTest::keyClick(spin->Widget(), Qt::Key_Up);
  EXPECT_EQ(spin->Text(), "1.0");
  QTest::keyClick(spin->Widget(), Qt::Key_Down);
  EXPECT_EQ(spin->Text(), "0.9");
  spin->SetReadOnly(true);
  QTest::keyClick(spin->Widget(), Qt::Key_Down);
  EXPECT_EQ(spin->Text(), "0.9");
  // Code still writes a read-only field.
  spin->SetValue(0.5);
  EXPECT_EQ(spin->Text(), "0.5");
}

TEST_F(SpinFixture, AFailedChangeHandlerIsShownAndTheValueStaysWhetherTypedOrSetByCode) {
  testsupport::ScriptedMessageBoxes boxes;
  spin->SetDecimal(0);
  changes.clear();
  spin->OnChange = [this](TComponent*) {
    changes.push_back(spin->Text());
    throw std::runtime_error("Repaint failed");
  };
  // The exception stays inside the spin edit and shows as an error box, so neither call throws,
  // and the text keeps the value that was set or typed.
  EXPECT_NO_THROW(spin->SetValue(5));
  type("7");
  EXPECT_NO_THROW(spin->SetText("8"));
  EXPECT_EQ(changes, (std::vector<QString>{"5", "7", "8"}));
  EXPECT_EQ(spin->Text(), "8");
  ASSERT_EQ(boxes.shown().size(), 3u);
  for (const auto& box : boxes.shown()) {
    EXPECT_EQ(box.text, "Repaint failed");
    EXPECT_EQ(box.flags, platform::MB_OK | platform::MB_ICONERROR);
  }
}
