#pragma once
// Numeric spin edit. The value is held as the shown text: a value set by code is
// clamped to the bounds and shown rounded to the field's decimals in fixed notation
// (platform::FormatFixed), and reading parses the text (platform::ParseFloat; a text
// that is no number reads as the lower bound, 0 when there is none). A bound of 0 means
// none. A typed value outside a bound is clamped when the field loses the focus. A text
// set by code, and a typed one once the focus has left, shows from its start: a sign or
// a leading digit is never scrolled out of a narrow field. OnChange fires for every
// change of the text, typed or set by code, and runs under SafeCall either way: an
// exception leaving it is shown and does not reach the code that set the value.
#include "vcl/control.h"

class QAbstractSpinBox;
class QLineEdit;

namespace vcl {

class TRxSpinEdit : public TWinControl {
 public:
  explicit TRxSpinEdit(TComponent* owner);

  int Decimal() const { return decimals_; }
  void SetDecimal(int decimals);  // shows the value again with the new decimals
  double Increment() const { return increment_; }
  void SetIncrement(double increment) { increment_ = increment; }
  double MinValue() const { return minValue_; }
  void SetMinValue(double value) { minValue_ = value; }
  double MaxValue() const { return maxValue_; }
  void SetMaxValue(double value) { maxValue_ = value; }

  double Value() const;
  void SetValue(double value);
  QString Text() const;
  void SetText(const QString& text);  // as typed: no clamping, no rounding

  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);

  TNotifyEvent OnChange;

  // The value within the non-zero bounds.
  double CheckValue(double value) const;

 private:
  class SpinBox;
  friend class SpinBox;
  void Step(int steps);
  void ClampOnExit();
  void ShowStart();
  QLineEdit* Line() const;

  int decimals_ = 2;
  double increment_ = 1;
  double minValue_ = 0;
  double maxValue_ = 0;
};

}  // namespace vcl
