/*
 * Label, edit and memo wrap a QLabel, a QLineEdit and a QPlainTextEdit. TStrings reads the memo's
 * whole text as a list of lines on each call, changes that list, and writes all of it back. So
 * each Get, Set, Insert or Delete makes a pass over the whole memo. LoadFromFile decodes a file's
 * bytes according to its byte-order mark and splits them into lines before a single write.
 */
#include "vcl/textcontrols.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStringDecoder>
#include <QTextDocument>

#include "platform/ansi_codepage.h"
#include "vcl/application.h"
#include "vcl/load_file.h"

namespace vcl {

TLabel::TLabel(TComponent* owner) : TControl(owner, new QLabel) { Label()->setTextFormat(Qt::PlainText); }
QLabel* TLabel::Label() const { return static_cast<QLabel*>(Widget()); }
QString TLabel::Caption() const { return Label()->text(); }
void TLabel::SetCaption(const QString& caption) {
  Label()->setText(caption);
  FitCaption();
}
void TLabel::SetWordWrap(bool wrap) { Label()->setWordWrap(wrap); }
void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  FitCaption();
}
void TLabel::FitCaption() {
  // Only the width follows the caption; the height stays as it was set.
  if (autoSize_) SetWidth(Label()->sizeHint().width());
}

TEdit::TEdit(TComponent* owner) : TWinControl(owner, new QLineEdit) {
  // Only typed changes reach this connection, because SetText blocks it and fires OnChange itself.
  QObject::connect(Edit(), &QLineEdit::textEdited, [this] { Fire(OnChange, this); });
}
QLineEdit* TEdit::Edit() const { return static_cast<QLineEdit*>(Widget()); }
QString TEdit::Text() const { return Edit()->text(); }

void TEdit::SetText(const QString& text) {
  // Setting the text that is already shown returns here, so it fires no OnChange.
  if (text == Edit()->text()) return;
  {
    const QSignalBlocker block(Edit());
    Edit()->setText(text);
  }
  if (OnChange) OnChange(this);
}

bool TEdit::ReadOnly() const { return Edit()->isReadOnly(); }
void TEdit::SetReadOnly(bool readOnly) { Edit()->setReadOnly(readOnly); }

TMemo::TMemo(TComponent* owner) : TWinControl(owner, new QPlainTextEdit), lines_(*this) {}
QPlainTextEdit* TMemo::Editor() const { return static_cast<QPlainTextEdit*>(Widget()); }
void TMemo::SetWordWrap(bool wrap) {
  Editor()->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}
void TMemo::Repaint() { Editor()->viewport()->repaint(); }

QStringList TStrings::Read() const {
  // The raw text, lines apart by paragraph separators: the plain-text view would
  // turn no-break spaces into blanks and line separators into line breaks.
  const QString text = memo_.Editor()->document()->toRawText();
  // An empty memo has no lines rather than one empty line, which is what splitting an empty text
  // would give.
  if (text.isEmpty()) return {};
  return text.split(QChar::ParagraphSeparator);
}

// The lines are joined with LF, and the plain-text editor turns each line into a paragraph of its
// own.
void TStrings::Write(const QStringList& lines) { memo_.Editor()->setPlainText(lines.join('\n')); }

void TStrings::Check(int index, int limit) {
  if (index < 0 || index >= limit) throw Exception(QString("List index out of bounds (%1)").arg(index));
}

int TStrings::Count() const { return static_cast<int>(Read().size()); }

QString TStrings::Get(int index) const {
  const QStringList lines = Read();
  Check(index, static_cast<int>(lines.size()));
  return lines[index];
}

void TStrings::Set(int index, const QString& text) {
  QStringList lines = Read();
  Check(index, static_cast<int>(lines.size()));
  lines[index] = text;
  Write(lines);
}

void TStrings::Insert(int index, const QString& text) {
  QStringList lines = Read();
  // The limit is Count() + 1, so with 3 lines index 3 is accepted and appends a line.
  Check(index, static_cast<int>(lines.size()) + 1);
  lines.insert(index, text);
  Write(lines);
}

void TStrings::Delete(int index) {
  QStringList lines = Read();
  Check(index, static_cast<int>(lines.size()));
  lines.removeAt(index);
  Write(lines);
}

void TStrings::Add(const QString& text) { Insert(Count(), text); }
void TStrings::Clear() { Write({}); }

void TStrings::LoadFromFile(const QString& path) {
  const QByteArray bytes = LoadFileBytes(path);
  QString text;
  // The byte-order marks are 3 bytes for UTF-8 and 2 bytes for UTF-16 little or big endian. The
  // mark is cut off before decoding.
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    text = QString::fromUtf8(bytes.mid(3));
  } else if (bytes.startsWith("\xFF\xFE")) {
    text = QStringDecoder(QStringConverter::Utf16LE)(bytes.mid(2));
  } else if (bytes.startsWith("\xFE\xFF")) {
    text = QStringDecoder(QStringConverter::Utf16BE)(bytes.mid(2));
  } else {
    // Without a mark, the bytes are decoded by platform::AnsiToUnicode.
    text = platform::AnsiToUnicode(bytes);
  }
  text.replace("\r\n", "\n");
  // CR LF is replaced first, so it becomes one break and not two.
  text.replace('\r', '\n');
  // For example, "a\nb\n" splits into "a", "b" and "", and the empty last part is removed below,
  // which leaves 2 lines.
  QStringList lines = text.split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the break that ends the last line
  Write(lines);
}

}  // namespace vcl
