/*
 * Produces the translator's files of the hidden export and matches returned lines with grid rows.
 * The export walks the grid once per language column and gathers two line lists, where line k of
 * both belongs to the same row, then passes each list to WriteLines. The import builds a table
 * from each source line's text to its line numbers, then walks the grid once.
 */
#include "translation/untranslated_texts.h"

#include <QHash>
#include <vector>

#include "common/errors.h"
#include "platform/ansi_codepage.h"
#include "platform/whole_file.h"

namespace translation {
namespace {

// Any result but Written becomes an EInOutError that carries the platform's reason. The text is
// converted to the ANSI code page before it is written.
void WriteLines(const QString& path, const QString& text) {
  QString reason;
  if (platform::ReplaceWholeFile(path, platform::UnicodeToAnsi(text), &reason) != platform::WholeFileWrite::Written) {
    throw EInOutError("I/O error: could not write " + path.toStdString() + ": " + reason.toStdString());
  }
}

}  // namespace

QString FlattenLineBreaks(QStringView text) {
  QString flat = text.toString();
  // Works unit by unit on a copy, so the length never changes: "a\r\nb" becomes "a  b" with two
  // blanks.
  for (QChar& unit : flat) {
    if (unit == u'\r' || unit == u'\n') unit = u' ';
  }
  return flat;
}

void ExportUntranslated(const CellReader& cells, int rows, const QString& folder) {
  for (int language = kFirstExportColumn; language <= kLastExportColumn; ++language) {
    QString sources;
    QString english;
    // The heading row never qualifies: its cells are never empty.
    for (int row = 1; row < rows; ++row) {
      if (!cells(language, row).isEmpty()) continue;
      const QString text = cells(1, row);
      if (text.isEmpty()) continue;
      sources += FlattenLineBreaks(cells(0, row)) + QStringLiteral("\r\n");
      english += FlattenLineBreaks(text) + QStringLiteral("\r\n");
    }
    // Both files of a column are written even when no row qualifies; they then hold nothing.
    const QString name = GridHeading(language) + QStringLiteral(".txt");
    WriteLines(folder + QStringLiteral("outtrans_") + name, sources);
    WriteLines(folder + QStringLiteral("outtransger_") + name, english);
  }
}

void ForEachImportMatch(const CellReader& cells, int rows, const QStringList& sources,
                        const std::function<void(int row, qsizetype line)>& store) {
  QHash<QString, std::vector<qsizetype>> lines;
  // Each text maps to all its line numbers in ascending order, so each duplicate line yields its
  // own call. For lines "A", "B", "A" and a row holding "A", the calls are store(row, 0) and then
  // store(row, 2).
  for (qsizetype i = 0; i < sources.size(); ++i) lines[sources[i]].push_back(i);
  // The heading row holds the fixed headings, not an entry.
  for (int row = 1; row < rows; ++row) {
    const auto found = lines.constFind(cells(0, row));
    if (found == lines.constEnd()) continue;
    for (const qsizetype line : *found) store(row, line);
  }
}

}  // namespace translation
