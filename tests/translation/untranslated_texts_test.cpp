// The export of untranslated texts into real files and the import's matching, over
// a grid of plain texts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <utility>
#include <vector>

#include "common/errors.h"
#include "sandbox.h"
#include "translation/untranslated_texts.h"

using namespace translation;

namespace {

using Grid = std::vector<std::vector<QString>>;  // [row][col], 30 columns, row 0 the headings

// Row 0 holds the headings and every entry is padded with empty strings to 30 columns. An entry
// with one cell therefore has no English text.
Grid MakeGrid(const std::vector<std::vector<QString>>& entries) {
  Grid grid(1, std::vector<QString>(30));
  for (int c = 0; c < 30; ++c) grid[0][static_cast<size_t>(c)] = GridHeading(c);
  for (const auto& entry : entries) {
    std::vector<QString> row(30);
    for (size_t c = 0; c < entry.size(); ++c) row[c] = entry[c];
    grid.push_back(row);
  }
  return grid;
}

// The reader captures the grid by reference, so the grid must outlive every call made through it.
// Arguments come as column, then row.
CellReader Reader(const Grid& grid) {
  return [&grid](int col, int row) { return grid[static_cast<size_t>(row)][static_cast<size_t>(col)]; };
}

// A file that cannot be opened reads as the marker "<missing>", so a missing file never passes for
// an empty one.
QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Columns 20 to 29 have generated headings, and the column past the last one gives an empty
// heading.
TEST(UntranslatedTexts, HeadingsAreFixedEnglishTexts) {
  EXPECT_EQ(GridHeading(0), "German");
  EXPECT_EQ(GridHeading(1), "English");
  EXPECT_EQ(GridHeading(2), "Frensh");
  EXPECT_EQ(GridHeading(13), "Chinese traditional");
  EXPECT_EQ(GridHeading(15), "Portuguese");
  EXPECT_EQ(GridHeading(19), "Russian");
  EXPECT_EQ(GridHeading(20), "language20");
  EXPECT_EQ(GridHeading(24), "language24");
  EXPECT_EQ(GridHeading(29), "language29");
  EXPECT_EQ(GridHeading(30), "");
}

// For each language column 2 to 19, a row that has English text but an empty cell in that column
// goes into two files named after the heading. The outtrans file gets column 0 and the outtransger
// file gets column 1, each flattened to one line and ended with CR LF. "Verkauf" is missing from
// the Frensh files because it has a French cell, and the "Zeile" row is missing from the Italian
// files for the same reason.
TEST(UntranslatedTexts, ExportWritesTheEntriesALanguageLacksFlattenedInAnsiWithCrLf) {
  testsupport::Sandbox box;
  const Grid grid = MakeGrid({
      {"Kauf", "Buy"},
      {"Zeile\r\neins\nzwei\r", "Line\none", "", "Riga"},
      {"Verkauf", "Sell", "Vente"},
      {"Nur Deutsch"},  // no English text: never exported
      {QString::fromUtf8("Grüße"), QString::fromUtf8("Greetings €")},
  });
  const QString folder = box.root() + "/";
  ExportUntranslated(Reader(grid), static_cast<int>(grid.size()), folder);

  // A CR LF pair becomes two blanks, while a lone LF or CR becomes one: "Zeile\r\neins\nzwei\r"
  // becomes "Zeile  eins zwei ".
  EXPECT_EQ(Read(folder + "outtrans_Frensh.txt"), QByteArray("Kauf\r\nZeile  eins zwei \r\nGr\xFC\xDF"
                                                             "e\r\n"));
  EXPECT_EQ(Read(folder + "outtransger_Frensh.txt"), QByteArray("Buy\r\nLine one\r\nGreetings \x80\r\n"));
  EXPECT_EQ(Read(folder + "outtrans_Italian.txt"), QByteArray("Kauf\r\nVerkauf\r\nGr\xFC\xDF"
                                                              "e\r\n"));
  EXPECT_EQ(Read(folder + "outtransger_Italian.txt"), QByteArray("Buy\r\nSell\r\nGreetings \x80\r\n"));
  int files = 0;
  for (int L = 2; L <= 19; ++L) {
    files += QFile::exists(folder + "outtrans_" + GridHeading(L) + ".txt");
    files += QFile::exists(folder + "outtransger_" + GridHeading(L) + ".txt");
  }
  // The count is 18 languages times two files, and nothing is written for the generated language20
  // to language29 columns.
  EXPECT_EQ(files, 36);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 36);
  EXPECT_FALSE(QFile::exists(folder + "outtrans_language20.txt"));

  // Without any qualifying row the files are written empty.
  const Grid headingsOnly = MakeGrid({});
  // A row count of 1 covers only the heading row. The files are still written, replacing the
  // earlier contents with nothing.
  ExportUntranslated(Reader(headingsOnly), 1, folder);
  EXPECT_EQ(Read(folder + "outtrans_Russian.txt"), QByteArray(""));
}

// The export stops at the first file it cannot open and throws EInOutError. Files written before
// that one stay, and none after it are started.
TEST(UntranslatedTexts, TheFirstFileThatCannotBeWrittenEndsTheExport) {
  testsupport::Sandbox box;
  const Grid grid = MakeGrid({{"Kauf", "Buy"}});
  const QString folder = box.root() + "/out/";
  QDir().mkpath(folder);
  QDir().mkpath(folder + "outtransger_Frensh.txt");  // a folder in the second file's place
  EXPECT_THROW(ExportUntranslated(Reader(grid), 2, folder), EInOutError);
  EXPECT_EQ(Read(folder + "outtrans_Frensh.txt"), QByteArray("Kauf\r\n"));
  EXPECT_FALSE(QFile::exists(folder + "outtrans_Italian.txt"));
  // A folder that does not exist fails on the very first file.
  EXPECT_THROW(ExportUntranslated(Reader(grid), 2, box.root() + "/missing/"), EInOutError);
}

TEST(UntranslatedTexts, ImportMatchesRowsInOrderWithEveryEqualLineInOrder) {
  const Grid grid = MakeGrid({{"Kauf"}, {"Zeile\neins"}, {"Verkauf"}, {"kauf"}, {"German"}, {"Kauf"}});
  const QStringList sources = {"Verkauf", "Kauf", "Zeile eins", "Kauf", "German", "Zeile\neins", "Kauf "};
  std::vector<std::pair<int, qsizetype>> stored;
  ForEachImportMatch(Reader(grid), static_cast<int>(grid.size()), sources,
                     [&](int row, qsizetype line) { stored.emplace_back(row, line); });
  // Case and blanks count; the heading row ("German") holds no entry.
  const std::vector<std::pair<int, qsizetype>> expected = {{1, 1}, {1, 3}, {2, 5}, {3, 0}, {5, 4}, {6, 1}, {6, 3}};
  EXPECT_EQ(stored, expected);
  EXPECT_EQ(FlattenLineBreaks(u"a\r\nb\rc\nd"), "a  b c d");
}

}  // namespace
