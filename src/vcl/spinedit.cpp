/*
 * The spin edit holds its value only as the line edit's text. SpinBox passes arrow steps and focus
 * loss to TRxSpinEdit, which parses the text, adds the increment, clamps the result and writes it
 * back formatted. Every write goes through SetText, which blocks the line edit's signals so the
 * typed-change connection stays silent, and then fires OnChange once itself.
 */
#include "vcl/spinedit.h"

#include <QAbstractSpinBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <cmath>

#include "platform/floattext.h"
#include "vcl/application.h"

namespace vcl {

class TRxSpinEdit::SpinBox final : public QAbstractSpinBox {
 public:
  explicit SpinBox(TRxSpinEdit* edit) : edit_(edit) {}
  QLineEdit* Line() const { return lineEdit(); }

  void stepBy(int steps) override {
    SafeCall([this, steps] { edit_->Step(steps); });
  }
  // Any text may be typed; the field reads what it can from it.
  QValidator::State validate(QString& /*input*/, int& /*pos*/) const override { return QValidator::Acceptable; }

 protected:
  // A read-only field shows no active arrows, and Step also returns early for one.
  StepEnabled stepEnabled() const override { return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled); }
  void focusOutEvent(QFocusEvent* event) override {
    QAbstractSpinBox::focusOutEvent(event);
    SafeCall([this] { edit_->ClampOnExit(); });
    // Another window that takes the focus for a while leaves the typing where it was.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) edit_->ShowStart();
  }

 private:
  TRxSpinEdit* edit_;
};

TRxSpinEdit::TRxSpinEdit(TComponent* owner) : TWinControl(owner, new SpinBox(this)) {
  SetText(platform::FormatFixed(0, decimals_));
  // Only typed edits reach this connection, because SetText blocks it.
  QObject::connect(Line(), &QLineEdit::textEdited, [this] { Fire(OnChange, this); });
}

QLineEdit* TRxSpinEdit::Line() const { return static_cast<SpinBox*>(Widget())->Line(); }

void TRxSpinEdit::SetDecimal(int decimals) {
  decimals_ = decimals;
  // Reads the shown text and writes it back, so the value is clamped and formatted again with the
  // new number of decimals.
  SetValue(Value());
}

double TRxSpinEdit::CheckValue(double value) const {
  // A bound of 0 is skipped. For example, with max 10 and min 0, the value 12 becomes 10 and -5
  // stays -5.
  if (maxValue_ != 0 && value > maxValue_) value = maxValue_;
  if (minValue_ != 0 && value < minValue_) value = minValue_;
  return value;
}

double TRxSpinEdit::Value() const { return platform::ParseFloat(Text()).value_or(minValue_); }

void TRxSpinEdit::SetValue(double value) { SetText(platform::FormatFixed(CheckValue(value), decimals_)); }

QString TRxSpinEdit::Text() const { return Line()->text(); }

void TRxSpinEdit::SetText(const QString& text) {
  if (text == Line()->text()) return;
  {
    const QSignalBlocker block(Line());
    Line()->setText(text);
  }
  ShowStart();
  // Guarded as a typed change is: the code that set the value goes on after a failed handler.
  Fire(OnChange, this);
}

bool TRxSpinEdit::ReadOnly() const { return static_cast<SpinBox*>(Widget())->isReadOnly(); }
void TRxSpinEdit::SetReadOnly(bool readOnly) { static_cast<SpinBox*>(Widget())->setReadOnly(readOnly); }

void TRxSpinEdit::Step(int steps) {
  if (ReadOnly()) return;
  // For example, with increment 0.5, two steps up from 1 ask for 2, and SetValue then clamps that
  // to the bounds.
  SetValue(Value() + steps * increment_);
}

void TRxSpinEdit::ShowStart() { Line()->setCursorPosition(0); }

void TRxSpinEdit::ClampOnExit() {
  const double value = Value();
  // Only an out-of-bounds value is rewritten, so a text within the bounds keeps the form in which
  // it was typed.
  if (CheckValue(value) != value) SetValue(value);
}

}  // namespace vcl
