#include "vcl/window_building.h"

#include <QApplication>
#include <QPainter>

#include "vcl/make_component.h"

namespace vcl {

QFont WindowFont() { return QFont(QStringLiteral("Tahoma"), 8); }

QFont BoldFont(int points) {
  QFont font(QStringLiteral("Tahoma"), points);
  font.setBold(true);
  return font;
}

QPixmap StockGlyph(QStyle::StandardPixmap which) { return QApplication::style()->standardIcon(which).pixmap(16, 16); }

QPixmap StockGlyphPair(QStyle::StandardPixmap which) {
  const QIcon icon = QApplication::style()->standardIcon(which);
  QPixmap pair(32, 16);
  pair.fill(Qt::transparent);
  QPainter painter(&pair);
  painter.drawPixmap(0, 0, icon.pixmap(16, 16, QIcon::Normal));
  painter.drawPixmap(16, 0, icon.pixmap(16, 16, QIcon::Disabled));
  return pair;
}

TLabel* MakeLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, const QRect& bounds) {
  auto* label = Make<TLabel>(owner, parent, name);
  label->SetCaption(QString::fromUtf8(caption));
  label->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
  return label;
}

TDateTimePicker* MakeDatePicker(TComponent* owner, TWinControl* parent, const char* name, const QRect& bounds) {
  auto* picker = Make<TDateTimePicker>(owner, parent, name);
  picker->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
  return picker;
}

TRxSpinEdit* MakeSpinEdit(TComponent* owner, TWinControl* parent, const char* name, const SpinSettings& settings,
                          const QRect& bounds) {
  auto* edit = Make<TRxSpinEdit>(owner, parent, name);
  edit->SetDecimal(settings.decimals);
  edit->SetIncrement(settings.increment);
  edit->SetMinValue(settings.minValue);
  edit->SetMaxValue(settings.maxValue);
  edit->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
  edit->SetValue(settings.value);
  if (settings.readOnly) edit->SetReadOnly(true);
  return edit;
}

void MakeFieldRow(TComponent* owner, TWinControl* parent, const SpinFieldRow& row, const RowBoxes& boxes,
                  const QFont* fieldFont) {
  row.label = MakeLabel(owner, parent, row.labelName, row.caption, boxes.label);
  row.field = MakeSpinEdit(owner, parent, row.fieldName, row.settings, boxes.field);
  if (fieldFont != nullptr) row.field->SetFont(*fieldFont);
  if (row.note.label != nullptr) {
    const QRect box(boxes.field.x() + boxes.field.width() + 4, boxes.label.y(), row.note.width, boxes.label.height());
    *row.note.label = MakeLabel(owner, parent, row.note.name, row.note.text, box);
  }
}

void MakeFieldRow(TComponent* owner, TWinControl* parent, const DateFieldRow& row, const RowBoxes& boxes) {
  row.label = MakeLabel(owner, parent, row.labelName, row.caption, boxes.label);
  row.field = MakeDatePicker(owner, parent, row.fieldName, boxes.field);
}

}  // namespace vcl
