#include "screen_checks.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

#include "x_stacking.h"

namespace displaytest {
namespace {

constexpr int kWaitMs = 10000;
// Pixels that may differ while a window counts as shown: a text cursor blinks.
constexpr long kBlinkingPixels = 64;

// The part of `window` (in its own coordinates) that no other window of the program
// above it covers.
QRegion UncoveredPart(QWidget* window) {
  const XStacking stacking;
  const long place = stacking.PlaceOf(window->winId());
  QRegion part(window->rect());
  for (QWidget* other : QApplication::topLevelWidgets()) {
    if (other == window || !other->isVisible() || stacking.PlaceOf(other->winId()) <= place) continue;
    part -= QRegion(other->frameGeometry().translated(-window->mapToGlobal(QPoint(0, 0))));
  }
  return part;
}

// Whether two colours differ by no more than the shading of a scaled icon.
bool Near(QRgb a, QRgb b) {
  constexpr int kShade = 64;
  return std::abs(qRed(a) - qRed(b)) <= kShade && std::abs(qGreen(a) - qGreen(b)) <= kShade &&
         std::abs(qBlue(a) - qBlue(b)) <= kShade;
}

// Whether the server's pixel at (x, y) is, or nearly is, the painted one there or next
// to it: Qt places and shades some icons a little apart when it renders a window into a
// picture.
bool PaintedAt(const QImage& server, const QImage& painted, int x, int y) {
  if (!server.valid(x, y)) return false;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (painted.valid(x + dx, y + dy) && Near(painted.pixel(x + dx, y + dy), server.pixel(x, y))) return true;
    }
  }
  return false;
}

// How many of the uncovered pixels the server shows otherwise than Qt paints them; -1
// when no part of the window is uncovered.
long DifferingPixels(QWidget* window, QImage* server) {
  *server = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage painted = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRegion part = UncoveredPart(window);
  if (part.isEmpty()) return -1;
  long differing = 0;
  for (const QRect& r : part) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        if (!PaintedAt(*server, painted, x, y)) ++differing;
      }
    }
  }
  return differing;
}

void SaveScreenshot(const QImage& image, const QString& name) {
  const QString folder = qEnvironmentVariable("RZ_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  image.save(folder + '/' + name + ".png");
}

QString Describe(const QWidget* w) {
  QString text = QString::fromLatin1(w->metaObject()->className());
  if (!w->objectName().isEmpty()) text += " " + w->objectName();
  return text;
}

// A label whose text is not seen whole: laid out in the label (wrapped when the label
// wraps), it needs more room than the label has, or its parents hide part of it.
QString LabelProblem(const QLabel* label) {
  const QString text = label->text();
  if (text.isEmpty() || !label->isVisible()) return {};
  const QRect room = label->contentsRect();
  const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
  const QFontMetrics metrics = label->fontMetrics();
  // A cut descender still reads.
  const QRect textBox = metrics.boundingRect(room, flags, text).adjusted(0, 0, 0, -metrics.descent());
  if (textBox.width() > room.width() || textBox.height() > room.height()) {
    return QString("label \"%1\" needs %2 x %3 pixels and has %4 x %5")
        .arg(text)
        .arg(textBox.width())
        .arg(textBox.height())
        .arg(room.width())
        .arg(room.height());
  }
  // The outermost pixels of a line's box hold no ink.
  const QRect hidden = (QRegion(textBox.adjusted(1, 1, -1, 0)) - label->visibleRegion()).boundingRect();
  if (!hidden.isEmpty()) {
    return QString("label \"%1\": %2 x %3 pixels of its text are hidden by its parents")
        .arg(text)
        .arg(hidden.width())
        .arg(hidden.height());
  }
  return {};
}

// A field that shows a later part of its text than the start: the first character
// is not the one at the field's left edge.
QString FieldProblem(const QAbstractSpinBox* field) {
  if (!field->isVisible() || (field->hasFocus() && !field->isReadOnly())) return {};
  auto* line = field->findChild<QLineEdit*>();
  if (line == nullptr || line->text().isEmpty()) return {};
  const int first = line->cursorPositionAt(QPoint(line->contentsRect().left(), line->height() / 2));
  if (first == 0) return {};
  return QString("%1 shows \"%2\" from character %3").arg(Describe(field), line->text()).arg(first);
}

}  // namespace

