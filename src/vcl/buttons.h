#pragma once
// Push button, bitmap button with a glyph, and speed button.
#include <QPixmap>

#include "vcl/control.h"

class QPushButton;
class QToolButton;

namespace vcl {

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* owner);

  QString Caption() const;
  void SetCaption(const QString& caption);

  // A modal result other than mrNone is given to the window before the click event runs.
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result) { modalResult_ = result; }
  // Enter presses the default button, Esc the cancel button, when the focused control does not use the key.
  bool Default() const { return default_; }
  void SetDefault(bool value);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }

  TNotifyEvent OnClick;
  // A click as by the user: the window's modal result, then OnClick.
  void Click();

 protected:
  QPushButton* Button() const;

 private:
  int modalResult_ = 0;
  bool default_ = false;
  bool cancel_ = false;
};

enum class TBitBtnKind { bkCustom, bkOK, bkCancel, bkAll, bkRetry };

class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TComponent* owner);

  // A picture strip of `numGlyphs` images side by side: normal, then disabled.
  void SetGlyph(const QPixmap& glyph, int numGlyphs = 1);
  // A kind other than bkCustom brings its standard glyph; bkOK and bkCancel also their
  // modal result and default or cancel role.
  void SetKind(TBitBtnKind kind);
  TBitBtnKind Kind() const { return kind_; }

 private:
  TBitBtnKind kind_ = TBitBtnKind::bkCustom;
};

class TSpeedButton : public TControl {
 public:
  explicit TSpeedButton(TComponent* owner);

  QString Caption() const;
  void SetCaption(const QString& caption);
  void SetGlyph(const QPixmap& glyph, int numGlyphs = 1);

  TNotifyEvent OnClick;
  void Click();

 private:
  QToolButton* Button() const;
};

}  // namespace vcl
