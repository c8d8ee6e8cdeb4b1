/*
 * Button controls over Qt widgets: TButton and TBitBtn wrap a push button, and TSpeedButton wraps
 * a tool button. A Qt click runs Click under SafeCall. TButton's Click sets the parent form's
 * modal result when one is given, then fires OnClick. GlyphIcon splits glyph images into a normal
 * part and a disabled part.
 */
#include "vcl/buttons.h"

#include <QApplication>
#include <QIcon>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "vcl/application.h"
#include "vcl/form.h"
#include "vcl/window_building.h"

namespace vcl {
namespace {

QIcon GlyphIcon(const QPixmap& glyph, int numGlyphs) {
  if (glyph.isNull()) return {};
  // The glyph holds numGlyphs images side by side. A 32 by 16 glyph with a count of 2 gives a 16
  // by 16 normal image and a 16 by 16 disabled one; any further parts are unused. A count below 1
  // counts as 1.
  const int parts = std::max(1, numGlyphs);
  const int width = glyph.width() / parts;
  QIcon icon(glyph.copy(0, 0, width, glyph.height()));
  if (parts >= 2) icon.addPixmap(glyph.copy(width, 0, width, glyph.height()), QIcon::Disabled);
  return icon;
}

}  // namespace

TButton::TButton(TComponent* owner) : TWinControl(owner, new QPushButton) {
  // Enter on a focused button presses that button.
  Button()->setAutoDefault(true);
  // The lambda runs when Qt reports a click, so an exception from OnClick is shown in an error box
  // instead of reaching Qt.
  QObject::connect(Button(), &QPushButton::clicked, [this] { SafeCall([this] { Click(); }); });
}

QPushButton* TButton::Button() const { return static_cast<QPushButton*>(Widget()); }

QString TButton::Caption() const { return Button()->text(); }
void TButton::SetCaption(const QString& caption) { Button()->setText(caption); }

void TButton::SetDefault(bool value) {
  default_ = value;
  Button()->setDefault(value);
}

void TButton::Click() {
  if (modalResult_ != mrNone) {
    // The result is set before OnClick runs, so a handler that closes the form finds it already in
    // place.
    if (TForm* form = ParentForm()) form->SetModalResult(modalResult_);
  }
  if (OnClick) OnClick(this);
}

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {}

void TBitBtn::SetGlyph(const QPixmap& glyph, int numGlyphs) {
  Button()->setIcon(GlyphIcon(glyph, numGlyphs));
  // The icon size equals one part of the glyph, not the whole strip.
  if (!glyph.isNull()) Button()->setIconSize(QSize(glyph.width() / std::max(1, numGlyphs), glyph.height()));
}

void TBitBtn::SetKind(TBitBtnKind kind) {
  kind_ = kind;
  switch (kind) {
    case TBitBtnKind::bkOK:
      Button()->setIcon(QIcon(StockGlyph(QStyle::SP_DialogOkButton)));
      SetModalResult(mrOk);
      SetDefault(true);
      break;
    case TBitBtnKind::bkCancel:
      Button()->setIcon(QIcon(StockGlyph(QStyle::SP_DialogCancelButton)));
      SetModalResult(mrCancel);
      SetCancel(true);
      break;
    case TBitBtnKind::bkAll:
      Button()->setIcon(QIcon(StockGlyph(QStyle::SP_DialogApplyButton)));
      break;
    case TBitBtnKind::bkRetry:
      Button()->setIcon(QIcon(StockGlyph(QStyle::SP_BrowserReload)));
      break;
    case TBitBtnKind::bkCustom:
      break;
  }
}

TSpeedButton::TSpeedButton(TComponent* owner) : TControl(owner, new QToolButton) {
  // The button never takes focus and is drawn flat until the pointer hovers over it.
  Button()->setFocusPolicy(Qt::NoFocus);
  Button()->setAutoRaise(true);
  QObject::connect(Button(), &QToolButton::clicked, [this] { SafeCall([this] { Click(); }); });
}

QToolButton* TSpeedButton::Button() const { return static_cast<QToolButton*>(Widget()); }

QString TSpeedButton::Caption() const { return Button()->text(); }
void TSpeedButton::SetCaption(const QString& caption) {
  Button()->setText(caption);
  // An empty caption shows the icon alone.
  Button()->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::SetGlyph(const QPixmap& glyph, int numGlyphs) {
  Button()->setIcon(GlyphIcon(glyph, numGlyphs));
  if (!glyph.isNull()) Button()->setIconSize(QSize(glyph.width() / std::max(1, numGlyphs), glyph.height()));
}

void TSpeedButton::Click() {
  if (OnClick) OnClick(this);
}

}  // namespace vcl
