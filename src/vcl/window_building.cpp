/*
 * Builds the pieces windows are made of: fonts, cached stock glyphs and labelled field rows.
 * StockGlyph looks a glyph up in QPixmapCache by the enum's value and calls LoadGlyph only on a
 * miss. StockGlyphPair paints that glyph next to a disabled copy that the style generates from it.
 * Each Make function creates its control with Make<T> under the given owner and parent, then sets
 * its properties. MakeFieldRow calls these in the order label, field, note and stores each pointer
 * through the row's references.
 */
#include "vcl/window_building.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>

#include "vcl/make_component.h"

namespace vcl {

QFont WindowFont() { return QFont(QStringLiteral("Tahoma"), 8); }

QFont BoldFont(int points) {
  QFont font(QStringLiteral("Tahoma"), points);
  font.setBold(true);
  return font;
}

namespace {

constexpr int kGlyphSize = 16;

// The style's picture at the size it is shown. Its icon reads every size it holds (up to
// 128 pixels), so the style's own picture of that size is taken where it has one; at a
// higher pixel ratio, or where the style has none that small, the icon draws it.
QPixmap LoadGlyph(QStyle::StandardPixmap which) {
  QStyle* const style = QApplication::style();
  if (qApp->devicePixelRatio() == 1.0) {
    const QPixmap picture = style->standardPixmap(which);
    // A null picture, or one wider or taller than 16 pixels, falls through to the icon, which
    // draws at 16 x 16.
    if (!picture.isNull() && picture.width() <= kGlyphSize && picture.height() <= kGlyphSize) return picture;
  }
  return style->standardIcon(which).pixmap(kGlyphSize, kGlyphSize);
}

}  // namespace

QPixmap StockGlyph(QStyle::StandardPixmap which) {
  // There is one entry per enum value; if QPixmapCache evicts it, the next call loads and inserts
  // it again.
  const QString key = QStringLiteral("vcl-stock-glyph-%1").arg(static_cast<int>(which));
  QPixmap glyph;
  if (!QPixmapCache::find(key, &glyph)) {
    glyph = LoadGlyph(which);
    QPixmapCache::insert(key, glyph);
  }
  return glyph;
}

QPixmap StockGlyphPair(QStyle::StandardPixmap which) {
  const QPixmap normal = StockGlyph(which);
  // The disabled picture as an icon makes it from the normal one.
  QStyleOption option;
  // The application palette lets the style tint the disabled copy in the current colours.
  option.palette = QApplication::palette();
  const QPixmap disabled = QApplication::style()->generatedIconPixmap(QIcon::Disabled, normal, &option);
  // The strip is 32 x 16, with the normal glyph at x 0 and the disabled one at x 16; it is filled
  // transparent first because a new QPixmap's content is undefined.
  QPixmap pair(2 * kGlyphSize, kGlyphSize);
  pair.fill(Qt::transparent);
  QPainter painter(&pair);
  painter.drawPixmap(0, 0, normal);
  painter.drawPixmap(kGlyphSize, 0, disabled);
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
  // The value is set only after the decimals, increment, limits and bounds, so it is applied
  // against the final settings.
  edit->SetValue(settings.value);
  // Read-only is only ever switched on here, never explicitly off.
  if (settings.readOnly) edit->SetReadOnly(true);
  return edit;
}

void MakeFieldRow(TComponent* owner, TWinControl* parent, const SpinFieldRow& row, const RowBoxes& boxes,
                  const QFont* fieldFont) {
  // The row's members are references, so assigning through the const row writes the window's own
  // pointer variables.
  row.label = MakeLabel(owner, parent, row.labelName, row.caption, boxes.label);
  row.field = MakeSpinEdit(owner, parent, row.fieldName, row.settings, boxes.field);
  if (fieldFont != nullptr) row.field->SetFont(*fieldFont);
  if (row.note.label != nullptr) {
    // The note's x is the field's right edge plus 4: a field at x 100 and width 60 puts the note
    // at x 164.
    const QRect box(boxes.field.x() + boxes.field.width() + 4, boxes.label.y(), row.note.width, boxes.label.height());
    *row.note.label = MakeLabel(owner, parent, row.note.name, row.note.text, box);
  }
}

void MakeFieldRow(TComponent* owner, TWinControl* parent, const DateFieldRow& row, const RowBoxes& boxes) {
  row.label = MakeLabel(owner, parent, row.labelName, row.caption, boxes.label);
  row.field = MakeDatePicker(owner, parent, row.fieldName, boxes.field);
}

}  // namespace vcl
