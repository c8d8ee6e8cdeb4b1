#pragma once
// Label, single-line edit, and memo with its Lines. A label shows its caption as plain
// text, never as rich text.
#include <QStringList>

#include "vcl/control.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace vcl {

class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* owner);
  QString Caption() const;
  void SetCaption(const QString& caption);  // shown as it stands ("&" included)
  void SetWordWrap(bool wrap);
  // While set, the label is as wide as its caption; a narrower parent shows what fits.
  void SetAutoSize(bool autoSize);

 private:
  QLabel* Label() const;
  void FitCaption();
  bool autoSize_ = false;
};

class TEdit : public TWinControl {
 public:
  explicit TEdit(TComponent* owner);
  QString Text() const;
  void SetText(const QString& text);  // fires OnChange when the text changes
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);

  TNotifyEvent OnChange;  // every change of the text, typed or set by code

 private:
  QLineEdit* Edit() const;
};

class TMemo;

// The lines of a memo. An index outside the list throws vcl::Exception.
class TStrings {
 public:
  explicit TStrings(TMemo& memo) : memo_(memo) {}
  int Count() const;
  QString Get(int index) const;
  void Set(int index, const QString& text);
  void Insert(int index, const QString& text);  // 0..Count()
  void Delete(int index);
  void Add(const QString& text);
  void Clear();
  // Replaces the lines with a text file's: a byte-order mark selects UTF-8 or UTF-16,
  // otherwise the ANSI code page; lines end at CR LF, CR or LF. A file that cannot be
  // opened throws vcl::Exception and leaves the lines as they were.
  void LoadFromFile(const QString& path);
  // All lines at once (Get reads the whole memo for one line).
  QStringList Strings() const { return Read(); }
  // The list-index error (vcl::Exception) when index is outside 0..limit-1.
  static void Check(int index, int limit);

 private:
  QStringList Read() const;
  void Write(const QStringList& lines);
  TMemo& memo_;
};

class TMemo : public TWinControl {
 public:
  explicit TMemo(TComponent* owner);
  TStrings& Lines() { return lines_; }
  void SetWordWrap(bool wrap);
  void Repaint();

 private:
  friend class TStrings;
  QPlainTextEdit* Editor() const;
  TStrings lines_;
};

}  // namespace vcl
