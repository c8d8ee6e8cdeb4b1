/*
 * Turns a window class name, style bits and extended style bits into a Qt widget, and gives text,
 * check and background access to those widgets afterwards. CreateControl maps "STATIC" to
 * StaticText, "EDIT" to QLineEdit and "BUTTON" to QCheckBox or PushButton, then applies the edge,
 * enabled state and geometry and shows the widget. The accessors find the kind again by
 * dynamic_cast, so any other widget is left alone or yields an empty text or false.
 */
#include "installer/windows/controls.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace installer {
namespace {

// CR LF pairs are replaced first so each pair becomes one line break, not two: "a\r\nb" shows as
// two lines, while "a\r\rb" shows an empty line between them.
QString Shown(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text.replace('\r', '\n');
}

// Only SS_CENTER centres; every other type, SS_SIMPLE included, is left-aligned, and all are
// top-aligned.
Qt::Alignment StaticAlignment(unsigned type) {
  return (type == SS_CENTER ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
}

// Only QFrame-based controls (the static texts) get an edge here; when both bits are set the
// client edge wins, giving 2 pixels.
void SetEdge(QWidget* control, unsigned exStyle) {
  auto* frame = dynamic_cast<QFrame*>(control);
  if (frame == nullptr) return;
  if (exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) {
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(exStyle & WS_EX_CLIENTEDGE ? 2 : 1);
  }
}

}  // namespace

StaticText::StaticText(const QString& text, unsigned style, QWidget* parent) : QLabel(parent) {
  const unsigned type = style & SS_TYPEMASK;
  setTextFormat(Qt::PlainText);
  setAlignment(StaticAlignment(type));
  // SS_SIMPLE is the single-line type, so it alone does not wrap.
  setWordWrap(type != SS_SIMPLE);
  SetText(text);
}

void StaticText::SetText(const QString& text) {
  text_ = text;
  setText(Shown(text));
  // A status text must show while the step that set it still runs.
  if (isVisible()) repaint();
}

void PushButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Ignoring passes Enter on to the parent instead of clicking this button.
    event->ignore();
    return;
  }
  QPushButton::keyPressEvent(event);
}

QWidget* CreateControl(const QString& ClassName, const QString& Text, unsigned Style, unsigned ExStyle, int X, int Y,
                       int Width, int Height, QWidget* Parent) {
  QWidget* control = nullptr;
  if (ClassName == QLatin1String("STATIC")) {
    control = new StaticText(Text, Style, Parent);
  } else if (ClassName == QLatin1String("EDIT")) {
    auto* edit = new QLineEdit(Text, Parent);
    edit->setReadOnly(Style & ES_READONLY);
    edit->setFrame(ExStyle & WS_EX_CLIENTEDGE);
    control = edit;
  } else if (ClassName == QLatin1String("BUTTON")) {
    const unsigned type = Style & BS_TYPEMASK;
    if (type == BS_AUTOCHECKBOX) {
      control = new QCheckBox(Text, Parent);
    } else {
      auto* button = new PushButton(Text, Parent);
      button->setDefault(type == BS_DEFPUSHBUTTON);
      control = button;
    }
  } else {
    // An unknown class creates nothing.
    return nullptr;
  }
  SetEdge(control, ExStyle);
  control->setEnabled(!(Style & WS_DISABLED));
  control->setGeometry(X, Y, Width, Height);
  control->show();
  return control;
}

QString GetWindowText(const QWidget* control, int bufferUnits) {
  QString text;
  // The text as it was set, carriage returns included, not the one the label shows.
  if (const auto* label = dynamic_cast<const StaticText*>(control)) {
    text = label->Text();
  } else if (const auto* edit = dynamic_cast<const QLineEdit*>(control)) {
    text = edit->text();
  } else if (const auto* button = dynamic_cast<const QAbstractButton*>(control)) {
    text = button->text();
  }
  // bufferUnits 256 keeps at most 255 units; 1 or less gives an empty text.
  return text.left(std::max(bufferUnits - 1, 0));
}

void SetWindowText(QWidget* control, const QString& text) {
  if (auto* label = dynamic_cast<StaticText*>(control)) {
    label->SetText(text);
  } else if (auto* edit = dynamic_cast<QLineEdit*>(control)) {
    edit->setText(text);
  } else if (auto* button = dynamic_cast<QAbstractButton*>(control)) {
    button->setText(text);
  }
}

bool IsButtonChecked(const QWidget* control) {
  const auto* button = dynamic_cast<const QAbstractButton*>(control);
  return button != nullptr && button->isChecked();
}

void SetButtonChecked(QWidget* control, bool checked) {
  if (auto* button = dynamic_cast<QAbstractButton*>(control)) button->setChecked(checked);
}

void SetStaticBackground(QWidget* control, const QBrush& brush) {
  QPalette palette = control->palette();
  if (dynamic_cast<QLineEdit*>(control) != nullptr) {
    palette.setBrush(QPalette::Base, brush);
  } else {
    palette.setBrush(QPalette::Window, brush);
    control->setAutoFillBackground(true);
  }
  control->setPalette(palette);
}

}  // namespace installer