QString ShownAsPainted(QWidget* window, const QString& name) {
  if (window == nullptr) return "no window";
  QImage server;
  long differing = -1;
  const bool shown = QTest::qWaitFor(
      [&] {
        if (window->windowHandle() == nullptr || !window->windowHandle()->isExposed()) return false;
        differing = DifferingPixels(window, &server);
        return differing >= 0 && differing <= kBlinkingPixels;
      },
      kWaitMs);
  SaveScreenshot(server, name);
  if (shown) return {};
  if (window->windowHandle() == nullptr || !window->windowHandle()->isExposed()) {
    return QString("%1 \"%2\" is not exposed on the X server").arg(name, window->windowTitle());
  }
  if (differing < 0) return QString("%1 \"%2\" is covered by other windows").arg(name, window->windowTitle());
  return QString("%1 \"%2\": the X server shows %3 of its %4 x %5 pixels otherwise than the program paints them")
      .arg(name, window->windowTitle())
      .arg(differing)
      .arg(window->width())
      .arg(window->height());
}

QStringList HiddenTexts(QWidget* window) {
  // As painted: a field works out which part of its text it shows when it paints.
  window->grab();
  QStringList problems;
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    const QString p = LabelProblem(label);
    if (!p.isEmpty()) problems << p;
  }
  for (const QAbstractSpinBox* field : window->findChildren<QAbstractSpinBox*>()) {
    const QString p = FieldProblem(field);
    if (!p.isEmpty()) problems << p;
  }
  return problems;
}

struct WhenShown::Watch {
  QTimer timer;
  bool ran = false;
};

WhenShown::WhenShown(std::function<QWidget*()> find, std::function<void(QWidget*)> act)
    : watch_(std::make_shared<Watch>()) {
  // A look every few milliseconds from whatever loop runs: the one that shows the
  // window runs `act`, so that its window stays open while `act` looks at it.
  std::weak_ptr<Watch> weak = watch_;
  QObject::connect(&watch_->timer, &QTimer::timeout, [weak, find, act] {
    const std::shared_ptr<Watch> watch = weak.lock();
    if (watch == nullptr || watch->ran) return;
    QWidget* window = find();
    if (window == nullptr) return;
    watch->ran = true;
    watch->timer.stop();
    act(window);
  });
  watch_->timer.start(10);
}

WhenShown::~WhenShown() { watch_->timer.stop(); }

bool WhenShown::ran() const { return watch_->ran; }

std::function<QWidget*()> NewMessageBox() {
  auto before = std::make_shared<QPointer<QWidget>>(QApplication::activeModalWidget());
  return [before]() -> QWidget* {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box != nullptr && box != before->data() && box->isVisible() ? box : nullptr;
  };
}

std::function<QWidget*()> Window(QWidget* window) {
  QPointer<QWidget> watched(window);
  return [watched]() -> QWidget* {
    QWidget* w = watched.data();
    return w != nullptr && w->isVisible() ? w : nullptr;
  };
}

void CheckAndAnswer(QWidget* window, const QString& name, int standardButton) {
  auto* box = qobject_cast<QMessageBox*>(window);
  ASSERT_NE(box, nullptr) << name.toStdString();
  EXPECT_EQ(ShownAsPainted(box, name).toStdString(), "");
  EXPECT_EQ(HiddenTexts(box).join('\n').toStdString(), "");
  QAbstractButton* button = box->button(static_cast<QMessageBox::StandardButton>(standardButton));
  if (button != nullptr) {
    button->click();
  } else {
    ADD_FAILURE() << name.toStdString() << " has no such button";
    box->reject();
  }
}

}  // namespace displaytest
