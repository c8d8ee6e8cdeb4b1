#pragma once
// What the windows are built from: the house font, bold fonts, stock glyphs, and
// the rows of labelled fields that a window's table of controls lists. Each control
// is owned by the window (make_component.h) and placed in a parent control; the rows
// are made in table order, the order window translation walks.
//
// A glyph is read once, at the 16 pixels it is shown, and kept in QPixmapCache: the
// style's own picture of that size, not its icon, which decodes every size it holds up
// to 128 pixels (about 4 ms of a start). The icon draws it only where the style has no
// picture that small or the screen's pixel ratio is above 1. TBitBtn::SetKind does the same.
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QStyle>

#include "vcl/datetimepicker.h"
#include "vcl/spinedit.h"
#include "vcl/textcontrols.h"

namespace vcl {

QFont WindowFont();          // the 8-point Tahoma of every window
QFont BoldFont(int points);  // Tahoma, bold

// A picture of the style's stock set, 16 x 16, read once at that size.
QPixmap StockGlyph(QStyle::StandardPixmap which);
// The same as a strip of two (SetGlyph(..., 2)): normal, then disabled.
QPixmap StockGlyphPair(QStyle::StandardPixmap which);

TLabel* MakeLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, const QRect& bounds);
TDateTimePicker* MakeDatePicker(TComponent* owner, TWinControl* parent, const char* name, const QRect& bounds);

// A spin edit's settings as a table of controls gives them.
struct SpinSettings {
  int decimals;
  double minValue;  // 0: no bound
  double maxValue;  // 0: no bound
  double increment;
  double value;  // initial
  bool readOnly = false;
};
TRxSpinEdit* MakeSpinEdit(TComponent* owner, TWinControl* parent, const char* name, const SpinSettings& settings,
                          const QRect& bounds);

// A label after a field ("%"), where the window keeps it, its name, text and width.
struct FieldNote {
  TLabel** label = nullptr;
  const char* name = nullptr;
  const char* text = nullptr;
  int width = 0;
};

// One labelled numeric field: where the window keeps the label and the field, their
// names, the label's text and the field's settings, and an optional note after the field.
struct SpinFieldRow {
  TLabel*& label;
  const char* labelName;
  const char* caption;
  TRxSpinEdit*& field;
  const char* fieldName;
  SpinSettings settings;
  FieldNote note = {};
};

// One labelled date field.
struct DateFieldRow {
  TLabel*& label;
  const char* labelName;
  const char* caption;
  TDateTimePicker*& field;
  const char* fieldName;
};

// Where a row's label and field go.
struct RowBoxes {
  QRect label;
  QRect field;
};

// Makes the label, then the field (in `fieldFont` when given), then the note 4 pixels
// right of the field and level with the label.
void MakeFieldRow(TComponent* owner, TWinControl* parent, const SpinFieldRow& row, const RowBoxes& boxes,
                  const QFont* fieldFont = nullptr);
void MakeFieldRow(TComponent* owner, TWinControl* parent, const DateFieldRow& row, const RowBoxes& boxes);

}  // namespace vcl
