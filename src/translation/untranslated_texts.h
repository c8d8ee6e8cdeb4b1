#pragma once
// The translation editor's two hidden commands: the export of the texts a language
// still lacks, for a translator, and the matching of a translator's returned lines
// with the grid's rows for the Portuguese column.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

#include "translation/editor_grid.h"

namespace translation {

// The export covers the language columns 2 to 19, named by their headings.
constexpr int kFirstExportColumn = 2;
constexpr int kLastExportColumn = 19;

// The import's two files in the current folder, and its column ("Portuguese").
inline const QString kImportSources = QStringLiteral("outtrans.txt");
inline const QString kTranslatorFile = QStringLiteral("outtrans_PT_PT_translated.txt");
constexpr int kImportColumn = 15;

// Every CR and every LF replaced by one blank (CR LF becomes two).
QString FlattenLineBreaks(QStringView text);

// For each language column L from 2 to 19, with N its heading, writes into `folder`
// (ending in a separator) "outtrans_N.txt" with the column-0 text and
// "outtransger_N.txt" with the column-1 text of every grid row whose cell in L is
// empty and whose cell in column 1 is not; line k of both files is the same entry.
// Lines are flattened, in the ANSI code page, ended by CR LF. Each file replaces its
// old one whole; the first that cannot be written ends the export with EInOutError
// (the files written before it stay).
void ExportUntranslated(const CellReader& cells, int rows, const QString& folder);

// For every grid row below the headings in order, and for every line i of `sources`
// in order that equals the row's column-0 cell exactly: store(row, i). Equal lines are
// found through a table, so the work grows with the rows plus the lines.
void ForEachImportMatch(const CellReader& cells, int rows, const QStringList& sources,
                        const std::function<void(int row, qsizetype line)>& store);

}  // namespace translation
